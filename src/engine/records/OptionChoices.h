#pragma once

#include <string>

namespace lettrix {

// The values the options window lets the player choose, and the small rules of
// its buttons. The window shows what option.ret holds; a value that a hand-edited
// or damaged file put outside the choices is shown as the nearest choice, and
// the time limit is always written back as "mm:ss".

// The time limit as the window edits it: minutes 0..15, seconds 0..59.
struct TimeLimitSetting {
    int minutes = 0;
    int seconds = 0;
    bool operator==(const TimeLimitSetting&) const = default;
};

inline constexpr int kMaxLimitMinutes = 15;
inline constexpr int kMaxLimitSeconds = 59;
// The minus buttons never leave a limit below 00:30.
inline constexpr int kFloorLimitSeconds = 30;

// The stored limit: the number at the start of its first two characters and the
// number at the start of its last two ("03:00" gives 3 and 0), each brought into
// its range; a text without digits there gives 0.
TimeLimitSetting readTimeLimit(const std::string& stored);

// "mm:ss", two digits each, as the window shows and stores it.
std::string timeLimitText(const TimeLimitSetting& limit);

// The four time buttons. The plus buttons stop at 15 minutes and at 59 seconds
// (the seconds do not carry into the minutes); after a minus button a limit of
// 0 minutes and fewer than 30 seconds becomes 00:30.
TimeLimitSetting addMinute(TimeLimitSetting limit);
TimeLimitSetting addSecond(TimeLimitSetting limit);
TimeLimitSetting removeMinute(TimeLimitSetting limit);
TimeLimitSetting removeSecond(TimeLimitSetting limit);

// The seven-tile bonus: 0..100 in steps of 10 through the window.
inline constexpr int kBonusStep = 10;
inline constexpr int kMaxBonus = 100;
// The bonus shown for a stored one: the nearest multiple of 10 between 0 and 100
// (so that the buttons keep it there; halfway goes up: 35 gives 40).
int shownBonus(int stored);
// The minus button does nothing below 1 in absolute value, the plus button
// nothing above 90: from a multiple of 10 between 0 and 100 they stay in 0..100.
int lowerBonus(int bonus);
int raiseBonus(int bonus);

// The choice shown for a stored option value among the choices first..last:
// the value itself, or the nearest end of the range.
int nearestChoice(int stored, int first, int last);

} // namespace lettrix
