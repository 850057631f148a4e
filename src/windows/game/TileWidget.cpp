/*
 * Paints one tile from a copy of its model state: the tile picture, the blank's letter or the
 * value, and an optional mark. It also lets the user drag the tile. showTile copies the state and
 * moves the widget to the tile's place, except while a drag is in progress. The mouse handlers
 * carry the drag: press emits dragStarted, each move shifts the widget and emits dragMoved, and
 * release emits dragEnded then dropped with the point in parent coordinates. The fixed number
 * given at construction decides, through isBlank, whether the tile is drawn as a blank.
 */
#include "windows/game/TileWidget.h"

#include "engine/game/Board.h"
#include "windows/base/Colours.h"
#include "windows/base/Twips.h"
#include "windows/pictures/Pictures.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace lettrix {

// The object name carries the number, for example "Jet(5)".
TileWidget::TileWidget(int number, QWidget* parent) : QWidget(parent), m_number(number) {
    setObjectName(QStringLiteral("Jet(%1)").arg(number));
    resize(twips::size(place::kTileSize, place::kTileSize));
    setAttribute(Qt::WA_TranslucentBackground);
}

void TileWidget::showTile(const Tile& tile, int aspect, bool boldValue) {
    m_tile = tile;
    m_aspect = aspect;
    m_boldValue = boldValue;
    // During a drag the widget stays under the mouse; the place copied here is applied by the next
    // showTile after the drag.
    if (!m_dragging) {
        move(twips::point(tile.place.left, tile.place.top));
    }
    setVisible(tile.shown);
    setCursor(tile.movable ? Qt::OpenHandCursor : Qt::ArrowCursor);
    setToolTip(isBlank(m_number) ? QStringLiteral("Joker") : QString());
    setAccessibleName(spokenName(tile, isBlank(m_number)));
    update();
}

// Example: a non-blank E worth 1 on a square whose row is 8 and column 8 gives "H8 : E, 1 point";
// a value of 0 also says "point".
QString TileWidget::spokenName(const Tile& tile, bool blank) {
    // What a screen reader says of the tile: where it lies, its letter, its value.
    QString letter;
    if (blank) {
        letter = tile.letter == '?' ? QStringLiteral("joker")
                                    : QStringLiteral("joker valant %1").arg(QLatin1Char(tile.letter));
    } else {
        letter = QStringLiteral("%1, %2 %3")
                     .arg(QLatin1Char(tile.letter))
                     .arg(tile.value)
                     .arg(tile.value > 1 ? QStringLiteral("points") : QStringLiteral("point"));
    }
    // Square number 0 means the tile is not on the board; player 1's rack is checked before player
    // 2's, and "1re" or "3e" give the slot's rank.
    if (const int n = place::squareOf(tile.place); n != 0) {
        return QStringLiteral("%1%2 : %3")
            .arg(QLatin1Char(static_cast<char>('A' + squareRow(n) - 1)))
            .arg(squareColumn(n))
            .arg(letter);
    }
    for (int player = 1; player <= 2; ++player) {
        if (const int k = place::slotExactly(player, tile.place); k != 0) {
            return QStringLiteral("chevalet, %1%2 lettre : %3")
                .arg(k)
                .arg(k == 1 ? QStringLiteral("re") : QStringLiteral("e"))
                .arg(letter);
        }
    }
    return letter;
}

void TileWidget::setHighContrast(bool on) {
    if (m_highContrast != on) {
        m_highContrast = on;
        update();
    }
}

// High contrast ignores the aspect; otherwise a disabled value is grey and aspect 3 gets white
// figures.
QColor TileWidget::valueColour(int aspect, bool enabled, bool highContrast) {
    if (highContrast) {
        return enabled ? QColor(0x96, 0x00, 0x00) : QColor(0x5A, 0x5A, 0x5A);
    }
    if (!enabled) {
        return QColor(140, 140, 140);
    }
    return aspect == 3 ? QColor(Qt::white) : bgr(0x0000FF);
}

QColor TileWidget::valuePlate() {
    return QColor(0xFF, 0xFA, 0xF0);
}

QFont TileWidget::valueFont() const {
    // The tiles worth 10 use a larger figure set, a little lower.
    QFont small = font();
    // Values of 10 and more get 6.75 points, the rest 6.
    small.setPointSizeF(twips::points(m_tile.value >= 10 ? 6.75 : 6.0));
    small.setBold(m_boldValue);
    return small;
}

QRect TileWidget::valueBox() const {
    // The value stands at the bottom right.
    const int side = width();
    const int drop = m_tile.value >= 10 ? twips::px(30) : 0;
    // The box starts at the corner, so right-and-bottom alignment places the figures 3 px in from
    // the right and bottom; for values of 10 or more the bottom edge is lowered by twips::px(30).
    return QRect(0, 0, side - twips::pixels(3), side - twips::pixels(3) + drop);
}

QRect TileWidget::valuePlateRect() const {
    // The figures' own box, a pixel wider on each side.
    const QRect text =
        QFontMetrics(valueFont())
            .boundingRect(valueBox(), Qt::AlignRight | Qt::AlignBottom, QString::number(m_tile.value));
    return text.adjusted(-1, 0, 1, 0).intersected(rect());
}

void TileWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int side = width();
    // A blank always uses the '?' picture, whatever letter it has been given.
    const char face = isBlank(m_number) ? '?' : m_tile.letter;
    p.drawPixmap(0, 0, Pictures::named(Pictures::tileName(m_aspect, face), side));

    // A blank shows no value, only its letter.
    if (isBlank(m_number)) {
        // The blank's large letter: "?" until a letter is given to it.
        QFont big = font();
        big.setPointSizeF(twips::points(15));
        big.setBold(true);
        p.setFont(big);
        const QColor ink = m_aspect == 3 ? QColor(70, 70, 75) : QColor(40, 30, 20);
        p.setPen(m_tile.blankLabelEnabled ? ink : QColor(150, 150, 150));
        p.drawText(QRect(0, 0, side - twips::pixels(3), side - twips::pixels(2)), Qt::AlignCenter,
                   QString(QLatin1Char(m_tile.letter)));
    } else {
        p.setFont(valueFont());
        if (m_highContrast) {
            p.setPen(Qt::NoPen);
            p.setBrush(valuePlate());
            p.drawRoundedRect(valuePlateRect(), 2, 2);
        }
        p.setPen(valueColour(m_aspect, m_tile.valueEnabled, m_highContrast));
        p.drawText(valueBox(), Qt::AlignRight | Qt::AlignBottom, QString::number(m_tile.value));
    }

    // The mark is a small "0" at the top left, coloured by premiumMarkColour from the tile's mark.
    if (m_tile.mark) {
        QFont markFont = font();
        markFont.setPointSizeF(twips::points(5.25));
        markFont.setBold(true);
        p.setFont(markFont);
        p.setPen(bgr(premiumMarkColour(*m_tile.mark)));
        p.drawText(QRect(twips::pixels(3), twips::pixels(2), side / 2, side / 2),
                   Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0"));
    }
}

void TileWidget::mousePressEvent(QMouseEvent* event) {
    // An ignored press goes on to the parent, so a fixed tile does not start a drag.
    if (event->button() != Qt::LeftButton || !m_tile.movable) {
        event->ignore();
        return;
    }
    m_dragging = true;
    // The grab point is kept so the tile moves with the mouse without jumping, and raise puts it
    // above the other tiles.
    m_grab = event->position().toPoint();
    raise();
    setCursor(Qt::ClosedHandCursor);
    Q_EMIT dragStarted(m_number);
}

void TileWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) {
        return;
    }
    // The mouse point is turned into parent coordinates, and the tile's corner goes to that point
    // minus the grab offset.
    const QPoint mouse = mapToParent(event->position().toPoint());
    move(mouse - m_grab);
    Q_EMIT dragMoved(m_number, mouse);
}

void TileWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing another button during a drag changes nothing; the tile is not put back here, and
    // the next showTile sets its place.
    if (!m_dragging || event->button() != Qt::LeftButton) {
        return;
    }
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    Q_EMIT dragEnded(m_number);
    Q_EMIT dropped(m_number, mapToParent(event->position().toPoint()));
}

} // namespace lettrix
