/*
 * Tests the choices of the options window. readTimeLimit brings a stored minutes:seconds text to a
 * limit the window can show, and the four time buttons step it up to 15:59, with a 00:30 floor on
 * the minus buttons. shownBonus rounds a stored bonus to a multiple of ten between 0 and
 * kMaxBonus, and the bonus buttons step it by ten.
 */
#include "engine/records/OptionChoices.h"

#include "engine/records/Text.h"

#include <gtest/gtest.h>
#include <ostream>

namespace lettrix {

// Google Test finds PrintTo by argument-dependent lookup, so it must sit in namespace lettrix
// beside TimeLimitSetting; failure messages then show limits as text.
void PrintTo(const TimeLimitSetting& limit, std::ostream* os) {
    *os << timeLimitText(limit);
}

namespace {

struct StoredLimit {
    const char* stored;
    TimeLimitSetting shown;
};

class ReadTimeLimit : public ::testing::TestWithParam<StoredLimit> {};

TEST_P(ReadTimeLimit, ShowsTheNearestLimitTheWindowOffers) {
    const StoredLimit& c = GetParam();
    EXPECT_EQ(readTimeLimit(c.stored), c.shown) << '"' << c.stored << '"';
}

// Minutes above 15 become 15 and seconds above 59 become 59, each on its own. Texts that are not
// five characters long are not refused: "4" gives 04:04, "3:5" gives 03:00 and "02:30 extra" gives
// 02:00. Text with no number in it gives 00:00.
INSTANTIATE_TEST_SUITE_P(
    StoredTexts, ReadTimeLimit,
    ::testing::Values(StoredLimit{"03:00", {3, 0}}, StoredLimit{"00:00", {0, 0}},
                      StoredLimit{"15:59", {15, 59}},
                      StoredLimit{"00:10", {0, 10}},  // below the floor of the minus buttons: kept
                      StoredLimit{"99:99", {15, 59}}, // out of range: the nearest end
                      StoredLimit{"20:00", {15, 0}}, StoredLimit{"3:5", {3, 0}},
                      StoredLimit{" 7:30", {7, 30}}, StoredLimit{"", {0, 0}}, StoredLimit{"ab:cd", {0, 0}},
                      StoredLimit{"4", {4, 4}}, StoredLimit{"02:30 extra", {2, 0}}));

TEST(TimeLimitText, IsAlwaysFiveCharacters) {
    EXPECT_EQ(timeLimitText({3, 0}), "03:00");
    EXPECT_EQ(timeLimitText({15, 59}), "15:59");
    // A text that reads as no limit prints as 00:00.
    EXPECT_EQ(timeLimitText(readTimeLimit("garbage")), "00:00");
    EXPECT_EQ(text::twoDigits(7), "07");
    EXPECT_EQ(text::twoDigits(42), "42");
}

struct Press {
    const char* button;
    TimeLimitSetting (*step)(TimeLimitSetting);
    TimeLimitSetting before;
    TimeLimitSetting after;
};

class TimeButtons : public ::testing::TestWithParam<Press> {};

TEST_P(TimeButtons, ChangeTheLimitWithinItsBounds) {
    const Press& p = GetParam();
    EXPECT_EQ(p.step(p.before), p.after) << p.button << " at " << timeLimitText(p.before);
}

// Trace: removing a minute from 01:10 gives 00:10, which is under the 00:30 floor, so the result
// is 00:30. Seconds never carry or borrow, so 02:59 plus a second and 01:00 minus a second stay as
// they are. At 00:00 the seconds minus button jumps up to the floor.
INSTANTIATE_TEST_SUITE_P(
    Presses, TimeButtons,
    ::testing::Values(Press{"A1plus", &addMinute, {3, 0}, {4, 0}},
                      Press{"A1plus", &addMinute, {14, 10}, {15, 10}},
                      Press{"A1plus stops at 15", &addMinute, {15, 0}, {15, 0}},
                      Press{"A2plus", &addSecond, {0, 0}, {0, 1}}, // the plus buttons may stay under 00:30
                      Press{"A2plus stops at 59", &addSecond, {2, 59}, {2, 59}},
                      Press{"A2plus does not carry", &addSecond, {0, 58}, {0, 59}},
                      Press{"A1moins floor", &removeMinute, {0, 10}, {0, 30}},
                      Press{"A1moins to zero then floor", &removeMinute, {1, 10}, {0, 30}},
                      Press{"A1moins above floor", &removeMinute, {1, 45}, {0, 45}},
                      Press{"A1moins", &removeMinute, {5, 0}, {4, 0}},
                      Press{"A2moins floor", &removeSecond, {0, 30}, {0, 30}},
                      Press{"A2moins floor from 31", &removeSecond, {0, 31}, {0, 30}},
                      Press{"A2moins at 0 seconds", &removeSecond, {1, 0}, {1, 0}},
                      Press{"A2moins at 00:00", &removeSecond, {0, 0}, {0, 30}}));

struct Bonus {
    int stored;
    int shown;
};

class ShownBonus : public ::testing::TestWithParam<Bonus> {};

TEST_P(ShownBonus, IsTheNearestChoiceOfTheWindow) {
    EXPECT_EQ(shownBonus(GetParam().stored), GetParam().shown) << GetParam().stored;
}

// Values are rounded to the nearest ten with halves going up (35 to 40, 5 to 10), then held within
// 0 to 100; the 16-bit extremes also land on the ends.
INSTANTIATE_TEST_SUITE_P(Stored, ShownBonus,
                         ::testing::Values(Bonus{50, 50}, Bonus{0, 0}, Bonus{100, 100}, Bonus{35, 40},
                                           Bonus{34, 30}, Bonus{5, 10}, Bonus{4, 0}, Bonus{-20, 0},
                                           Bonus{-32768, 0}, Bonus{250, 100}, Bonus{32767, 100}));

// Each press moves the bonus by ten and stops at the bounds.
TEST(BonusButtons, StopAtZeroAndAHundred) {
    EXPECT_EQ(lowerBonus(0), 0);
    EXPECT_EQ(lowerBonus(10), 0);
    EXPECT_EQ(lowerBonus(100), 90);
    EXPECT_EQ(raiseBonus(100), 100);
    EXPECT_EQ(raiseBonus(90), 100);
    EXPECT_EQ(raiseBonus(0), 10);
}

TEST(BonusButtons, KeepEveryShownBonusBetweenZeroAndAHundred) {
    // Starting from what the window shows for every stored value from -150 to 150, fifteen presses
    // each way is more than the ten steps across the range; the bonus must stay inside it and end
    // at 0 and kMaxBonus.
    for (int stored = -150; stored <= 150; ++stored) {
        int down = shownBonus(stored);
        int up = down;
        for (int press = 0; press < 15; ++press) {
            down = lowerBonus(down);
            up = raiseBonus(up);
            ASSERT_GE(down, 0) << stored;
            ASSERT_LE(up, kMaxBonus) << stored;
        }
        EXPECT_EQ(down, 0);
        EXPECT_EQ(up, kMaxBonus);
    }
}

TEST(NearestChoice, BringsAStoredValueIntoItsRange) {
    // A value below or above the choices gives the nearest end.
    EXPECT_EQ(nearestChoice(0, 1, 4), 1);
    EXPECT_EQ(nearestChoice(3, 1, 4), 3);
    EXPECT_EQ(nearestChoice(255, 1, 4), 4);
}

} // namespace
} // namespace lettrix
