#include "windows/game/KeyboardPlay.h"

#include "engine/game/Placing.h"
#include "windows/base/GameModel.h"
#include "windows/base/Twips.h"
#include "windows/game/BoardWidget.h"
#include "windows/game/GameSurface.h"
#include "windows/game/SquareMark.h"
#include "windows/game/TileWidget.h"

#include <QKeyEvent>
#include <QPushButton>

namespace lettrix {
KeyboardPlay::KeyboardPlay(GameSurface& window, GameModel& model)
    : QObject(&window.widget()), m_window(window), m_model(model) {
    m_focusSink = window.focusSinkButton();
    m_cursorMark = new SquareMark(SquareMark::Kind::Cursor, &window.widget());
    m_cursorMark->cover(place::onSquare(m_cursor.square));
    m_dropMark = new SquareMark(SquareMark::Kind::DropTarget, &window.widget());

    // The keys reach the focus sink, where the focus rests, or rise to the window
    // from the part that has it.
    window.widget().installEventFilter(this);
    if (m_focusSink) {
        m_focusSink->installEventFilter(this);
    }
    if (BoardWidget* board = window.board()) {
        connect(board, &BoardWidget::squareClicked, this, &KeyboardPlay::squareClicked);
    }
    for (int n = 1; n <= kTileCount; ++n) {
        TileWidget* tile = window.tile(n);
        m_tiles[static_cast<std::size_t>(n)] = tile;
        connect(tile, &TileWidget::dragStarted, this, [this] { m_dragging = true; });
        connect(tile, &TileWidget::dragMoved, this, &KeyboardPlay::dragMoved);
        connect(tile, &TileWidget::dragEnded, this, &KeyboardPlay::dragEnded);
    }
    connect(&model, &GameModel::tilesChanged, this, &KeyboardPlay::followGame);
    connect(&model, &GameModel::racksChanged, this, &KeyboardPlay::followGame);
    connect(&model, &GameModel::controlsChanged, this, &KeyboardPlay::followGame);
    connect(&model, &GameModel::historyChanged, this, &KeyboardPlay::moveEnded);
}

bool KeyboardPlay::cursorShown() const {
    return m_cursorMark && !m_cursorMark->isHidden();
}

int KeyboardPlay::rackPlayer() const {
    // Only the slots of the rack of the player to move show, as for a drop.
    const Table& table = m_model.table();
    return table.rack1Shown ? 1 : (table.rack2Shown ? 2 : 0);
}

bool KeyboardPlay::playerCanPlace() const {
    const int player = rackPlayer();
    if (player == 0 || m_model.state().gameOver || m_dragging || m_model.game().computerToMove()) {
        return false;
    }
    // Letters kept out of the player's sight (the computer's) cannot be dragged, nor typed.
    const TileSet& tiles = m_model.table().tiles;
    for (int k = 1; k <= kRackSize; ++k) {
        const int t = tiles.tileOnSlot(player, k);
        const TileWidget* tile = t != 0 ? m_tiles[static_cast<std::size_t>(t)].data() : nullptr;
        if (tile && !tile->isVisibleTo(&m_window.widget())) {
            return false;
        }
    }
    return true;
}

QPushButton* KeyboardPlay::command(Command c) const {
    return m_window.command(c);
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window.widget() && event->type() == QEvent::Resize) {
        // A new display size: the marks follow their squares.
        for (SquareMark* mark : {m_cursorMark.data(), m_dropMark.data()}) {
            if (mark) {
                mark->followScale();
            }
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Shortcuts with Ctrl, Alt or the system key belong to the window's commands.
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != Qt::NoModifier) {
        return false;
    }
    // Enter counts wherever the focus is, also on a command button that a click left
    // it on (Space presses that button).
    return keyPressed(key);
}

bool KeyboardPlay::keyPressed(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // "Compter les points", when the button allows it.
        if (QPushButton* count = command(Command::Count)) {
            count->click();
        }
        return true;
    case Qt::Key_Escape:
        tidy();
        return true;
    case Qt::Key_Backspace:
        takeBack();
        return true;
    case Qt::Key_Space:
        turnCursor();
        return true;
    case Qt::Key_Left:
        stepCursor(Arrow::Left);
        return true;
    case Qt::Key_Right:
        stepCursor(Arrow::Right);
        return true;
    case Qt::Key_Up:
        stepCursor(Arrow::Up);
        return true;
    case Qt::Key_Down:
        stepCursor(Arrow::Down);
        return true;
    default:
        break;
    }
    const QList<uint> characters = key.text().toUcs4();
    if (characters.size() != 1 || !QChar::isPrint(characters[0]) || QChar::isSpace(characters[0])) {
        return false; // a dead key, a function key
    }
    typed(static_cast<char32_t>(characters[0]));
    return true;
}

void KeyboardPlay::squareClicked(int square) {
    if (!playerCanPlace()) {
        return;
    }
    if (cursorShown() && m_cursor.square == square) {
        m_cursor = toggleDirection(m_cursor);
    } else {
        m_cursor.square = square;
    }
    showCursor();
    // The keys typed next come here, whatever had the focus.
    m_window.focusSink();
}

void KeyboardPlay::typed(char32_t character) {
    if (!playerCanPlace()) {
        return;
    }
    if (!cursorShown()) {
        // Nowhere to lay it yet: the cursor shows where the next letter would go.
        showCursor();
        refused();
        return;
    }
    const std::optional<KeyPlacement> placement =
        placeTypedLetter(m_model.table(), rackPlayer(), m_cursor, character);
    if (!placement) {
        refused();
        return;
    }
    const bool firstOfWord = !m_move.lastPlacedTile(m_model.table());
    const KeyPlacement laid = *placement;
    // The drops of a drag: the tile lands, a blank takes its letter, the drop completes.
    const bool landed = m_model.change(
        [&laid](Game& game) { return game.layTile(laid.tile, laid.square, laid.blankLetter); });
    if (!landed) {
        refused();
        return;
    }
    if (firstOfWord) {
        m_wordStart = KeyCursor{laid.square, m_cursor.across};
    }
    m_move.placed(laid);
    m_cursor = laid.cursorAfter;
    showCursor();
}

void KeyboardPlay::takeBack() {
    if (!playerCanPlace()) {
        return;
    }
    const int player = rackPlayer();
    const std::optional<KeyTakeBack> back = m_move.takeBack(m_model.table(), player);
    if (!back) {
        refused();
        return;
    }
    const Drop drop = m_model.change(
        [&back, player](Game& game) { return game.dropOnSlot(back->tile, player, back->slot); });
    if (drop == Drop::Ignored) {
        refused();
        return;
    }
    m_cursor.square = back->square;
    showCursor();
}

void KeyboardPlay::stepCursor(Arrow arrow) {
    if (!playerCanPlace()) {
        return;
    }
    // The first arrow only shows the cursor where it was.
    if (cursorShown()) {
        m_cursor = moveCursor(m_cursor, arrow);
    }
    showCursor();
}

void KeyboardPlay::turnCursor() {
    if (!playerCanPlace()) {
        return;
    }
    if (cursorShown()) {
        m_cursor = toggleDirection(m_cursor);
    }
    showCursor();
}

void KeyboardPlay::tidy() {
    QPushButton* tidy = command(Command::Tidy);
    if (!tidy || !tidy->isEnabled()) {
        return;
    }
    const std::optional<KeyCursor> start = m_wordStart;
    tidy->click();
    m_move.clear();
    m_wordStart.reset();
    // Back to where the word began, to type it again.
    if (start && playerCanPlace()) {
        m_cursor = *start;
        showCursor();
    }
}

void KeyboardPlay::refused() {
    if (m_cursorMark && cursorShown()) {
        m_cursorMark->flashRefused();
    }
}

void KeyboardPlay::showCursor() {
    if (!m_cursorMark) {
        return;
    }
    m_cursorMark->cover(place::onSquare(m_cursor.square));
    m_cursorMark->setAcross(m_cursor.across);
    m_cursorMark->show();
    // Above the tiles, also above one dragged last.
    m_cursorMark->raise();
}

void KeyboardPlay::hideCursor() {
    if (m_cursorMark) {
        m_cursorMark->hide();
    }
}

void KeyboardPlay::followGame() {
    if (!playerCanPlace()) {
        hideCursor();
    }
}

void KeyboardPlay::moveEnded() {
    m_move.clear();
    m_wordStart.reset();
    hideCursor();
}

void KeyboardPlay::dragMoved(int tile, QPoint windowPoint) {
    if (!m_dropMark) {
        return;
    }
    const std::optional<Place> target = dropTargetAt(tile, windowPoint);
    if (!target) {
        m_dropMark->hide();
        return;
    }
    if (m_dropMark->isHidden() || !(m_dropMark->covered() == *target)) {
        m_dropMark->cover(*target);
    }
    // Under the dragged tile, above everything else.
    if (tile >= 1 && tile <= kTileCount) {
        if (TileWidget* dragged = m_tiles[static_cast<std::size_t>(tile)]) {
            m_dropMark->stackUnder(dragged);
        }
    }
    m_dropMark->show();
}

void KeyboardPlay::dragEnded() {
    m_dragging = false;
    if (m_dropMark) {
        m_dropMark->hide();
    }
}

std::optional<Place> KeyboardPlay::dropTargetAt(int tile, QPoint windowPoint) const {
    const int x = twips::fromPx(windowPoint.x());
    const int y = twips::fromPx(windowPoint.y());
    // The rules of the drop decide, on a copy of the table: the mark shows only where
    // the drop would not be refused.
    Table probe = m_model.table();
    if (const int n = place::squareUnder(x, y); n != 0) {
        return dropOnSquare(probe, tile, n) == Drop::Ignored ? std::nullopt
                                                             : std::optional(place::onSquare(n));
    }
    const int player = rackPlayer();
    if (const int k = player != 0 ? place::slotUnder(player, x, y) : 0; k != 0) {
        return dropOnSlot(probe, tile, player, k) == Drop::Ignored ? std::nullopt
                                                                   : std::optional(place::slot(player, k));
    }
    return std::nullopt;
}

} // namespace lettrix
