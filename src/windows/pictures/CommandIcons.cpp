#include "windows/pictures/CommandIcons.h"

#include <QFont>
#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>

namespace lettrix {
namespace {

// Every picture is drawn on a 22 x 22 grid, the size the buttons show it at: straight edges
// fall on whole pixels and one-unit outlines on half pixels, so the 22 and 44 pixel versions are
// sharp; the 32 and 64 pixel versions are the same drawing scaled.
constexpr qreal kGrid = 22.0;

QColor rgb(unsigned value) {
    return QColor::fromRgb(QRgb(0xff000000u | value));
}

QLinearGradient vertical(qreal top, qreal bottom, const QColor& upper, const QColor& lower) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0.0, upper);
    gradient.setColorAt(1.0, lower);
    return gradient;
}

QLinearGradient diagonal(const QRectF& rect, const QColor& from, const QColor& to) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    gradient.setColorAt(0.0, from);
    gradient.setColorAt(1.0, to);
    return gradient;
}

QPen edgePen(const QColor& color, qreal width = 1.0) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void fillAndEdge(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& edge,
                 qreal width = 1.0) {
    p.setPen(edgePen(edge, width));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath roundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath rectPath(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Text as a path fitted into `box` and centred there. The outline is taken at a large size and
// scaled down, so the small sizes keep the true shapes of the letters.
QPainterPath textPath(const QString& text, const QRectF& box, bool serif = false) {
    QFont font;
    if (serif) {
        font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
        font.setStyleHint(QFont::Serif);
    } else {
        font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
        font.setStyleHint(QFont::SansSerif);
    }
    font.setBold(true);
    font.setPixelSize(200);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty()) {
        return path;
    }
    const qreal scale = qMin(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform transform;
    transform.translate(box.center().x(), box.center().y());
    transform.scale(scale, scale);
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform.map(path);
}

// A letter tile in the colours of the game's own tiles.
void paintTile(QPainter& p, const QRectF& rect, const QString& letter, const QColor& ink = rgb(0x4a2a10)) {
    const QPainterPath body = roundedRect(rect, 1.6);
    QLinearGradient face = diagonal(rect, rgb(0xfff1da), rgb(0xf0ac5e));
    face.setColorAt(0.5, rgb(0xfcd39a));
    fillAndEdge(p, body, face, rgb(0x9a5e26));
    p.setPen(edgePen(QColor(255, 255, 255, 150), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(rect.left() + 1.4, rect.top() + 0.9), QPointF(rect.right() - 1.4, rect.top() + 0.9));
    // Capitals all as tall as one another; only a wide letter (W, M) is narrowed to fit.
    const qreal side = qMin(rect.width(), rect.height());
    const QRectF letterBox(rect.center().x() - side * 0.39, rect.center().y() - side * 0.32, side * 0.78,
                           side * 0.64);
    p.fillPath(textPath(letter, letterBox), ink);
}

// A reading glass: light blue lens in a steel ring, dark handle towards the bottom right.
void paintMagnifier(QPainter& p, const QPointF& centre, qreal radius) {
    const QPointF along(M_SQRT1_2, M_SQRT1_2);
    const QPointF from = centre + along * (radius + 0.4);
    const QPointF to = centre + along * (radius + 4.6);
    p.setPen(QPen(rgb(0x3a2616), 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(rgb(0x9b6a43), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from + QPointF(0.1, -0.5), to + QPointF(-0.3, -0.7));

    QRadialGradient glass(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.6);
    glass.setColorAt(0.0, QColor(255, 255, 255, 235));
    glass.setColorAt(0.5, QColor(0xcf, 0xe9, 0xfb, 215));
    glass.setColorAt(1.0, QColor(0x7d, 0xb9, 0xe8, 215));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(centre, radius, radius);

    const QRectF ringBox(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(diagonal(ringBox, rgb(0xdfe6ec), rgb(0x55626e))), 1.7));
    p.drawEllipse(centre, radius, radius);
    p.setPen(edgePen(rgb(0x2f3a45), 0.7));
    p.drawEllipse(centre, radius + 1.0, radius + 1.0);
    p.setPen(QPen(QColor(255, 255, 255, 220), 0.9, Qt::SolidLine, Qt::RoundCap));
    const QRectF glint = ringBox.adjusted(1.9, 1.9, -1.9, -1.9);
    p.drawArc(glint, 100 * 16, 60 * 16);
}

// "Tous les mots possibles": the reading glass passing over letter tiles.
void paintAllWords(QPainter& p) {
    paintTile(p, QRectF(0.5, 1.5, 9, 9), QStringLiteral("M"));
    paintTile(p, QRectF(10.5, 1.5, 9, 9), QStringLiteral("O"));
    paintMagnifier(p, QPointF(9.0, 14.0), 4.0);
}

// "Dictionnaire": a closed red book with gilt bands and a ribbon.
void paintDictionary(QPainter& p) {
    // The page block shows below and to the right of the front cover.
    const QPainterPath back = roundedRect(QRectF(4.5, 3.5, 14, 17), 1.2);
    fillAndEdge(p, back, rgb(0x7d1d1d), rgb(0x4e0f0f));
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(14.5, 19.0, rgb(0xfffaf0), rgb(0xe4d8bf)));
    p.drawRect(QRectF(5.0, 4.0, 13.0, 15.0));
    p.setPen(edgePen(rgb(0xc8b896), 0.5));
    for (qreal y : {17.0, 18.2}) {
        p.drawLine(QPointF(6.5, y), QPointF(17.5, y));
    }
    // Front cover with the spine on its left.
    const QRectF cover(3.5, 1.5, 13, 15.5);
    fillAndEdge(p, roundedRect(cover, 1.2), diagonal(cover, rgb(0xe0524a), rgb(0x9e2323)), rgb(0x5e1212));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 0, 0, 70));
    p.drawRect(QRectF(4.0, 2.0, 2.0, 14.5));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRect(QRectF(6.0, 2.0, 0.7, 14.5));
    // Gilt bands and title plate.
    const QColor gold = rgb(0xf4cf5a);
    p.setPen(edgePen(gold, 0.9));
    p.drawLine(QPointF(7.5, 3.5), QPointF(15.0, 3.5));
    p.drawLine(QPointF(7.5, 15.0), QPointF(15.0, 15.0));
    fillAndEdge(p, roundedRect(QRectF(8.0, 6.5, 6.5, 4.5), 0.8),
                vertical(6.5, 11, rgb(0xfff0b0), rgb(0xd9a520)), rgb(0x8a5a00), 0.7);
    p.setPen(edgePen(rgb(0x8a5a00), 0.7));
    p.drawLine(QPointF(9.6, 8.75), QPointF(12.9, 8.75));
    // Ribbon marker.
    fillAndEdge(p, polygon({{12.0, 17.0}, {14.5, 17.0}, {14.5, 21.2}, {13.25, 20.2}, {12.0, 21.2}}),
                vertical(17, 21, rgb(0x3f7fd6), rgb(0x1f4f9a)), rgb(0x173a72), 0.6);
}

// "Utilitaire de recherche de mots": a pattern with wildcards under the reading glass.
void paintWordSearch(QPainter& p) {
    const QRectF card(0.5, 0.5, 21, 11);
    fillAndEdge(p, roundedRect(card, 1.6), vertical(card.top(), card.bottom(), rgb(0xffffff), rgb(0xdde6ef)),
                rgb(0x5a6d80));
    p.fillPath(textPath(QStringLiteral("A"), QRectF(2.0, 2.2, 6.0, 7.6)), rgb(0x1d3f78));
    p.fillPath(textPath(QStringLiteral("?"), QRectF(8.7, 2.2, 4.6, 7.6)), rgb(0xc62828));
    // The star is drawn as three strokes so that it stays a star at the smallest size.
    const QPointF star(16.5, 5.5);
    p.setPen(QPen(rgb(0xc62828), 1.2, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 3; ++i) {
        const qreal angle = M_PI_2 + i * M_PI / 3;
        const QPointF arm(3.2 * qCos(angle), 3.2 * qSin(angle));
        p.drawLine(star - arm, star + arm);
    }
    paintMagnifier(p, QPointF(11.5, 14.5), 3.6);
}

// Les "dures" du motrelle: the hard letters on their tiles.
void paintHardLetters(QPainter& p) {
    const QColor ink = rgb(0x8c1a10);
    paintTile(p, QRectF(1.5, 1.5, 9, 9), QStringLiteral("K"), ink);
    paintTile(p, QRectF(11.5, 1.5, 9, 9), QStringLiteral("W"), ink);
    paintTile(p, QRectF(1.5, 11.5, 9, 9), QStringLiteral("X"), ink);
    paintTile(p, QRectF(11.5, 11.5, 9, 9), QStringLiteral("Z"), ink);
}

// "Ouvrir une partie enregistrée": an open folder with a sheet inside.
void paintOpen(QPainter& p) {
    const QPainterPath back =
        polygon({{1.5, 18.5}, {1.5, 4.0}, {2.5, 3.0}, {7.5, 3.0}, {9.0, 5.0}, {17.5, 5.0}, {17.5, 18.5}});
    fillAndEdge(p, back, vertical(3, 18, rgb(0xe8a623), rgb(0xb8730b)), rgb(0x7a4a06));
    const QRectF sheet(4.5, 6.5, 12, 9);
    p.setPen(edgePen(rgb(0x9aa4ad), 0.8));
    p.setBrush(rgb(0xffffff));
    p.drawRect(sheet);
    p.setPen(edgePen(rgb(0xb7c2cc), 0.6));
    for (qreal y : {8.5, 10.5}) {
        p.drawLine(QPointF(6.5, y), QPointF(14.5, y));
    }
    const QPainterPath front = polygon({{1.5, 18.5}, {4.5, 9.5}, {21.0, 9.5}, {17.5, 18.5}});
    fillAndEdge(p, front, vertical(9.5, 18.5, rgb(0xffe08a), rgb(0xf2b233)), rgb(0x7a4a06));
    p.setPen(edgePen(QColor(255, 255, 255, 170), 0.6));
    p.drawLine(QPointF(5.3, 10.5), QPointF(19.6, 10.5));
}

// "Enregistrer une partie": a diskette.
void paintSave(QPainter& p) {
    QPainterPath body;
    body.moveTo(3.5, 2.5);
    body.lineTo(16.5, 2.5);
    body.lineTo(19.5, 5.5);
    body.lineTo(19.5, 18.5);
    body.quadTo(19.5, 19.5, 18.5, 19.5);
    body.lineTo(3.5, 19.5);
    body.quadTo(2.5, 19.5, 2.5, 18.5);
    body.lineTo(2.5, 3.5);
    body.quadTo(2.5, 2.5, 3.5, 2.5);
    body.closeSubpath();
    fillAndEdge(p, body, diagonal(QRectF(2, 2, 18, 18), rgb(0x5b8fe0), rgb(0x1d4c9e)), rgb(0x12336e));
    // Metal shutter with its window.
    fillAndEdge(p, roundedRect(QRectF(6.5, 2.5, 9, 6), 0.6), vertical(2.5, 8.5, rgb(0xf3f5f7), rgb(0xaab3bc)),
                rgb(0x5d6670));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x3b434c));
    p.drawRect(QRectF(12, 3.5, 2, 4));
    // Label.
    fillAndEdge(p, roundedRect(QRectF(5.5, 11.5, 11, 8), 0.8),
                vertical(11.5, 19.5, rgb(0xffffff), rgb(0xe3e8ee)), rgb(0x9aa6b2), 0.8);
    p.setPen(edgePen(rgb(0x7fa2d6), 0.7));
    for (qreal y : {14.0, 16.5}) {
        p.drawLine(QPointF(7.5, y), QPointF(14.5, y));
    }
}

// A sheet of paper with its top-right corner folded.
void paintPage(QPainter& p, const QRectF& rect, int lines) {
    const qreal fold = 4.0;
    const QPainterPath sheet = polygon({rect.topLeft(),
                                        {rect.right() - fold, rect.top()},
                                        {rect.right(), rect.top() + fold},
                                        rect.bottomRight(),
                                        rect.bottomLeft()});
    fillAndEdge(p, sheet, diagonal(rect, rgb(0xffffff), rgb(0xdfe5eb)), rgb(0x6c7a88));
    const QPainterPath corner = polygon({{rect.right() - fold, rect.top()},
                                         {rect.right() - fold, rect.top() + fold},
                                         {rect.right(), rect.top() + fold}});
    fillAndEdge(p, corner, rgb(0xc9d2db), rgb(0x6c7a88));
    p.setPen(edgePen(rgb(0xa9b5c1), 0.8));
    for (int i = 0; i < lines; ++i) {
        const qreal y = rect.top() + fold + 2.0 + i * 2.2;
        p.drawLine(QPointF(rect.left() + 2.0, y), QPointF(rect.right() - 2.0, y));
    }
}

// "Supprimer une partie enregistrée": a page struck out by a red cross.
void paintDelete(QPainter& p) {
    paintPage(p, QRectF(2.5, 1.5, 12, 17), 5);
    const QPointF centre(15.5, 15.5);
    QRadialGradient red(centre - QPointF(2, 2), 7.5);
    red.setColorAt(0.0, rgb(0xff7a6e));
    red.setColorAt(1.0, rgb(0xc0261b));
    p.setPen(edgePen(rgb(0x7e120b)));
    p.setBrush(red);
    p.drawEllipse(centre, 5.5, 5.5);
    p.setPen(QPen(rgb(0xffffff), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(-2.3, -2.3), centre + QPointF(2.3, 2.3));
    p.drawLine(centre + QPointF(-2.3, 2.3), centre + QPointF(2.3, -2.3));
}

// A round glossy badge: a coloured disc with a light shine along its top.
void paintDisc(QPainter& p, const QColor& light, const QColor& dark, const QColor& edge) {
    const QPointF centre(11, 11);
    QRadialGradient fill(QPointF(8, 6.5), 14);
    fill.setColorAt(0.0, light);
    fill.setColorAt(1.0, dark);
    p.setPen(edgePen(edge));
    p.setBrush(fill);
    p.drawEllipse(centre, 9.5, 9.5);
    QLinearGradient shine(0, 2, 0, 10);
    shine.setColorAt(0.0, QColor(255, 255, 255, 150));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QRectF(4.5, 2.3, 13, 8));
}

// "Aide du programme": a question mark.
void paintHelp(QPainter& p) {
    paintDisc(p, rgb(0x6fb2ff), rgb(0x1552b0), rgb(0x0d3a80));
    const QPainterPath mark = textPath(QStringLiteral("?"), QRectF(7.0, 4.5, 8.0, 13.0));
    p.fillPath(mark.translated(0.4, 0.5), QColor(0, 20, 60, 90));
    p.fillPath(mark, rgb(0xffffff));
}

// "A propos de Motrellographe": the letter i of information.
void paintAbout(QPainter& p) {
    paintDisc(p, rgb(0x7fd98a), rgb(0x1f8a3a), rgb(0x135a25));
    QPainterPath letter;
    letter.addEllipse(QPointF(11, 6.2), 1.6, 1.6);
    letter.addPolygon(
        QPolygonF({QPointF(8.5, 9.0), QPointF(12.3, 9.0), QPointF(12.3, 15.5), QPointF(13.5, 15.5),
                   QPointF(13.5, 17.0), QPointF(8.5, 17.0), QPointF(8.5, 15.5), QPointF(9.7, 15.5),
                   QPointF(9.7, 10.5), QPointF(8.5, 10.5), QPointF(8.5, 9.0)}));
    p.fillPath(letter.translated(0.4, 0.5), QColor(0, 50, 10, 90));
    p.fillPath(letter, rgb(0xffffff));
}

// "Imprimer la grille": a printer with a sheet going in and one coming out.
void paintPrint(QPainter& p) {
    fillAndEdge(p, rectPath(QRectF(5.5, 1.5, 11, 8)), rgb(0xffffff), rgb(0x7d8893));
    const QRectF body(1.5, 7.5, 19, 9);
    fillAndEdge(p, roundedRect(body, 2.0), vertical(body.top(), body.bottom(), rgb(0xe9edf1), rgb(0x8e9aa6)),
                rgb(0x47525d));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x2f3740));
    p.drawRoundedRect(QRectF(4.0, 12.5, 14.0, 1.6), 0.6, 0.6);
    QRadialGradient lamp(QPointF(17, 9.8), 1.4);
    lamp.setColorAt(0.0, rgb(0xc8ffb0));
    lamp.setColorAt(1.0, rgb(0x2fae27));
    p.setBrush(lamp);
    p.drawEllipse(QPointF(17.0, 10.0), 1.1, 1.1);
    const QRectF sheet(5.5, 13.5, 11, 7);
    fillAndEdge(p, rectPath(sheet), vertical(sheet.top(), sheet.bottom(), rgb(0xf2f4f6), rgb(0xffffff)),
                rgb(0x7d8893));
    p.setPen(edgePen(rgb(0x5b8fe0), 0.8));
    p.drawLine(QPointF(7.5, 16.5), QPointF(14.5, 16.5));
    p.setPen(edgePen(rgb(0xa9b5c1), 0.8));
    p.drawLine(QPointF(7.5, 18.5), QPointF(12.5, 18.5));
}

// "Meilleurs scores": a golden cup on a dark plinth.
void paintBestScores(QPainter& p) {
    const QColor rim = rgb(0x8a5a00);
    // Handles behind the bowl.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rim, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(2.0, 3.5, 6.0, 6.5), 90 * 16, 180 * 16);
    p.drawArc(QRectF(14.0, 3.5, 6.0, 6.5), 90 * 16, -180 * 16);
    p.setPen(QPen(rgb(0xf7cd3c), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(2.0, 3.5, 6.0, 6.5), 90 * 16, 180 * 16);
    p.drawArc(QRectF(14.0, 3.5, 6.0, 6.5), 90 * 16, -180 * 16);

    QLinearGradient gold(4.5, 0, 17.5, 0);
    gold.setColorAt(0.0, rgb(0xd99a12));
    gold.setColorAt(0.3, rgb(0xfff2a8));
    gold.setColorAt(0.6, rgb(0xf5c431));
    gold.setColorAt(1.0, rgb(0xb57906));
    QPainterPath bowl;
    bowl.moveTo(4.5, 2.5);
    bowl.lineTo(17.5, 2.5);
    bowl.cubicTo(17.5, 9.5, 15.0, 12.5, 12.0, 13.0);
    bowl.lineTo(12.0, 15.5);
    bowl.lineTo(10.0, 15.5);
    bowl.lineTo(10.0, 13.0);
    bowl.cubicTo(7.0, 12.5, 4.5, 9.5, 4.5, 2.5);
    bowl.closeSubpath();
    fillAndEdge(p, bowl, gold, rim);
    // A star on the bowl.
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -M_PI_2 + i * M_PI / 5;
        const qreal r = i % 2 == 0 ? 2.6 : 1.1;
        const QPointF point(11 + r * qCos(angle), 7.0 + r * qSin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    p.fillPath(star, rgb(0xffffff));
    // Step and plinth.
    fillAndEdge(p, roundedRect(QRectF(7.5, 15.5, 7, 2), 0.5), gold, rim);
    const QRectF plinth(5.5, 17.5, 11, 3);
    fillAndEdge(p, roundedRect(plinth, 0.8),
                vertical(plinth.top(), plinth.bottom(), rgb(0x8a5a3c), rgb(0x4a2c18)), rgb(0x2e1a0c));
}

// "Options du programme": a cog wheel.
void paintOptions(QPainter& p) {
    const QPointF centre(11, 11);
    const int teeth = 8;
    const qreal outer = 9.6;
    const qreal inner = 7.2;
    QPainterPath wheel;
    for (int i = 0; i < teeth; ++i) {
        const qreal base = i * 2 * M_PI / teeth;
        const qreal half = M_PI / teeth;
        const QList<QPair<qreal, qreal>> corners = {{base - half * 0.95, inner},
                                                    {base - half * 0.5, outer},
                                                    {base + half * 0.5, outer},
                                                    {base + half * 0.95, inner}};
        for (const auto& [angle, radius] : corners) {
            const QPointF point = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
            wheel.elementCount() == 0 ? wheel.moveTo(point) : wheel.lineTo(point);
        }
    }
    wheel.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, 3.0, 3.0);
    fillAndEdge(p, wheel.subtracted(hole), diagonal(QRectF(1, 1, 20, 20), rgb(0xc9d6e3), rgb(0x4f6478)),
                rgb(0x2b3b4c));
    p.setPen(edgePen(QColor(255, 255, 255, 120), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 5.4, 5.4);
}

// "Quitter le programme": an open door and an arrow on its way out.
void paintQuit(QPainter& p) {
    const QRectF frame(2.5, 1.5, 11, 19);
    fillAndEdge(p, rectPath(frame), vertical(frame.top(), frame.bottom(), rgb(0x2a3440), rgb(0x56657a)),
                rgb(0x1b2129));
    const QPainterPath leaf = polygon({{2.5, 1.5}, {8.5, 3.5}, {8.5, 21.0}, {2.5, 20.5}});
    fillAndEdge(p, leaf, diagonal(QRectF(2, 2, 7, 19), rgb(0xd39a5d), rgb(0x8a5324)), rgb(0x4f2c0f));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xf2d36b));
    p.drawEllipse(QPointF(7.2, 12.0), 0.8, 0.8);
    const QPainterPath arrow = polygon(
        {{9.5, 9.5}, {14.5, 9.5}, {14.5, 6.5}, {20.5, 11.5}, {14.5, 16.5}, {14.5, 13.5}, {9.5, 13.5}});
    fillAndEdge(p, arrow, vertical(6.5, 16.5, rgb(0x8fe07a), rgb(0x2b9a2b)), rgb(0x1b5e1b));
}

// "Meilleurs placements": a letter tile standing on the top step of a podium.
void paintTopPlacements(QPainter& p) {
    const QColor edge = rgb(0x1f2f4a);
    const QRectF second(0.5, 13.5, 7, 7);
    const QRectF first(7.5, 10.5, 7, 10);
    const QRectF third(14.5, 15.5, 7, 5);
    fillAndEdge(p, rectPath(second), vertical(second.top(), second.bottom(), rgb(0x9fb3c8), rgb(0x4f6580)),
                edge);
    fillAndEdge(p, rectPath(third), vertical(third.top(), third.bottom(), rgb(0xd08a4e), rgb(0x8a4f1f)),
                edge);
    fillAndEdge(p, rectPath(first), vertical(first.top(), first.bottom(), rgb(0xffd84a), rgb(0xc08a08)),
                edge);
    p.fillPath(textPath(QStringLiteral("1"), QRectF(9.3, 13.0, 3.4, 5.5)), rgb(0x6a4300));
    paintTile(p, QRectF(6.5, 0.5, 9, 9), QStringLiteral("A"));
}

// "Annuler le coup": a tile with a curved arrow going back over it.
void paintUndo(QPainter& p) {
    paintTile(p, QRectF(9.5, 9.5, 11, 11), QStringLiteral("A"));
    QPainterPath arc;
    arc.moveTo(17.0, 8.5);
    arc.cubicTo(16.0, 2.0, 7.0, 1.0, 4.2, 8.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgb(0x0d3a80), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    p.setPen(QPen(rgb(0x6fb2ff), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    fillAndEdge(p, polygon({QPointF(0.8, 5.5), QPointF(8.2, 6.8), QPointF(3.4, 12.6)}), rgb(0x6fb2ff),
                rgb(0x0d3a80));
}

// "Indice": a lit bulb.
void paintHint(QPainter& p) {
    QRadialGradient glass(QPointF(9.5, 7.0), 8.0);
    glass.setColorAt(0.0, rgb(0xfffbe0));
    glass.setColorAt(0.6, rgb(0xffe066));
    glass.setColorAt(1.0, rgb(0xe0a800));
    QPainterPath bulb;
    bulb.addEllipse(QPointF(11.0, 8.0), 6.8, 6.8);
    bulb.addRect(QRectF(8.0, 12.0, 6.0, 4.0));
    fillAndEdge(p, bulb.simplified(), glass, rgb(0x8a6200));
    const QRectF base(7.8, 15.8, 6.4, 4.4);
    fillAndEdge(p, roundedRect(base, 1.0), vertical(base.top(), base.bottom(), rgb(0xd8dde3), rgb(0x6d7782)),
                rgb(0x3d444c));
    p.setPen(QPen(rgb(0x3d444c), 0.7));
    p.drawLine(QPointF(8.2, 17.3), QPointF(13.8, 17.3));
    p.drawLine(QPointF(8.2, 18.7), QPointF(13.8, 18.7));
    p.setPen(QPen(rgb(0xb07a00), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.6, 12.4), QPointF(10.6, 8.6));
    p.drawLine(QPointF(12.4, 12.4), QPointF(11.4, 8.6));
}

// "Lettres non vues": the bag, with the question of what is in it.
void paintUnseen(QPainter& p) {
    const QPainterPath bag = polygon({QPointF(6.5, 5.5), QPointF(15.5, 5.5), QPointF(20.5, 14.0),
                                      QPointF(19.0, 20.5), QPointF(3.0, 20.5), QPointF(1.5, 14.0)});
    fillAndEdge(p, roundedRect(QRectF(7.0, 1.5, 8.0, 4.5), 1.5), rgb(0x8a5a2b), rgb(0x4a2a10));
    fillAndEdge(p, bag, vertical(5.5, 20.5, rgb(0xc98b4b), rgb(0x7a4a1c)), rgb(0x4a2a10));
    const QPainterPath mark = textPath(QStringLiteral("?"), QRectF(7.5, 8.5, 7.0, 10.0));
    p.fillPath(mark, rgb(0xfff1da));
}

using Painter = void (*)(QPainter&);

struct IconEntry {
    const char* name;
    Painter paint;
};

// In the order of the game window's groups: Utilitaires, Parties, Aide-Impression, Programme.
constexpr IconEntry kIcons[] = {
    {"CmdCherche", paintAllWords},
    {"CmdDico", paintDictionary},
    {"CmdUtilit", paintWordSearch},
    {"CmdDures", paintHardLetters},
    {"CmdTop", paintTopPlacements},
    {"CmdOuvre", paintOpen},
    {"CmdEnreg", paintSave},
    {"CmdSupp", paintDelete},
    {"CmdAide", paintHelp},
    {"CmdAp", paintAbout},
    {"CmdPrint", paintPrint},
    {"CmdMeilleur", paintBestScores},
    {"CmdOp", paintOptions},
    {"CmdQuitte", paintQuit},
    // The player's aids, in the row of the best placements.
    {"CmdAnnulerCoup", paintUndo},
    {"CmdIndice", paintHint},
    {"CmdNonVues", paintUnseen},
};

// The drawing on a transparent square of `side` pixels, lifted off the button by a soft shadow.
QImage render(Painter paint, int side) {
    QImage art(side, side, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    {
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(side / kGrid, side / kGrid);
        paint(p);
    }
    QImage shadow = art;
    {
        QPainter p(&shadow);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), QColor(0, 0, 0, 70));
    }
    QImage result(side, side, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter p(&result);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal unit = side / kGrid;
    p.drawImage(QPointF(0.4 * unit, 0.7 * unit), shadow);
    p.drawImage(QPointF(0, 0), art);
    return result;
}

// An icon drawn afresh at whatever size the button shows it (a larger display size,
// a double-density screen), so it is never a stretched bitmap.
class PaintedIcon : public QIconEngine {
public:
    explicit PaintedIcon(Painter paint) : m_paint(paint) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // size is in device pixels already: scale only tells the pixmap's pixel ratio.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0) {
            return {};
        }
        QImage image = render(m_paint, side);
        if (mode == QIcon::Disabled) {
            // Greyed and faded, as Qt shows the picture of a disabled button.
            for (int y = 0; y < image.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    const int alpha = qAlpha(line[x]) / 2;
                    const int grey = qGray(line[x]) / 2;
                    line[x] = qRgba(grey, grey, grey, alpha);
                }
            }
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(22, 22), QSize(32, 32), QSize(44, 44), QSize(64, 64)};
    }
    QIconEngine* clone() const override { return new PaintedIcon(m_paint); }
    QString key() const override { return QStringLiteral("lettrix-painted"); }

private:
    Painter m_paint;
};

} // namespace

QIcon commandIcon(const QString& buttonName) {
    for (const IconEntry& entry : kIcons) {
        if (buttonName == QLatin1String(entry.name)) {
            return QIcon(new PaintedIcon(entry.paint));
        }
    }
    return {};
}

QStringList commandIconNames() {
    QStringList names;
    for (const IconEntry& entry : kIcons) {
        names << QLatin1String(entry.name);
    }
    return names;
}

} // namespace lettrix
