// The size the game window is drawn at: the first start picks the largest that
// fits the screen, a remembered size is kept while it fits, Ctrl + plus and minus
// walk the steps.
#include "windows/base/DisplayScale.h"

#include <gtest/gtest.h>

namespace lettrix::display {
namespace {

constexpr Size kGameWindow{787, 570};
// A window frame and title bar, and a little room around them.
constexpr int kMargin = 48;

TEST(DisplayScale, LengthsRoundToTheNearestPixel) {
    struct Case {
        int length;
        int percent;
        int expected;
    };
    const Case cases[] = {
        {787, 100, 787},  {787, 125, 984},   {787, 150, 1181}, {787, 175, 1377},
        {787, 200, 1574}, {787, 250, 1968},  {570, 125, 713},  {570, 175, 998},
        {570, 250, 1425}, {34, 125, 43},     {1, 150, 2},      {1, 125, 1},
        {0, 250, 0},      {-120, 125, -150}, {-1, 150, -2},    {-34, 175, -60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scaled(c.length, c.percent), c.expected) << c.length << " at " << c.percent;
    }
    EXPECT_EQ(scaled(kGameWindow, 175), (Size{1377, 998}));
}

struct Screen {
    const char* name;
    Size available;
    int first; // the first start's size for the game window
};

const Screen kScreens[] = {
    {"800x600", {800, 600}, 100},     // not even 100 % fits: 100 all the same
    {"1024x768", {1024, 768}, 100},   // 125 % is 1032 wide with the margin
    {"1280x1024", {1280, 1024}, 150}, // 175 % is 1377 wide
    {"1366x768", {1366, 768}, 125},   // 713 + 48 = 761 high fits, 150 % does not
    {"1366x728", {1366, 728}, 100},   // the same screen less a 40-pixel panel
    {"1920x1080", {1920, 1080}, 175}, // 998 + 48 = 1046 high
    {"1920x1040", {1920, 1040}, 150}, // less a panel: 175 % no longer fits
    {"2560x1440", {2560, 1440}, 200}, // 250 % is 1425 + 48 high
    {"3840x2160", {3840, 2160}, 250}, // the largest step
};

class OnScreen : public ::testing::TestWithParam<Screen> {};

TEST_P(OnScreen, TheFirstStartPicksTheLargestSizeThatFits) {
    const Screen& screen = GetParam();
    const int first = firstScale(kGameWindow, screen.available, kMargin);
    EXPECT_EQ(first, screen.first);
    EXPECT_TRUE(first == kNormalScale || fits(kGameWindow, first, screen.available, kMargin));
    if (first != kScaleSteps.back()) {
        EXPECT_FALSE(fits(kGameWindow, nextScale(first), screen.available, kMargin));
    }
}

TEST_P(OnScreen, ARememberedSizeIsKeptWhileItFits) {
    const Screen& screen = GetParam();
    for (const int remembered : kScaleSteps) {
        const int expected =
            fits(kGameWindow, remembered, screen.available, kMargin) ? remembered : screen.first;
        EXPECT_EQ(fittingScale(remembered, kGameWindow, screen.available, kMargin), expected) << remembered;
    }
    // Never chosen, or not a size the window is drawn at (a damaged file).
    for (const int odd : {0, -100, 99, 130, 300, 100000}) {
        EXPECT_EQ(fittingScale(odd, kGameWindow, screen.available, kMargin), screen.first) << odd;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OnScreen, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string("screen") + info.param.name;
                         });

TEST(DisplayScale, ASmallerScreenFallsBackToTheLargestSizeThatFits) {
    // Chosen at 250 % on a large screen, then started on a laptop.
    EXPECT_EQ(fittingScale(250, kGameWindow, {1366, 768}, kMargin), 125);
    // A smaller size chosen on a large screen stays the player's choice.
    EXPECT_EQ(fittingScale(125, kGameWindow, {3840, 2160}, kMargin), 125);
    EXPECT_EQ(fittingScale(100, kGameWindow, {800, 600}, kMargin), 100);
}

TEST(DisplayScale, ControlPlusAndMinusWalkTheStepsAndStopAtTheEnds) {
    struct Case {
        int from;
        int next;
        int previous;
    };
    const Case cases[] = {
        {100, 125, 100}, {125, 150, 100}, {150, 175, 125}, {175, 200, 150}, {200, 250, 175},
        {250, 250, 200}, {130, 150, 125}, {0, 100, 100},   {50, 100, 100},  {400, 250, 250},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nextScale(c.from), c.next) << c.from;
        EXPECT_EQ(previousScale(c.from), c.previous) << c.from;
    }
}

} // namespace
} // namespace lettrix::display
