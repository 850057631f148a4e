#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lettrix::twips {

// Positions and sizes are kept in twips; 15 twips make one logical pixel and
// Qt's high-DPI scaling does the rest.
inline constexpr int kPerPixel = 15;

constexpr int px(int twips) {
    return twips >= 0 ? (twips + kPerPixel / 2) / kPerPixel : -((-twips + kPerPixel / 2) / kPerPixel);
}
constexpr int fromPx(int pixels) {
    return pixels * kPerPixel;
}
inline QPoint point(int left, int top) {
    return {px(left), px(top)};
}
inline QSize size(int width, int height) {
    return {px(width), px(height)};
}
inline QRect rect(int left, int top, int width, int height) {
    return {point(left, top), size(width, height)};
}
// A font size given in points stays in points; colours written 0xBBGGRR become QColor through colour().

} // namespace lettrix::twips
