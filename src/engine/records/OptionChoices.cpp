/*
 * Turns stored option values into the window's choices and applies the rules of its time and bonus
 * buttons; each function takes a value and returns the new one.
 */
#include "engine/records/OptionChoices.h"

#include "engine/records/Text.h"

#include <algorithm>
#include <cstdlib>

namespace lettrix {
namespace {

TimeLimitSetting withFloor(TimeLimitSetting limit) {
    // Used only by the minus buttons: 01:10 minus a minute is 00:10, raised here to 00:30, while
    // 01:10 minus a second stays 01:09.
    if (limit.minutes == 0 && limit.seconds < kFloorLimitSeconds) {
        limit.seconds = kFloorLimitSeconds;
    }
    return limit;
}

} // namespace

TimeLimitSetting readTimeLimit(const std::string& stored) {
    const std::string first = stored.substr(0, 2);
    // A text under two characters serves whole for both parts, so "7" gives 07:07; "20:75" gives
    // 15:59 after clamping.
    const std::string last = stored.size() < 2 ? stored : stored.substr(stored.size() - 2);
    return {nearestChoice(text::leadingNumber(first), 0, kMaxLimitMinutes),
            nearestChoice(text::leadingNumber(last), 0, kMaxLimitSeconds)};
}

std::string timeLimitText(const TimeLimitSetting& limit) {
    return text::twoDigits(limit.minutes) + ":" + text::twoDigits(limit.seconds);
}

TimeLimitSetting addMinute(TimeLimitSetting limit) {
    if (limit.minutes < kMaxLimitMinutes) {
        ++limit.minutes;
    }
    return limit;
}

TimeLimitSetting addSecond(TimeLimitSetting limit) {
    if (limit.seconds < kMaxLimitSeconds) {
        ++limit.seconds;
    }
    return limit;
}

TimeLimitSetting removeMinute(TimeLimitSetting limit) {
    if (limit.minutes >= 1) {
        --limit.minutes;
    }
    return withFloor(limit);
}

TimeLimitSetting removeSecond(TimeLimitSetting limit) {
    if (limit.seconds >= 1) {
        --limit.seconds;
    }
    return withFloor(limit);
}

int shownBonus(int stored) {
    const int clamped = nearestChoice(stored, 0, kMaxBonus);
    // Integer division rounds the clamped value to the nearest ten: 34 gives 30, 35 gives 40, 250
    // gives 100.
    return (clamped + kBonusStep / 2) / kBonusStep * kBonusStep;
}

int lowerBonus(int bonus) {
    return std::abs(bonus) < 1 ? bonus : bonus - kBonusStep;
}

int raiseBonus(int bonus) {
    return std::abs(bonus) > kMaxBonus - kBonusStep ? bonus : bonus + kBonusStep;
}

int nearestChoice(int stored, int first, int last) {
    // std::clamp expects first not to exceed last.
    return std::clamp(stored, first, last);
}

} // namespace lettrix
