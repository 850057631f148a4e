/*
 * Draws a one-tile mark above the tiles: either the keyboard cursor with an arrow for the word's
 * direction, or a frame where a dragged tile would land. The widget lets mouse clicks through,
 * never takes focus, has a see-through background and starts hidden. cover stores the place and
 * calls followScale, which rebuilds the geometry from that stored place, so followScale alone is
 * enough after a change of scale. The refused state is only the single-shot timer's activity:
 * flashRefused starts it and repaints, and the timeout repaints again once refused() is false.
 */
#include "windows/game/SquareMark.h"

#include "windows/base/Twips.h"

#include <QPainter>
#include <QPainterPath>

namespace lettrix {
namespace {

// How long the cursor stays red after a refused key.
constexpr int kRefusedMs = 450;

// The alpha of 90 and 120 keeps the fills translucent, so the tile or square beneath stays
// visible.
const QColor kCursorInk(20, 45, 130);
const QColor kRefusedInk(215, 20, 20);
const QColor kCursorLight(255, 255, 255, 90);
const QColor kCursorHalo(255, 255, 255);
const QColor kTargetFrame(255, 200, 0);
const QColor kTargetLight(255, 245, 150, 120);

} // namespace

SquareMark::SquareMark(Kind kind, QWidget* window) : QWidget(window), m_kind(kind), m_refused(this) {
    setObjectName(kind == Kind::Cursor ? QStringLiteral("ImgCurseur") : QStringLiteral("ImgCible"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    m_refused.setObjectName(QStringLiteral("TimCurseur"));
    m_refused.setSingleShot(true);
    m_refused.setInterval(kRefusedMs);
    // qOverload<> picks the argument-free update(); at timeout the timer is no longer active, so
    // the repaint goes back to the normal ink.
    connect(&m_refused, &QTimer::timeout, this, qOverload<>(&SquareMark::update));
    hide();
}

void SquareMark::cover(const Place& place) {
    m_place = place;
    followScale();
}

void SquareMark::followScale() {
    setGeometry(twips::rect(m_place.left, m_place.top, place::kTileSize, place::kTileSize));
    update();
}

void SquareMark::setAcross(bool across) {
    m_across = across;
    update();
}

void SquareMark::flashRefused() {
    m_refused.start();
    update();
}

void SquareMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_kind == Kind::Cursor) {
        paintCursor(p);
    } else {
        paintDropTarget(p);
    }
}

// Everything is measured on the mark's own size, so it stays sharp at every scale.
void SquareMark::paintCursor(QPainter& p) const {
    // With a 36 px side, line is 3 and halo 1.5; the halo stroke is inset by half its width to
    // stay inside, and the frame by halo + line / 2 so its stroke sits just inside the halo.
    const QRectF box = QRectF(rect());
    const qreal line = box.width() / 12.0;
    const QColor ink = refused() ? kRefusedInk : kCursorInk;
    // A light halo round the dark frame: the cursor stands out on the dark squares
    // as well as on the light ones.
    const qreal halo = line / 2;
    p.setPen(QPen(kCursorHalo, halo));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(halo / 2, halo / 2, -halo / 2, -halo / 2), line, line);
    const QRectF frame = box.adjusted(halo + line / 2, halo + line / 2, -halo - line / 2, -halo - line / 2);
    p.setPen(QPen(ink, line));
    p.setBrush(kCursorLight);
    p.drawRoundedRect(frame, line, line);

    // The arrow, pointing the way the next letters go.
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath arrow;
    // Across, the triangle points right; otherwise it points down; its corners are fractions of
    // the mark's size.
    if (m_across) {
        arrow.moveTo(0.30 * w, 0.26 * h);
        arrow.lineTo(0.74 * w, 0.50 * h);
        arrow.lineTo(0.30 * w, 0.74 * h);
    } else {
        arrow.moveTo(0.26 * w, 0.30 * h);
        arrow.lineTo(0.50 * w, 0.74 * h);
        arrow.lineTo(0.74 * w, 0.30 * h);
    }
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, line / 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    p.drawPath(arrow);
}

void SquareMark::paintDropTarget(QPainter& p) const {
    const QRectF box = QRectF(rect());
    // The frame stroke is inset by half its width so the widget edge does not clip it.
    const qreal line = box.width() / 10.0;
    p.setPen(QPen(kTargetFrame, line));
    p.setBrush(kTargetLight);
    p.drawRoundedRect(box.adjusted(line / 2, line / 2, -line / 2, -line / 2), line, line);
}

} // namespace lettrix
