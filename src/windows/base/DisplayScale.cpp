/*
 * Picks and steps the window size among the percentages of kScaleSteps. firstScale and
 * fittingScale both rely on fits, which scales the 100 % size and compares it, plus the margin,
 * with the available area. nextScale and previousScale use binary searches, so kScaleSteps must be
 * sorted ascending.
 */
#include "windows/base/DisplayScale.h"

#include <algorithm>

namespace lettrix::display {

bool isScaleStep(int percent) {
    return std::find(kScaleSteps.begin(), kScaleSteps.end(), percent) != kScaleSteps.end();
}

int scaled(int length, int percent) {
    // long long keeps length × percent and the later margin sums from overflowing int. At 125 %,
    // 333 gives 41625, and (41625 + 50) / 100 = 416; -333 gives -416.
    const long long product = static_cast<long long>(length) * percent;
    const long long rounded = product >= 0 ? (product + 50) / 100 : -((-product + 50) / 100);
    return static_cast<int>(rounded);
}

Size scaled(Size size, int percent) {
    return {scaled(size.width, percent), scaled(size.height, percent)};
}

bool fits(Size window100, int percent, Size available, int margin) {
    const Size window = scaled(window100, percent);
    return static_cast<long long>(window.width) + margin <= available.width &&
           static_cast<long long>(window.height) + margin <= available.height;
}

int firstScale(Size window100, Size available, int margin) {
    // Walks from the largest step down, so the first one that fits is the largest.
    for (auto step = kScaleSteps.rbegin(); step != kScaleSteps.rend(); ++step) {
        if (fits(window100, *step, available, margin)) {
            return *step;
        }
    }
    return kNormalScale;
}

int fittingScale(int remembered, Size window100, Size available, int margin) {
    if (isScaleStep(remembered) && fits(window100, remembered, available, margin)) {
        return remembered;
    }
    return firstScale(window100, available, margin);
}

int nextScale(int percent) {
    // upper_bound finds the first step above percent; with steps 125, 150, 175, both 150 and 160
    // give 175. Past the last step it stays at the last.
    const auto step = std::upper_bound(kScaleSteps.begin(), kScaleSteps.end(), percent);
    return step == kScaleSteps.end() ? kScaleSteps.back() : *step;
}

int previousScale(int percent) {
    // lower_bound finds the first step not below percent, and the one before it is the largest
    // below; with steps 125, 150, 175, 150 gives 125 and 160 gives 150. At or under the first step
    // it stays at the first.
    const auto step = std::lower_bound(kScaleSteps.begin(), kScaleSteps.end(), percent);
    return step == kScaleSteps.begin() ? kScaleSteps.front() : *std::prev(step);
}

} // namespace lettrix::display
