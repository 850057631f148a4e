#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace lettrix {

// Procedural surfaces for the pictures of the board, the tiles and the racks.
// Every texture comes from a hashed value noise with a fixed seed, so the same
// picture looks the same on every run; the noise is sampled in logical pixels,
// so a high-DPI picture shows the same pattern, only finer.
class Textures {
public:
    // A transparent pixmap of `logical` size for the given device pixel ratio.
    static QPixmap canvas(QSize logical, qreal dpr);

    // Smooth value noise in [0, 1] and its fractal sum (octaves halve in size).
    static float noise(float x, float y, quint32 seed);
    static float fbm(float x, float y, quint32 seed, int octaves);

    // Grey granite with dark and light grains.
    static QImage stone(QSize logical, qreal dpr, quint32 seed);
    // Planks of warm wood whose grain runs along the x axis.
    static QImage wood(QSize logical, qreal dpr, quint32 seed);
    // A light woven cloth.
    static QImage canvasCloth(QSize logical, qreal dpr, quint32 seed);
    // Brushed steel: fine streaks along the x axis, mid grey.
    static QImage brushedMetal(QSize logical, qreal dpr, quint32 seed);
    // `base` mottled like felt or handmade paper; `strength` about 0.05 .. 0.3.
    static QImage mottled(QColor base, QSize logical, qreal dpr, quint32 seed, float strength);
};

} // namespace lettrix
