#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lettrix::twips {

// Positions and sizes are kept in twips; 15 twips make one logical pixel at the
// normal size (100 %), and Qt's high-DPI scaling does the rest. The player may show
// every window larger (125 % to 250 %): a length is then its pixels at 100 %
// multiplied by the size, so the layout keeps its proportions and each length
// converts back to the very twips it came from.
inline constexpr int kPerPixel = 15;

// Pixels at 100 %, rounded to the nearest (halves away from zero).
constexpr int normalPx(int twips) {
    return twips >= 0 ? (twips + kPerPixel / 2) / kPerPixel : -((-twips + kPerPixel / 2) / kPerPixel);
}

// The size the windows are drawn at, in percent; 100 until the program chooses.
int scalePercent();
// Only the display size code calls this, before building windows or while it
// resizes every open window to the new size.
void setScalePercent(int percent);

// A length in pixels at 100 % (an icon side, a margin) at the current size.
int pixels(int normalPixels);
// A font size in points at 100 % at the current size.
double points(double normalPoints);

inline int px(int twips) {
    return pixels(normalPx(twips));
}
// The twips of a position in pixels at the current size (a mouse position, a
// dragged tile): the twips of the nearest pixel at 100 %.
int fromPx(int pixels);

inline QPoint point(int left, int top) {
    return {px(left), px(top)};
}
inline QSize size(int width, int height) {
    return {px(width), px(height)};
}
inline QRect rect(int left, int top, int width, int height) {
    return {point(left, top), size(width, height)};
}
// Colours written 0xBBGGRR become QColor through colour().

} // namespace lettrix::twips
