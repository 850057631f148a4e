/*
 * Lists the best placements the rack on screen allows on the fixed tiles, and in modes other than
 * Classic compares each credited move with the top of its position. followGame runs a search
 * whenever tiles or racks change while the window is visible, and skips it when the position is
 * the same as last time. It keeps two searches: the latest one (m_last) and the one made before
 * the board last changed (m_beforeBoardChanged). When a move is credited, moveCredited picks from
 * these the search of the position the move started from, and adds that top and the player's
 * points to running totals. placeBeside and placeBesideGame work out where the window stands next
 * to the game window, moving the game window when needed.
 */
#include "windows/game/BestPlacementsWindow.h"

#include "engine/game/Placing.h"
#include "engine/words/WordList.h"
#include "windows/base/GameModel.h"
#include "windows/base/GameView.h"
#include "windows/base/Guarded.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"
#include "windows/words/WordToolParts.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTreeWidget>
#include <algorithm>
#include <set>

namespace lettrix {
namespace {

// Where a failure of the window is reported from.
constexpr const char* kTopPlacementsCode = "140";

// Narrow enough to stand beside a centred game window on a screen 1280 pixels wide.
constexpr int kWidth = 3450;
// Sizes below are passed through twips::px or twips::size to get pixels.
constexpr int kHeight = 7020;
constexpr int kMargin = 60;
// Narrower than this, the list no longer shows a word and its place.
constexpr int kMinWidth = 2600;
// The two top lines, each of up to two lines of text, under the list.
constexpr int kLineHeight = 420;
constexpr const char* kWindowName = "FrmTop";
const char* const kNothing = "Aucun placement possible avec ces lettres.";
// The choice between one line a word and every place, under the list.
constexpr int kChoiceHeight = 300;
// How many of the best placements are looked at to find the best of each word.
constexpr std::size_t kSearchedForEachWord = 400;

// The share of the top in per cent, rounded.
QString shareOf(int points, int top) {
    // With no top (an empty rack, or nothing placeable) no share is shown. Example: 45 points
    // against a top of 60 gives " (75 %)".
    if (top <= 0) {
        return QString();
    }
    return QStringLiteral(" (%1 %)").arg(qRound(100.0 * points / top));
}

// Every tile of `before` is still on `after`: the move only added tiles.
bool onlyAdded(const BoardLetters& before, const BoardLetters& after) {
    // Squares are numbered from 1, so index 0 is not checked. Squares that were empty before may
    // hold anything afterwards.
    for (int n = 1; n <= kSquareCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (before.letters[i] != 0 &&
            (before.letters[i] != after.letters[i] || before.values[i] != after.values[i])) {
            return false;
        }
    }
    return true;
}

bool sameBoard(const BoardLetters& a, const BoardLetters& b) {
    return a.letters == b.letters && a.values == b.values;
}

} // namespace

// The found placements are not compared, only the inputs of the search. Ticking or clearing the
// checkbox therefore counts as a new position and leads to a new search.
bool BestPlacementsWindow::Search::samePosition(const Search& other) const {
    return sameBoard(board, other.board) && rack == other.rack && sevenTileBonus == other.sevenTileBonus &&
           everyPlace == other.everyPlace;
}

// Keeps the first placement of each word, in the order given, until n are kept. Example with n = 2
// and the input A 30, B 28, A 25, C 20: the result is A 30, B 28.
std::vector<Placement> bestOfEachWord(std::vector<Placement> placements, std::size_t n) {
    std::vector<Placement> kept;
    std::set<std::string> words;
    for (Placement& p : placements) {
        if (kept.size() == n) {
            break;
        }
        if (words.insert(p.word).second) {
            kept.push_back(std::move(p));
        }
    }
    return kept;
}

// The word index taken here is what every MoveGenerator in followGame is built on.
BestPlacementsWindow::BestPlacementsWindow(Program& program) : QWidget(nullptr), m_program(program) {
    const wordtools::WaitCursor hourglass;
    wordtools::setUpToolWindow(this, kWindowName, QStringLiteral("Meilleurs placements"), kWidth, kHeight);
    m_index = program.index();

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("LstTop"));
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({QStringLiteral("Points"), QStringLiteral("Mot"), QStringLiteral("Position")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setToolTip(
        QStringLiteral("Double-cliquez sur un placement (ou appuyez sur Entrée) pour poser ses "
                       "jetons sur la grille"));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = m_list->header();
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    m_list->setColumnWidth(0, twips::px(750));
    m_list->setColumnWidth(2, twips::px(900));
    m_list->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { placeSuggestion(m_list->indexOfTopLevelItem(item)); });

    m_everyPlace = new QCheckBox(QStringLiteral("Toutes les positions de chaque mot"), this);
    m_everyPlace->setObjectName(QStringLiteral("ChkToutes"));
    m_everyPlace->setToolTip(
        QStringLiteral("Sans cette case, chaque mot n'apparaît qu'une fois, à sa meilleure position"));
    connect(m_everyPlace, &QCheckBox::toggled, this, &BestPlacementsWindow::followGame);

    m_topLine = new QLabel(this);
    m_topLine->setObjectName(QStringLiteral("LblTop"));
    m_totalLine = new QLabel(this);
    m_totalLine->setObjectName(QStringLiteral("LblTotal"));
    for (QLabel* line : {m_topLine, m_totalLine}) {
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    QFont bold = m_topLine->font();
    bold.setBold(true);
    m_topLine->setFont(bold);

    GameModel& model = program.model();
    connect(&model, &GameModel::tilesChanged, this, &BestPlacementsWindow::followGame);
    connect(&model, &GameModel::racksChanged, this, &BestPlacementsWindow::followGame);
    connect(&model, &GameModel::moveCredited, this, &BestPlacementsWindow::moveCredited);
    // The history is emptied when a game begins or a saved game is opened.
    connect(&model, &GameModel::historyChanged, this, [this] {
        // Resets the totals only when the history is empty. Moves being added or taken back leave
        // the totals as they are.
        if (m_program.model().history().count() == 0) {
            startAgain();
        }
    });
    showTopLines();
}

BestPlacementsWindow::~BestPlacementsWindow() = default;

void BestPlacementsWindow::setGameWindow(GameView& game) {
    QWidget* window = &game.widget();
    if (m_game == window) {
        return;
    }
    if (m_game) {
        // Drops every connection from the old game window, so its destruction no longer closes
        // this window.
        disconnect(m_game, nullptr, this, nullptr);
    }
    m_game = window;
    m_gameView = &game;
    // A new game closes the game window, and this window with it.
    connect(window, &QObject::destroyed, this, [this] {
        close();
        startAgain();
    });
}

// Before the first search there is no m_last, and an empty list is returned.
const std::vector<Placement>& BestPlacementsWindow::placements() const {
    static const std::vector<Placement> none;
    return m_last ? m_last->found : none;
}

BestPlacementsWindow::Search BestPlacementsWindow::currentPosition() const {
    const GameModel& model = m_program.model();
    Search search;
    search.board = BoardLetters::fixedTiles(model.table());
    // Only the rack on screen: a rack the table hides (the opponent's) is never searched,
    // nor the computer's, whose letters the player never sees.
    const int player = rackOfPlayerToMove(model.state());
    // Rack 1 is checked for player 1 and rack 2 for the other player. If the rack is hidden or
    // belongs to the computer, the search runs on an empty rack.
    if ((player == 1 ? model.table().rack1Shown : model.table().rack2Shown) &&
        !model.game().computerToMove()) {
        search.rack = playableRack(model.table(), player);
    }
    // The rack is sorted so that the same letters in a different order count as the same position
    // in samePosition.
    std::sort(search.rack.begin(), search.rack.end());
    search.sevenTileBonus = m_program.state().options.sevenTileBonus;
    search.everyPlace = m_everyPlace->isChecked();
    return search;
}

void BestPlacementsWindow::followGame() {
    if (!isVisible()) {
        return;
    }
    Search now = currentPosition();
    // Skipping the search keeps m_last as it is, so m_beforeBoardChanged is not replaced either.
    if (m_last && m_last->samePosition(now)) {
        return;
    }
    guarded(m_program, kTopPlacementsCode, [this, &now] {
        const MoveGenerator generator(*m_index);
        const GeneratorOptions options{now.sevenTileBonus};
        if (now.everyPlace) {
            now.found = generator.top(now.board, now.rack, kListed, options);
            return;
        }
        // A word has many places, and a blank gives it more: a long list of the best
        // placements is cut down to one line a word, and in the rare case where that
        // leaves too few lines, every placement is looked at.
        now.found =
            bestOfEachWord(generator.top(now.board, now.rack, kSearchedForEachWord, options), kListed);
        if (now.found.size() < kListed) {
            now.found = bestOfEachWord(generator.all(now.board, now.rack, options), kListed);
        }
    });
    // Only a change of board moves the previous search aside. A change of rack alone overwrites
    // m_last, so m_beforeBoardChanged still holds the last search made before the tiles changed.
    if (m_last && !sameBoard(m_last->board, now.board)) {
        m_beforeBoardChanged = std::move(m_last);
    }
    m_last = std::move(now);
    showList();
}

void BestPlacementsWindow::showList() {
    m_list->clear();
    if (placements().empty()) {
        // The placeholder row is enabled but cannot be selected. Placements are empty, so
        // placeSuggestion turns this row down.
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, QString::fromUtf8(kNothing));
        item->setFlags(Qt::ItemIsEnabled);
        item->setFirstColumnSpanned(true);
        return;
    }
    QList<QTreeWidgetItem*> items;
    for (const Placement& p : placements()) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, QString::number(p.points));
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(1, QString::fromStdString(p.shownWord()));
        item->setText(2, QString::fromStdString(p.position()));
        items << item;
    }
    m_list->addTopLevelItems(items);
    // Selects the first row so that Enter works at once.
    m_list->setCurrentItem(items.front());
}

bool BestPlacementsWindow::placeSuggestion(int row) {
    // Also turns down row -1, which indexOfTopLevelItem gives when no row is current.
    if (row < 0 || static_cast<std::size_t>(row) >= placements().size()) {
        return false;
    }
    // The game window takes no tile while it waits for an answer elsewhere.
    if (!m_game || !m_game->isEnabled()) {
        return false;
    }
    // A copy: laying the tiles searches the list again.
    const Placement placement = placements()[static_cast<std::size_t>(row)];
    bool laid = false;
    guarded(m_program, kTopPlacementsCode, [this, &placement, &laid] {
        // The result is the one returned by model.change. It stays false if guarded catches a
        // failure.
        laid =
            m_program.model().change([&placement](Game& game) { return game.layPlacement(placement.tiles); });
    });
    return laid;
}

void BestPlacementsWindow::moveCredited(int points) {
    // Only modes other than Classic show the top lines, and layOut hides them in Classic.
    if (!isVisible() || m_program.model().state().gameMode == GameMode::Classic) {
        return;
    }
    // The position the draw began with: the last search made before the move's
    // tiles were fixed (a search after that sees them on the board).
    const BoardLetters now = BoardLetters::fixedTiles(m_program.model().table());
    const Search* drawn = nullptr;
    // If m_last was made on a different board, no search has run since the tiles were fixed, so
    // m_last is the position of the draw. Otherwise a search has already seen the new tiles, and
    // the one saved before the board changed is used instead.
    if (m_last && !sameBoard(m_last->board, now)) {
        drawn = &*m_last;
    } else if (m_beforeBoardChanged) {
        drawn = &*m_beforeBoardChanged;
    }
    // The top cannot be known in three cases: there is no saved search, the board is unchanged, or
    // the move removed or replaced tiles instead of only adding them. In each case only the
    // player's points are shown, and the totals stay as they are.
    if (!drawn || sameBoard(drawn->board, now) || !onlyAdded(drawn->board, now)) {
        m_lastMoveLine = QStringLiteral("Top inconnu pour ce coup — vous : %1").arg(points);
        showTopLines();
        return;
    }
    // The first row is the best one shown. An empty list counts as a top of 0, and shareOf then
    // adds nothing to the line.
    const int top = drawn->found.empty() ? 0 : drawn->found.front().points;
    m_lastMoveLine = QStringLiteral("Top : %1 — vous : %2%3").arg(top).arg(points).arg(shareOf(points, top));
    ++m_moves;
    m_topsTotal += top;
    m_pointsTotal += points;
    showTopLines();
}

void BestPlacementsWindow::startAgain() {
    m_lastMoveLine.clear();
    m_moves = 0;
    m_topsTotal = 0;
    m_pointsTotal = 0;
    m_beforeBoardChanged.reset();
    showTopLines();
}

void BestPlacementsWindow::layOut() {
    // From the window's size, which is narrower or shorter when the screen is short of room.
    const bool shown = m_program.model().state().gameMode != GameMode::Classic;
    m_topLine->setVisible(shown);
    m_totalLine->setVisible(shown);
    const int margin = twips::px(kMargin);
    const int inner = width() - 2 * margin;
    const int line = twips::px(kLineHeight);
    int bottom = height() - margin;
    if (shown) {
        m_totalLine->setGeometry(margin, bottom - line, inner, line);
        m_topLine->setGeometry(margin, bottom - 2 * line, inner, line);
        bottom -= 2 * line + margin;
    }
    const int choice = twips::px(kChoiceHeight);
    m_everyPlace->setGeometry(margin, bottom - choice, inner, choice);
    m_list->setGeometry(margin, margin, inner, std::max(0, bottom - choice - margin / 2 - margin));
}

void BestPlacementsWindow::showTopLines() {
    // The layout is redone first, because the game mode decides whether these lines are shown at
    // all.
    layOut();
    m_topLine->setText(m_lastMoveLine.isEmpty() ? QStringLiteral("Le top s'affiche après chaque coup validé.")
                                                : m_lastMoveLine);
    if (m_moves == 0) {
        m_totalLine->clear();
        return;
    }
    m_totalLine->setText(QStringLiteral("Total sur %1 %2 : tops %3 — vous %4%5")
                             .arg(m_moves)
                             .arg(m_moves == 1 ? QStringLiteral("coup") : QStringLiteral("coups"))
                             .arg(m_topsTotal)
                             .arg(m_pointsTotal)
                             .arg(shareOf(m_pointsTotal, m_topsTotal)));
}

BesideGame placeBeside(const QRect& game, const QSize& window, const QRect& area, const QRect& toolsArea,
                       int minWidth) {
    // The height is capped at the area's height, so the upper bound of the clamp is never below
    // the lower one.
    const int height = std::min(window.height(), area.height());
    const int top = std::clamp(game.top(), area.top(), area.bottom() + 1 - height);
    BesideGame placed{game.topLeft(), QRect()};
    // The window is placed in the first of these that fits: right of the game, left of it, the
    // game moved left, the game moved to the area's left edge with a narrower window, and finally
    // the tools area. Example: a game at x 200 to 999 with a 400-wide window on an area 0 to 1279
    // fits on neither side. Since 800 + 400 <= 1280, the game moves to x 80 and the window stands
    // at x 880.
    if (game.right() + window.width() <= area.right()) {
        placed.window = QRect(game.right() + 1, top, window.width(), height);
    } else if (game.left() - window.width() >= area.left()) {
        placed.window = QRect(game.left() - window.width(), top, window.width(), height);
    } else if (game.width() + window.width() <= area.width()) {
        // The game window moves left just enough for the list to stand on its right.
        placed.gameTopLeft.setX(area.right() + 1 - window.width() - game.width());
        placed.window = QRect(area.right() + 1 - window.width(), top, window.width(), height);
    } else if (area.width() - game.width() >= minWidth) {
        placed.gameTopLeft.setX(area.left());
        placed.window = QRect(area.left() + game.width(), top, area.width() - game.width(), height);
    } else {
        // The game window stays where it is, and the window covers the rectangle handed in as
        // toolsArea.
        placed.window = toolsArea;
    }
    return placed;
}

void BestPlacementsWindow::placeBesideGame() {
    if (!m_game) {
        return;
    }
    const QScreen* screen = m_game->screen() ? m_game->screen() : QGuiApplication::primaryScreen();
    const QRect game = m_game->frameGeometry();
    const QRect area = screen ? screen->availableGeometry() : game;
    // placeBeside works with frame sizes, so the frame's extra width and height are added on the
    // way in and removed in setFixedSize.
    const QSize frame = frameGeometry().size() - size();
    QRect tools;
    if (m_gameView != nullptr) {
        const QRect inside = m_gameView->toolsArea();
        // toolsArea is given in the game window's own coordinates and is turned into screen
        // coordinates here. Without a GameView it stays an empty QRect.
        tools = QRect(m_game->mapToGlobal(inside.topLeft()), inside.size());
    }
    const BesideGame placed = placeBeside(game, twips::size(kWidth, kHeight) + frame, area, tools,
                                          twips::px(kMinWidth) + frame.width());
    if (placed.gameTopLeft != game.topLeft()) {
        m_game->move(placed.gameTopLeft);
    }
    setFixedSize(placed.window.size() - frame);
    layOut();
    move(placed.window.topLeft());
}

void BestPlacementsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showTopLines();
    // followGame does nothing while the window is hidden, so showing the window runs any search
    // that was skipped.
    followGame();
}

bool BestPlacementsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            placeSuggestion(m_list->indexOfTopLevelItem(m_list->currentItem()));
            // Enter is consumed here, whether or not a placement was laid.
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            // Without a window manager there is no title bar to close it with.
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString topPlacementsUnavailable(const WordList& words) {
    if (words.dictionaryUnavailable()) {
        return QStringLiteral(
            "Meilleurs placements indisponibles : la liste de mots (Odmdic.ret) est introuvable.");
    }
    for (int length = WordList::kMinLength; length <= WordList::kMaxLength; ++length) {
        // Returns an empty string, meaning available, as soon as any length from kMinLength to
        // kMaxLength has a band whose first value is non-zero.
        if (words.band(length).first != 0) {
            return QString();
        }
    }
    return QStringLiteral("Meilleurs placements indisponibles : la liste de mots n'a pas pu être chargée.");
}

void showTopPlacements(Program& program, GameView& game) {
    QPointer<QWidget>& kept = program.kept().bestPlacements;
    // The window is kept in program.kept(), so later calls reuse it instead of making another.
    const bool made = !kept;
    if (made) {
        kept = new BestPlacementsWindow(program);
    }
    auto* window = qobject_cast<BestPlacementsWindow*>(kept.data());
    window->setGameWindow(game);
    // A window that is already visible stays where the user left it, and is only raised.
    if (made || !window->isVisible()) {
        window->placeBesideGame();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace lettrix
