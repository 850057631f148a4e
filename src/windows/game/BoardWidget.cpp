#include "windows/game/BoardWidget.h"

#include "engine/game/Board.h"
#include "engine/game/Places.h"
#include "windows/base/Twips.h"
#include "windows/pictures/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace lettrix {
namespace {

constexpr int kFrameWidth = 7965;
constexpr int kFrameHeight = 8295;
constexpr int kStripLength = 7665;

} // namespace

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent), m_background(0x00, 0x80, 0x00) {
    setObjectName(QStringLiteral("Fra1"));
    setGeometry(twips::rect(place::kBoardFrameLeft, place::kBoardFrameTop, kFrameWidth, kFrameHeight));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardWidget::loadSquares(int squareColour) {
    // A value outside the four sets (a hand-edited option.ret) draws the plain set.
    m_squareColour = squareColour >= 1 && squareColour <= 4 ? squareColour : 1;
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

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    const int n = event->button() == Qt::LeftButton ? squareAt(event->position().toPoint()) : 0;
    if (n == 0) {
        // The margins and the other buttons are the window's.
        event->ignore();
        return;
    }
    Q_EMIT squareClicked(n);
}

} // namespace lettrix
