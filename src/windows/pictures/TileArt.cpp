/*
 * Paints a tile or an empty rack slot into a transparent pixmap sized for the device pixel ratio.
 * tile layers a soft shadow, one of three bodies and, unless the letter is null, a letter whose
 * relief matches the body. All tile geometry comes from TileShape, whose unit is one thirty-fifth
 * of the side, so every size keeps the same proportions. rackSlot lays a noise texture, then light
 * and shade for a rail and a sunken hollow. Each layer is drawn over the one before, so the order
 * of calls sets what shows.
 */
#include "windows/pictures/TileArt.h"

#include "windows/pictures/Textures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace lettrix {
namespace {

QPainterPath rounded(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QFont letterFont(qreal pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Clamped to at least 1 because a pixel size must be positive; side 35 gives 0.62 × 35 = 21.7,
    // rounded to 22.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    return font;
}

// The letter as a path, its capitals centred on `centre`: the value in the bottom-right
// corner and the premium mark in the top-left corner stay clear.
QPainterPath letterPath(QChar letter, qreal side) {
    const QFont font = letterFont(side * 0.62);
    QPainterPath path;
    // addText puts the baseline at y = 0, so the capitals rise from 0 up to minus capHeight.
    path.addText(0, 0, font, QString(letter));
    const QRectF box = path.boundingRect();
    const qreal capHeight = QFontMetricsF(font).capHeight();
    const QPointF centre(side * 0.455, side * 0.455);
    // Moves the box's horizontal centre onto centre.x and the baseline to centre.y + capHeight /
    // 2, so capitals span centre.y ± capHeight / 2; for side 35 the centre is (15.925, 15.925), up
    // and left of the middle.
    path.translate(centre.x() - box.center().x(), centre.y() + capHeight / 2.0);
    return path;
}

// Geometry shared by the three aspects: the body is a rounded square drawn a pixel
// short of the bottom-right corner, where a soft shadow lifts it off the board.
struct TileShape {
    // For side 35 the unit is 1 and the body runs from 0.5 to 33.9; the last 1.1 pixels up to 35
    // are where the farther shadow copy reaches.
    explicit TileShape(qreal side)
        : unit(side / 35.0), body(0.5, 0.5, side - 1.6 * unit, side - 1.6 * unit),
          outline(rounded(body, 4.2 * unit)) {}
    qreal unit;
    QRectF body;
    QPainterPath outline;
};

void paintShadow(QPainter& p, const TileShape& shape) {
    // The nearer copy adds to the farther one, so the shade is darkest right against the body's
    // edge; the body painted next covers the rest.
    p.fillPath(shape.outline.translated(1.1 * shape.unit, 1.1 * shape.unit), QColor(0, 0, 0, 80));
    p.fillPath(shape.outline.translated(0.5 * shape.unit, 0.5 * shape.unit), QColor(0, 0, 0, 60));
}

QLinearGradient diagonal(const QRectF& rect) {
    return QLinearGradient(rect.topLeft(), rect.bottomRight());
}

void paintOrangeBody(QPainter& p, const TileShape& shape) {
    QLinearGradient face = diagonal(shape.body);
    face.setColorAt(0.0, QColor(0xff, 0xe9, 0xc8));
    face.setColorAt(0.5, QColor(0xfc, 0xcf, 0x93));
    face.setColorAt(1.0, QColor(0xf2, 0xb1, 0x68));
    p.fillPath(shape.outline, face);

    // A thin light rim along the upper-left edges.
    QLinearGradient rim = diagonal(shape.body);
    // The rim fades from white at the upper left to transparent by the middle, then to brown at
    // the lower right, so one stroke lights one side and shades the other.
    rim.setColorAt(0.0, QColor(255, 255, 255, 190));
    rim.setColorAt(0.45, QColor(255, 255, 255, 0));
    rim.setColorAt(0.75, QColor(160, 90, 30, 0));
    rim.setColorAt(1.0, QColor(160, 90, 30, 120));
    const qreal inset = 1.2 * shape.unit;
    p.setPen(QPen(QBrush(rim), 1.1 * shape.unit));
    p.setBrush(Qt::NoBrush);
    // Stroked 1.2 units inside the body, so the rim sits just within the dark outline drawn next.
    p.drawPath(rounded(shape.body.adjusted(inset, inset, -inset, -inset), 3.2 * shape.unit));
    p.setPen(QPen(QColor(0x9a, 0x5e, 0x26), 0.9 * shape.unit));
    p.drawPath(shape.outline);
}

// Aspect 2: a raised face framed by a bevel, lit from the upper left.
void paintBevelledBody(QPainter& p, const TileShape& shape) {
    QLinearGradient bevel = diagonal(shape.body);
    bevel.setColorAt(0.0, QColor(0xff, 0xf4, 0xe2));
    bevel.setColorAt(0.49, QColor(0xff, 0xdf, 0xb0));
    // The colour jumps between 0.49 and 0.51, splitting the bevel along the diagonal into a light
    // upper-left half and a dark lower-right half.
    bevel.setColorAt(0.51, QColor(0xdc, 0x95, 0x4c));
    bevel.setColorAt(1.0, QColor(0xb2, 0x6a, 0x28));
    p.fillPath(shape.outline, bevel);

    const qreal b = 2.8 * shape.unit;
    // The face covers all but a 2.8-unit frame, so only that frame of the bevel stays visible.
    const QRectF faceRect = shape.body.adjusted(b, b, -b, -b);
    QLinearGradient face = diagonal(faceRect);
    face.setColorAt(0.0, QColor(0xfd, 0xd3, 0x98));
    face.setColorAt(1.0, QColor(0xf7, 0xc0, 0x7c));
    p.fillPath(rounded(faceRect, 2.2 * shape.unit), face);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x93, 0x55, 0x1f), 0.9 * shape.unit));
    p.drawPath(shape.outline);
}

// Aspect 3: brushed steel, bright at the upper left and dark at the lower right, so
// that the white value in the corner stands out.
void paintMetalBody(QPainter& p, const TileShape& shape, qreal side, qreal dpr) {
    // The clip cuts the square texture and the sheen to the rounded outline; restore drops it
    // again before the rim and outline are stroked.
    p.save();
    p.setClipPath(shape.outline);
    // A fixed seed gives every metal tile the same streaks; the texture covers the tile's whole
    // square from the origin.
    const QImage steel = Textures::brushedMetal(QSize(qCeil(side), qCeil(side)), dpr, 0x5e7a1u);
    p.drawImage(QPointF(0, 0), steel);
    QLinearGradient sheen = diagonal(shape.body);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 110));
    sheen.setColorAt(0.4, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.6, QColor(20, 30, 40, 20));
    sheen.setColorAt(1.0, QColor(20, 30, 40, 150));
    p.fillRect(shape.body, sheen);
    p.restore();

    QLinearGradient rim = diagonal(shape.body);
    rim.setColorAt(0.0, QColor(255, 255, 255, 220));
    rim.setColorAt(0.5, QColor(255, 255, 255, 40));
    rim.setColorAt(1.0, QColor(0, 0, 0, 90));
    const qreal inset = 1.1 * shape.unit;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(rim), 1.0 * shape.unit));
    p.drawPath(rounded(shape.body.adjusted(inset, inset, -inset, -inset), 3.2 * shape.unit));
    p.setPen(QPen(QColor(0x3a, 0x41, 0x49), 0.9 * shape.unit));
    p.drawPath(shape.outline);
}

void paintPlainLetter(QPainter& p, const QPainterPath& letter) {
    p.fillPath(letter, QColor(0x1c, 0x14, 0x0c));
}

void paintEmbossedLetter(QPainter& p, const QPainterPath& letter, const TileShape& shape) {
    const qreal u = shape.unit;
    // A dark copy down-right and a light copy up-left, then covered by the letter except along
    // their edges, make the letter look raised; paintEngravedLetter swaps the two to sink it.
    p.fillPath(letter.translated(1.0 * u, 1.0 * u), QColor(0x8a, 0x45, 0x0c, 170));
    p.fillPath(letter.translated(-0.8 * u, -0.8 * u), QColor(255, 252, 244, 235));
    const QRectF box = letter.boundingRect();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, QColor(0xa8, 0x58, 0x1a));
    fill.setColorAt(1.0, QColor(0x6a, 0x30, 0x08));
    p.fillPath(letter, fill);
}

void paintEngravedLetter(QPainter& p, const QPainterPath& letter, const TileShape& shape) {
    const qreal u = shape.unit;
    p.fillPath(letter.translated(0.8 * u, 0.8 * u), QColor(255, 255, 255, 150));
    p.fillPath(letter.translated(-0.5 * u, -0.5 * u), QColor(0x15, 0x1a, 0x20, 170));
    const QRectF box = letter.boundingRect();
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0.0, QColor(0x5c, 0x64, 0x6d));
    fill.setColorAt(1.0, QColor(0x3b, 0x42, 0x4a));
    p.fillPath(letter, fill);
}

} // namespace

QPixmap TileArt::tile(int aspect, QChar letter, int side, qreal dpr) {
    QPixmap pixmap = Textures::canvas(QSize(side, side), dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const TileShape shape(side);
    paintShadow(p, shape);
    // Any aspect other than 2 or 3, including 1, gets the orange body and the plain letter.
    if (aspect == 3) {
        paintMetalBody(p, shape, side, dpr);
    } else if (aspect == 2) {
        paintBevelledBody(p, shape);
    } else {
        paintOrangeBody(p, shape);
    }
    if (!letter.isNull()) {
        const QPainterPath path = letterPath(letter, side);
        if (aspect == 3) {
            paintEngravedLetter(p, path, shape);
        } else if (aspect == 2) {
            paintEmbossedLetter(p, path, shape);
        } else {
            paintPlainLetter(p, path);
        }
    }
    return pixmap;
}

QPixmap TileArt::rackSlot(int pattern, int side, qreal dpr) {
    QPixmap pixmap = Textures::canvas(QSize(side, side), dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = side / 35.0;
    const QSize size(side, side);
    // Pattern 1 is stone, 2 wood and any other value cloth; each uses a fixed seed, so all slots
    // of one pattern look alike.
    const QImage surface = pattern == 1   ? Textures::stone(size, dpr, 0x570e1u)
                           : pattern == 2 ? Textures::wood(size, dpr, 0xb015u)
                                          : Textures::canvasCloth(size, dpr, 0x7e47u);
    p.drawImage(QPointF(0, 0), surface);

    // The rail: lit along its top edge, shaded along its bottom edge. Neighbouring slots
    // touch, so the seven of a rack read as one bar with seven hollows.
    const QRectF whole(0, 0, side, side);
    QLinearGradient rail(whole.topLeft(), whole.bottomLeft());
    rail.setColorAt(0.0, QColor(255, 255, 255, 120));
    rail.setColorAt(0.07, QColor(255, 255, 255, 0));
    rail.setColorAt(0.88, QColor(0, 0, 0, 0));
    rail.setColorAt(1.0, QColor(0, 0, 0, 110));
    // Only the top 7% is lit and the bottom 12% shaded; the middle of the rail keeps the texture
    // as it is.
    p.fillRect(whole, rail);

    // The hollow where a tile sits: darker, shaded at its upper-left inner edge and lit
    // along its lower-right lip.
    const QRectF hollowRect = whole.adjusted(3.2 * u, 3.2 * u, -3.2 * u, -3.2 * u);
    const QPainterPath hollow = rounded(hollowRect, 3.0 * u);
    p.fillPath(hollow, QColor(0, 0, 0, pattern == 3 ? 22 : 50));
    p.save();
    // With the clip on the hollow, a stroke of a copy shifted down-right shows only along the
    // hollow's upper-left inner edge; the wider 6-unit stroke, shifted further, softens the
    // fall-off.
    p.setClipPath(hollow);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, pattern == 3 ? 60 : 85), 3.2 * u));
    p.drawPath(hollow.translated(1.3 * u, 1.3 * u));
    p.setPen(QPen(QColor(0, 0, 0, pattern == 3 ? 30 : 45), 6.0 * u));
    p.drawPath(hollow.translated(2.2 * u, 2.2 * u));
    p.restore();
    // The lip goes from dark at the upper left to light at the lower right, matching the shaded
    // inner edge.
    QLinearGradient lip(hollowRect.topLeft(), hollowRect.bottomRight());
    lip.setColorAt(0.0, QColor(0, 0, 0, 120));
    lip.setColorAt(0.5, QColor(0, 0, 0, 20));
    lip.setColorAt(0.6, QColor(255, 255, 255, 30));
    lip.setColorAt(1.0, QColor(255, 255, 255, 170));
    p.setPen(QPen(QBrush(lip), 0.9 * u));
    p.drawPath(hollow);
    return pixmap;
}

} // namespace lettrix
