#pragma once

#include "engine/records/Settings.h"

#include <array>

namespace lettrix::display {

// The game window and every window placed from it are drawn at one size, in
// percent of their own: 100, 125, 150, 175, 200 or 250.
inline constexpr const std::array<int, 6>& kScaleSteps = kDisplayScaleSteps;
// The size the windows were designed at (Ctrl + 0).
inline constexpr int kNormalScale = 100;

// A width and a height in pixels.
struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// One of the steps above.
bool isScaleStep(int percent);

// A length at a size, rounded to the nearest pixel (halves away from zero, so a
// negative offset scales like its positive twin).
int scaled(int length, int percent);
Size scaled(Size size, int percent);

// Whether a window of size window100 at 100 % still fits in the available area at
// that size, margin pixels added to its width and to its height.
bool fits(Size window100, int percent, Size available, int margin);

// The size of the first start: the largest step at which the window plus the
// margin fits in the available area; 100 when none fits (a small screen).
int firstScale(Size window100, Size available, int margin);

// The size of a later start: the size the player chose when it is a step and still
// fits; else (a smaller screen since, a damaged or unset value) the first start's.
int fittingScale(int remembered, Size window100, Size available, int margin);

// Ctrl + plus and Ctrl + minus: the next step up or down, staying at 250 or 100 at
// the ends. A size between steps goes to the nearest step in that direction.
int nextScale(int percent);
int previousScale(int percent);

} // namespace lettrix::display
