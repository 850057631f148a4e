/*
 * Draws the board frame: the background, the two strips of row and column marks, and one picture
 * per square, all placed in twips and turned into pixels. It maps pixel points back to square
 * numbers, both for clicks and for the accessibility table. showLetters keeps a spoken letter for
 * each square. squareName and squareKindName turn that letter into the text the table's cells read
 * out, and it sends a name-change event only for squares whose content changed.
 */
#include "windows/game/BoardWidget.h"

#include "engine/game/Board.h"
#include "engine/game/Places.h"
#include "engine/game/Tiles.h"
#include "windows/base/Twips.h"
#include "windows/game/BoardAccessible.h"
#include "windows/pictures/Pictures.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

namespace lettrix {
namespace {

// Frame and strip sizes in twips, turned into pixels by twips.
constexpr int kFrameWidth = 7965;
constexpr int kFrameHeight = 8295;
constexpr int kStripLength = 7665;

} // namespace

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent), m_background(0x00, 0x80, 0x00) {
    setObjectName(QStringLiteral("Fra1"));
    setGeometry(twips::rect(place::kBoardFrameLeft, place::kBoardFrameTop, kFrameWidth, kFrameHeight));
    // paintEvent fills the whole rect with the background first, so Qt need not clear the widget
    // beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Before anything asks a screen reader's view of the board, so that the first
    // answer already is the table of squares.
    installBoardAccessibility();
    setAccessibleName(QStringLiteral("Plateau de jeu"));
}

void BoardWidget::loadSquares(int squareColour) {
    // A value outside the four sets (a hand-edited option.ret) draws the plain set.
    m_squareColour = squareColour >= 1 && squareColour <= 4 ? squareColour : 1;
    // Set 1 gives strip style 1, sets 2 and 3 give 2, and set 4 gives 3.
    m_stripStyle = m_squareColour == 1 ? 1 : (m_squareColour <= 3 ? 2 : 3);
    update();
}

void BoardWidget::setBackground(const QColor& colour) {
    m_background = colour;
    update();
}

QString BoardWidget::squarePicture(int n) const {
    const QString set = QString::number(m_squareColour);
    switch (squareKind(n)) {
    case SquareKind::TripleWord:
        return QStringLiteral("COULR") + set;
    case SquareKind::DoubleWord:
        return QStringLiteral("COULV") + set;
    case SquareKind::TripleLetter:
        return QStringLiteral("COULBF") + set;
    case SquareKind::DoubleLetter:
        return QStringLiteral("COULBC") + set;
    case SquareKind::Centre:
        // The centre star picture does not follow the set number: set 1 uses ETOILE2, set 4 uses
        // ETOILE4, and sets 2 and 3 use ETOILE3.
        return m_squareColour == 1   ? QStringLiteral("ETOILE2")
               : m_squareColour == 4 ? QStringLiteral("ETOILE4")
                                     : QStringLiteral("ETOILE3");
    case SquareKind::Plain:
        break;
    }
    return QStringLiteral("FOND") + set;
}

void BoardWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_background);
    const int side = twips::px(place::kTileSize);
    // The vertical strip of row marks runs down the left edge, 255 twips wide. The horizontal
    // strip of column marks uses the style three further on, so style 2 draws picture 5.
    p.drawPixmap(twips::point(0, 420), Pictures::borderStrip(m_stripStyle, twips::size(255, kStripLength)));
    p.drawPixmap(twips::point(240, 180),
                 Pictures::borderStrip(m_stripStyle + 3, twips::size(kStripLength, 270)));
    for (int n = 1; n <= kSquareCount; ++n) {
        p.drawPixmap(twips::point(place::squarePictureLeft(n), place::squarePictureTop(n)),
                     Pictures::named(squarePicture(n), side));
    }
}

int BoardWidget::squareAt(QPoint boardPoint) const {
    // The squares' places are kept in the window's twips, the frame's origin added.
    return place::squareUnder(twips::fromPx(boardPoint.x()) + place::kBoardFrameLeft,
                              twips::fromPx(boardPoint.y()) + place::kBoardFrameTop);
}

void BoardWidget::showLetters(const TileSet& tiles) {
    // The array is rebuilt from scratch each time, so a square whose tile has left it comes out
    // empty. Index 0 stays unused, as in m_letters.
    std::array<QString, kSquareCount + 1> letters;
    for (int t = 1; t <= kTileCount; ++t) {
        const Tile& tile = tiles[t];
        // Tiles that are hidden or not on a square, such as those on a rack, give 0 and are
        // skipped.
        const int n = tile.shown ? place::squareOf(tile.place) : 0;
        if (n == 0) {
            continue;
        }
        if (!isBlank(t)) {
            letters[static_cast<std::size_t>(n)] = QString(QLatin1Char(tile.letter));
        } else {
            // A blank with no letter yet ('?') is just "joker"; once it stands for S it reads
            // "joker valant S".
            letters[static_cast<std::size_t>(n)] =
                tile.letter == '?' ? QStringLiteral("joker")
                                   : QStringLiteral("joker valant %1").arg(QLatin1Char(tile.letter));
        }
    }
    for (int n = 1; n <= kSquareCount; ++n) {
        auto& kept = m_letters[static_cast<std::size_t>(n)];
        // Only squares whose spoken text changed are updated, so one move does not announce all
        // 225 squares.
        if (kept == letters[static_cast<std::size_t>(n)]) {
            continue;
        }
        kept = letters[static_cast<std::size_t>(n)];
        if (QAccessible::isActive()) {
            // A screen reader that shows the square hears its new content.
            QAccessibleEvent event(this, QAccessible::NameChanged);
            // Child n - 1 is the table cell that BoardAccessible made for square n.
            event.setChild(n - 1);
            QAccessible::updateAccessibility(&event);
        }
    }
}

QString BoardWidget::squareKindName(int n) {
    switch (squareKind(n)) {
    case SquareKind::TripleWord:
        return QStringLiteral("mot compte triple");
    case SquareKind::DoubleWord:
        return QStringLiteral("mot compte double");
    case SquareKind::TripleLetter:
        return QStringLiteral("lettre compte triple");
    case SquareKind::DoubleLetter:
        return QStringLiteral("lettre compte double");
    case SquareKind::Centre:
        return QStringLiteral("case centrale, mot compte double");
    case SquareKind::Plain:
        break;
    }
    return QStringLiteral("case simple");
}

QString BoardWidget::squareName(int n) const {
    // Row letter then column number, as the board's strips show them.
    const QString where = QStringLiteral("%1%2")
                              .arg(QLatin1Char(static_cast<char>('A' + squareRow(n) - 1)))
                              .arg(squareColumn(n));
    const QString& letter = m_letters[static_cast<std::size_t>(n)];
    if (!letter.isEmpty()) {
        return where + QStringLiteral(", ") + letter;
    }
    // A plain square just reads "A1, vide"; any other square adds its kind, e.g. "H8, mot compte
    // double, vide".
    if (squareKind(n) == SquareKind::Plain) {
        return where + QStringLiteral(", vide");
    }
    return where + QStringLiteral(", ") + squareKindName(n) + QStringLiteral(", vide");
}

// The rect is in board pixels; BoardAccessible maps it to the screen.
QRect BoardWidget::squareRect(int n) const {
    return QRect(twips::point(place::squarePictureLeft(n), place::squarePictureTop(n)),
                 twips::size(place::kTileSize, place::kTileSize));
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    // Anything but a left press counts as square 0, and so does a press on the margins.
    const int n = event->button() == Qt::LeftButton ? squareAt(event->position().toPoint()) : 0;
    if (n == 0) {
        // The margins and the other buttons are the window's.
        event->ignore();
        return;
    }
    Q_EMIT squareClicked(n);
}

} // namespace lettrix
