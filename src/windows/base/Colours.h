#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lettrix {

// Colours of the game are written 0xBBGGRR (blue in the high byte).
inline QColor bgr(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

// How far apart two colours stand for the eye: from 1 (the same) to 21 (black on
// white), by their relative luminance (sRGB). Text wants at least 4.5 against its
// background, a frame or a large letter at least 3.
inline double contrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace lettrix
