#pragma once

#include <QColor>
#include <cstdint>

namespace lettrix {

// Colours of the game are written 0xBBGGRR (blue in the high byte).
inline QColor bgr(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

} // namespace lettrix
