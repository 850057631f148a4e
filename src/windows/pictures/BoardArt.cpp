/*
 * Paints board squares and the lettered border strips as pixmaps, using four colour sets. square()
 * lays a square's ground (flat, cushioned or mottled), then its label or the centre star, and
 * finally the grout outline. strip() paints fifteen cells at the same twips spacing as the
 * squares, so each name lines up with its row or column. fill() returns only the flat colour of a
 * kind. Colour sets outside 1..4 are clamped into that range.
 */
#include "windows/pictures/BoardArt.h"

#include "windows/pictures/Textures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

namespace lettrix {
namespace {

// Square pitch and square size on the board, in twips; a strip spans 15 squares.
constexpr int kPitchTwips = 510;
constexpr int kSquareTwips = 525;
// The board is 14 × 510 + 525 = 7665 twips. Each square is 15 twips wider than the pitch, so
// neighbouring squares overlap slightly.
constexpr int kBoardTwips = 14 * kPitchTwips + kSquareTwips;

struct SquareColours {
    QColor fill;
    QColor text;
};

// One colour set: the five kinds of square and the grout between squares.
struct Palette {
    // Every set gives `centre` the triple-word colours. `plain` has no text colour because nothing
    // is written on it.
    SquareColours plain, doubleLetter, tripleLetter, doubleWord, tripleWord, centre;
    QColor grout;
};

const Palette& palette(int set) {
    static const std::array<Palette, 4> palettes = {{
        // 1 "Unie": flat colours on a soft sage board.
        {{QColor(0xcf, 0xdc, 0xc0), {}},
         {QColor(0x9c, 0xd6, 0xf0), QColor(0x0d, 0x3d, 0x5e)},
         {QColor(0x1f, 0x5a, 0xb4), Qt::white},
         {QColor(0xf3, 0xa6, 0xc6), QColor(0x6a, 0x12, 0x3c)},
         {QColor(0xd8, 0x2a, 0x2e), Qt::white},
         {QColor(0xd8, 0x2a, 0x2e), Qt::white},
         QColor(0x6f, 0x80, 0x68)},
        // 2 "Gris foncé": dark grey squares, deep premium colours.
        {{QColor(0x4c, 0x51, 0x57), {}},
         {QColor(0x3f, 0x9b, 0xcc), Qt::white},
         {QColor(0x1b, 0x3c, 0x8c), Qt::white},
         {QColor(0xc0, 0x3d, 0x8a), Qt::white},
         {QColor(0xbb, 0x22, 0x2a), Qt::white},
         {QColor(0xbb, 0x22, 0x2a), Qt::white},
         QColor(0x23, 0x26, 0x2a)},
        // 3 "Gris clair": light grey squares, bright premium colours.
        {{QColor(0xc6, 0xc9, 0xcd), {}},
         {QColor(0x8e, 0xcf, 0xee), QColor(0x0d, 0x3d, 0x5e)},
         {QColor(0x26, 0x55, 0xb0), Qt::white},
         {QColor(0xee, 0x8e, 0xbe), QColor(0x5e, 0x0f, 0x35)},
         {QColor(0xdb, 0x33, 0x36), Qt::white},
         {QColor(0xdb, 0x33, 0x36), Qt::white},
         QColor(0x86, 0x8a, 0x90)},
        // 4 "Texture": felt-like squares.
        {{QColor(0x4a, 0x7d, 0x5a), {}},
         {QColor(0x86, 0xc3, 0xe0), QColor(0x0b, 0x34, 0x50)},
         {QColor(0x25, 0x4c, 0x9a), Qt::white},
         {QColor(0xd9, 0x7c, 0xac), QColor(0x4a, 0x0a, 0x2b)},
         {QColor(0xc2, 0x2c, 0x2c), Qt::white},
         {QColor(0xc2, 0x2c, 0x2c), Qt::white},
         QColor(0x27, 0x3d, 0x2d)},
    }};
    // The set is clamped before the lookup: 0 or less reads as set 1 and 5 or more as set 4, so
    // at() always finds an entry.
    return palettes.at(static_cast<std::size_t>(qBound(1, set, 4) - 1));
}

const SquareColours& coloursOf(const Palette& pal, SquareKind kind) {
    switch (kind) {
    case SquareKind::DoubleLetter:
        return pal.doubleLetter;
    case SquareKind::TripleLetter:
        return pal.tripleLetter;
    case SquareKind::DoubleWord:
        return pal.doubleWord;
    case SquareKind::TripleWord:
        return pal.tripleWord;
    case SquareKind::Centre:
        return pal.centre;
    case SquareKind::Plain:
        break;
    }
    // Plain, and any value outside the listed kinds, gets the plain colours.
    return pal.plain;
}

QFont labelFont(qreal pixelSize, bool condensed = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    if (condensed) {
        // Only labels longer than three letters are narrowed, which here means "Lettre" but not
        // "Mot".
        font.setStretch(QFont::SemiCondensed);
    }
    return font;
}

// Flat, shaded or textured ground of a square, with the grout line around it. The
// squares overlap their neighbours by one pixel, so each square's outer line is shared.
void paintGround(QPainter& p, QColor fill, int set, qreal side, qreal dpr, quint32 seed) {
    const QRectF whole(0, 0, side, side);
    // u is one 35th of the side, so every offset below scales with the square; at 35 pixels, u is
    // 1.
    const qreal u = side / 35.0;
    if (set == 4) {
        p.drawImage(QPointF(0, 0),
                    Textures::mottled(fill, QSize(qCeil(side), qCeil(side)), dpr, seed, 0.22f));
    } else {
        p.fillRect(whole, fill);
    }
    if (set != 1) {
        // A gentle cushion: lit at the top left, shaded at the bottom right.
        QLinearGradient light(whole.topLeft(), whole.bottomRight());
        light.setColorAt(0.0, QColor(255, 255, 255, set == 2 ? 40 : 70));
        light.setColorAt(0.5, QColor(255, 255, 255, 0));
        light.setColorAt(1.0, QColor(0, 0, 0, set == 2 ? 60 : 40));
        p.fillRect(whole, light);
        const qreal in = 1.5 * u;
        p.setPen(QPen(QColor(255, 255, 255, set == 2 ? 45 : 90), 0.8 * u));
        p.drawLine(QPointF(in, side - in), QPointF(in, in));
        p.drawLine(QPointF(in, in), QPointF(side - in, in));
    }
}

void paintGrout(QPainter& p, QColor grout, qreal side) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grout, 1.0));
    // A 1-pixel pen on half-pixel coordinates covers exactly the outermost row and column of
    // pixels instead of smearing over two.
    p.drawRect(QRectF(0.5, 0.5, side - 1.0, side - 1.0));
}

void paintLabel(QPainter& p, const QString& word, const QString& factor, QColor colour, qreal side) {
    const qreal u = side / 35.0;
    const QFont wordFont = labelFont(7.6 * u, word.size() > 3);
    const QFont factorFont = labelFont(9.4 * u);
    // The word's band (16% to 50% of the side) is bottom-aligned and the factor's band (48% to
    // 84%) is top-aligned, so the two lines meet near the middle. At side 35 the fonts come out at
    // 8 and 9 pixels after rounding 7.6 and 9.4.
    const QRectF top(0, side * 0.16, side, side * 0.34);
    const QRectF bottom(0, side * 0.48, side, side * 0.36);
    p.setPen(colour);
    p.setFont(wordFont);
    p.drawText(top, Qt::AlignHCenter | Qt::AlignBottom, word);
    p.setFont(factorFont);
    p.drawText(bottom, Qt::AlignHCenter | Qt::AlignTop, factor);
}

QPainterPath starPath(QPointF centre, qreal outer, qreal inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between the outer and inner radius every 36 degrees, starting
        // straight up (minus 90 degrees, since y grows downwards), which gives a five-pointed
        // star.
        const qreal angle = -std::numbers::pi / 2.0 + i * std::numbers::pi / 5.0;
        const qreal r = (i % 2 == 0) ? outer : inner;
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

void paintStar(QPainter& p, qreal side) {
    const qreal u = side / 35.0;
    const QPointF centre(side / 2.0, side / 2.0 + 0.6 * u);
    const QPainterPath star = starPath(centre, 12.5 * u, 5.2 * u);
    // The shadow is the same star shifted 0.9u down and to the right, in translucent dark red. It
    // is filled first, so the white star covers all of it but its lower-right edge.
    p.fillPath(star.translated(0.9 * u, 0.9 * u), QColor(0x50, 0x00, 0x00, 120));
    QRadialGradient glow(centre - QPointF(3 * u, 4 * u), 14 * u);
    glow.setColorAt(0.0, Qt::white);
    glow.setColorAt(1.0, QColor(0xf1, 0xe9, 0xe4));
    p.fillPath(star, glow);
}

void paintStripCell(QPainter& p, const QRectF& cell, int style, qreal dpr, quint32 seed) {
    // Style 1 draws no cells; its strip keeps only the dark gradient painted by strip().
    if (style == 1) {
        return;
    }
    if (style == 3) {
        const QSize size(qCeil(cell.width()), qCeil(cell.height()));
        p.drawImage(cell.topLeft(), Textures::mottled(QColor(0xa6, 0xa9, 0xad), size, dpr, seed, 0.3f));
    } else {
        QLinearGradient face(cell.topLeft(), cell.bottomRight());
        face.setColorAt(0.0, QColor(0xd4, 0xd7, 0xdb));
        face.setColorAt(1.0, QColor(0xa9, 0xad, 0xb2));
        p.fillRect(cell, face);
    }
    // The rectangle is inset half a pixel so that 1-pixel lines land on whole pixels. Light top
    // and left edges with dark right and bottom edges give a raised bevel.
    const QRectF edge = cell.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(255, 255, 255, style == 2 ? 220 : 150), 1.0));
    p.drawLine(edge.bottomLeft(), edge.topLeft());
    p.drawLine(edge.topLeft(), edge.topRight());
    p.setPen(QPen(QColor(0x4a, 0x4e, 0x54), 1.0));
    p.drawLine(edge.topRight(), edge.bottomRight());
    p.drawLine(edge.bottomRight(), edge.bottomLeft());
}

} // namespace

QPixmap BoardArt::square(SquareKind kind, int set, int side, qreal dpr) {
    QPixmap pixmap = Textures::canvas(QSize(side, side), dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Palette& pal = palette(set);
    const SquareColours& colours = coloursOf(pal, kind);
    // Each kind passes its own seed; only set 4 uses it, for the mottled texture.
    paintGround(p, colours.fill, set, side, dpr, 0xb0a7du + static_cast<quint32>(kind) * 31u);
    switch (kind) {
    case SquareKind::TripleWord:
        paintLabel(p, QStringLiteral("Mot"), QStringLiteral("x 3"), colours.text, side);
        break;
    case SquareKind::DoubleWord:
        paintLabel(p, QStringLiteral("Mot"), QStringLiteral("x 2"), colours.text, side);
        break;
    case SquareKind::TripleLetter:
        paintLabel(p, QStringLiteral("Lettre"), QStringLiteral("x 3"), colours.text, side);
        break;
    case SquareKind::DoubleLetter:
        paintLabel(p, QStringLiteral("Lettre"), QStringLiteral("x 2"), colours.text, side);
        break;
    case SquareKind::Centre:
        paintStar(p, side);
        break;
    case SquareKind::Plain:
        break;
    }
    // The grout is drawn last, so its outline lies over the ground and any label.
    paintGrout(p, pal.grout, side);
    return pixmap;
}

QPixmap BoardArt::strip(int index, QSize size, qreal dpr) {
    // Indexes 1..3 give vertical strips and 4..6 horizontal ones, and the style repeats 1, 2, 3 in
    // both; index 5, for example, is a horizontal strip in style 2.
    const bool vertical = index <= 3;
    const int style = (index - 1) % 3 + 1;
    QPixmap pixmap = Textures::canvas(size, dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    const qreal length = vertical ? size.height() : size.width();
    const qreal thickness = vertical ? size.width() : size.height();

    if (style == 1) {
        QLinearGradient ground(whole.topLeft(), vertical ? whole.topRight() : whole.bottomLeft());
        ground.setColorAt(0.0, QColor(0x26, 0x26, 0x26));
        ground.setColorAt(0.5, QColor(0x0a, 0x0a, 0x0a));
        ground.setColorAt(1.0, QColor(0x00, 0x00, 0x00));
        p.fillRect(whole, ground);
    } else {
        p.fillRect(whole, QColor(0x5a, 0x5e, 0x63));
    }

    const QColor ink = style == 1 ? QColor(0xff, 0xd4, 0x1c) : QColor(0x1d, 0x20, 0x24);
    // The text is 64% of the strip's thickness, but never more than 40% of one fifteenth of its
    // length.
    const QFont font = labelFont(qMin(thickness * 0.64, length / 15.0 * 0.4));
    for (int i = 0; i < 15; ++i) {
        // The cells use the board's twips spacing scaled to the strip. For a length of 511 pixels
        // the scale is 511 / 7665 = 1/15, so cell i starts at 34 × i pixels and is 35 pixels long,
        // overlapping just as the squares do.
        const qreal start = length * i * kPitchTwips / kBoardTwips;
        const qreal span = length * kSquareTwips / kBoardTwips;
        const QRectF cell = vertical ? QRectF(0, start, thickness, span) : QRectF(start, 0, span, thickness);
        paintStripCell(p, cell, style, dpr, 0x5731u + static_cast<quint32>(i));
        const QString text = vertical ? QString(QChar('A' + i)) : QString::number(i + 1);
        p.setFont(font);
        // On styles 2 and 3, a faint white copy drawn 0.6 pixel down and to the right, under the
        // ink, makes the name look engraved.
        if (style != 1) {
            p.setPen(QColor(255, 255, 255, 110));
            p.drawText(cell.translated(0.6, 0.6), Qt::AlignCenter, text);
        }
        p.setPen(ink);
        p.drawText(cell, Qt::AlignCenter, text);
    }
    return pixmap;
}

QColor BoardArt::fill(SquareKind kind, int set) {
    return coloursOf(palette(set), kind).fill;
}

} // namespace lettrix
