/*
 * Generates repeatable procedural textures as opaque images by running a per-pixel shader over
 * every device pixel. Each shader blends value noise from noise and its octave sum fbm, both built
 * on a seeded coordinate hash, then maps the result onto a ramp between two fixed colours, or
 * scales a base colour. Samples are taken at logical coordinates, so one seed and size give the
 * same pattern at any device pixel ratio, only with more samples.
 */
#include "windows/pictures/Textures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lettrix {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Mixes the seed and both lattice coordinates into 32 bits with multiplies, a rotate and
// xor-shifts; the same three inputs always give the same value, which is what makes every texture
// repeatable.
quint32 hash2(int x, int y, quint32 seed) {
    quint32 h = seed * 0x9E3779B1u;
    h ^= static_cast<quint32>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<quint32>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// Keeps the top 24 bits, which a float holds exactly, and scales them to [0, 1]: 0xFFFFFFFF gives
// 1.0 and any hash below 256 gives 0.
float unit(quint32 h) {
    return static_cast<float>(h >> 8) / 16777215.0f;
}

// Slope is zero at both ends, so neighbouring noise cells join without creases; t = 0.25 gives
// 0.15625.
float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Clamping lets shaders push v past the ends of the ramp; such pixels simply take the dark or
// light colour.
QRgb mix(QColor a, QColor b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return qRgb(static_cast<int>(lerp(a.red(), b.red(), t)), static_cast<int>(lerp(a.green(), b.green(), t)),
                static_cast<int>(lerp(a.blue(), b.blue(), t)));
}

// Fills an opaque image pixel by pixel; `shader` gets the logical position of the
// pixel's centre and returns its colour.
template <typename Shader> QImage shade(QSize logical, qreal dpr, Shader shader) {
    // Device size rounds up: 35 logical pixels at ratio 1.5 give 53 device pixels, so the image
    // never falls short of its logical size.
    const QSize device(static_cast<int>(std::ceil(logical.width() * dpr)),
                       static_cast<int>(std::ceil(logical.height() * dpr)));
    QImage image(device, QImage::Format_RGB32);
    for (int y = 0; y < device.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const float ly = static_cast<float>((y + 0.5) / dpr);
        for (int x = 0; x < device.width(); ++x) {
            line[x] = shader(static_cast<float>((x + 0.5) / dpr), ly);
        }
    }
    image.setDevicePixelRatio(dpr);
    return image;
}

} // namespace

QPixmap Textures::canvas(QSize logical, qreal dpr) {
    QPixmap pixmap(static_cast<int>(std::ceil(logical.width() * dpr)),
                   static_cast<int>(std::ceil(logical.height() * dpr)));
    pixmap.setDevicePixelRatio(dpr);
    // A new pixmap's contents are undefined, so it is cleared to fully transparent before a tile
    // or slot is painted onto it.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

float Textures::noise(float x, float y, quint32 seed) {
    // floor rather than truncation keeps negative coordinates in the cell below: x = -0.5 lies in
    // cell -1 with fraction 0.5.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = smooth(x - fx);
    const float ty = smooth(y - fy);
    // Blends the four corner values by the smoothed fractions, so the result stays between the
    // smallest and largest corner and therefore in [0, 1]; at (2.25, 0.5), tx is 0.15625 and ty is
    // 0.5.
    const float top = lerp(unit(hash2(ix, iy, seed)), unit(hash2(ix + 1, iy, seed)), tx);
    const float bottom = lerp(unit(hash2(ix, iy + 1, seed)), unit(hash2(ix + 1, iy + 1, seed)), tx);
    return lerp(top, bottom, ty);
}

float Textures::fbm(float x, float y, quint32 seed, int octaves) {
    float sum = 0.0f;
    float amplitude = 1.0f;
    float total = 0.0f;
    // Each octave raises the frequency by a factor a little above 2, so its lattice points do not
    // land on the previous octave's, halves its weight, and takes a seed 101 further on.
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * noise(x, y, seed + static_cast<quint32>(i) * 101u);
        total += amplitude;
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the result in [0, 1].
    return sum / total;
}

QImage Textures::stone(QSize logical, qreal dpr, quint32 seed) {
    const QColor dark(0x5f, 0x63, 0x69);
    const QColor light(0xc9, 0xcb, 0xcd);
    return shade(logical, dpr, [&](float x, float y) {
        const float cloud = fbm(x / 8.0f, y / 8.0f, seed, 4);
        const float grain = noise(x * 1.4f, y * 1.4f, seed + 7u);
        float v = 0.5f + (cloud - 0.5f) * 0.55f + (grain - 0.5f) * 0.3f;
        // The speck is constant over cells two thirds of a logical pixel wide; hashes below 0.05
        // darken a cell and above 0.975 lighten it, giving the grains.
        const float speck = unit(hash2(static_cast<int>(x * 1.5f), static_cast<int>(y * 1.5f), seed + 13u));
        if (speck < 0.05f) {
            v -= 0.28f;
        } else if (speck > 0.975f) {
            v += 0.22f;
        }
        return mix(dark, light, v);
    });
}

QImage Textures::wood(QSize logical, qreal dpr, quint32 seed) {
    const QColor dark(0x74, 0x43, 0x1d);
    const QColor light(0xd0, 0x96, 0x57);
    return shade(logical, dpr, [&](float x, float y) {
        const float warp = fbm(x / 22.0f, y / 6.0f, seed, 3);
        const float t = y / 2.6f + warp * 6.0f + std::sin(x / 19.0f) * 0.8f;
        // The phase climbs with y, so the bands run along x; the power 2.2 narrows the peaks, and
        // a high ring value darkens, giving thin dark rings.
        const float ring = std::pow(0.5f + 0.5f * std::sin(t), 2.2f);
        const float fibre = noise(x / 12.0f, y * 2.4f, seed + 3u);
        const float fine = noise(x / 3.0f, y * 4.5f, seed + 5u);
        const float v = 0.75f - 0.42f * ring + (fibre - 0.5f) * 0.3f + (fine - 0.5f) * 0.14f;
        return mix(dark, light, v);
    });
}

QImage Textures::canvasCloth(QSize logical, qreal dpr, quint32 seed) {
    const QColor dark(0xd4, 0xc2, 0x9c);
    const QColor light(0xfc, 0xf5, 0xe4);
    return shade(logical, dpr, [&](float x, float y) {
        const float weave = std::cos(kTwoPi * x / 2.5f) * std::cos(kTwoPi * y / 2.5f);
        const float cloud = fbm(x / 7.0f, y / 7.0f, seed, 3);
        const float slub = noise(x / 5.0f, y * 1.3f, seed + 9u);
        const float v = 0.62f + weave * 0.12f + (cloud - 0.5f) * 0.45f + (slub - 0.5f) * 0.2f;
        return mix(dark, light, v);
    });
}

QImage Textures::brushedMetal(QSize logical, qreal dpr, quint32 seed) {
    const QColor dark(0x6e, 0x76, 0x80);
    const QColor light(0xd2, 0xd7, 0xdc);
    return shade(logical, dpr, [&](float x, float y) {
        const float streak =
            noise(x / 26.0f, y * 1.6f, seed) * 0.6f + noise(x / 8.0f, y * 3.3f, seed + 1u) * 0.4f;
        const float v = 0.55f + (streak - 0.5f) * 0.5f;
        return mix(dark, light, v);
    });
}

QImage Textures::mottled(QColor base, QSize logical, qreal dpr, quint32 seed, float strength) {
    return shade(logical, dpr, [&](float x, float y) {
        const float cloud = fbm(x / 9.0f, y / 9.0f, seed, 4);
        const float grain = noise(x * 1.3f, y * 1.3f, seed + 5u);
        // With strength 0.2, f lies between 0.77 and 1.23, because the two weighted terms together
        // vary by at most ±1.15.
        const float f = 1.0f + strength * ((cloud - 0.5f) * 1.7f + (grain - 0.5f) * 0.6f);
        auto channel = [f](int c) { return std::clamp(static_cast<int>(static_cast<float>(c) * f), 0, 255); };
        return qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
    });
}

} // namespace lettrix
