/*
 * Holds the display size in one global and converts lengths between 100 % and that size.
 */
#include "windows/base/Twips.h"

#include "windows/base/DisplayScale.h"

#include <cmath>

namespace lettrix::twips {
namespace {

int g_scalePercent = display::kNormalScale;

} // namespace

int scalePercent() {
    return g_scalePercent;
}

void setScalePercent(int percent) {
    // Zero or a negative percent falls back to the normal size.
    g_scalePercent = percent > 0 ? percent : display::kNormalScale;
}

int pixels(int normalPixels) {
    return display::scaled(normalPixels, g_scalePercent);
}

double points(double normalPoints) {
    return normalPoints * g_scalePercent / display::kNormalScale;
}

int fromPx(int pixels) {
    const double normal = static_cast<double>(pixels) * display::kNormalScale / g_scalePercent;
    // At 150 %, 30 pixels give 20 pixels at 100 %, so 300 twips.
    return static_cast<int>(std::lround(normal)) * kPerPixel;
}

} // namespace lettrix::twips
