// The settings file keeps the computer's strength by name: every strength the
// computer knows must come back from the file as the same strength.
#include "engine/game/Strength.h"
#include "engine/records/Settings.h"

#include <gtest/gtest.h>

namespace lettrix {
namespace {

TEST(StrengthSetting, EveryStrengthIsKeptByTheSettingsFile) {
    for (const Strength strength :
         {Strength::Beginner, Strength::Amateur, Strength::Expert, Strength::Champion}) {
        Settings written;
        written.computerStrength = strengthName(strength);
        const Settings read = parseSettings(settingsFileBytes(written));
        EXPECT_EQ(strengthFromName(read.computerStrength), strength) << read.computerStrength;
    }
    for (const std::string_view name : kComputerStrengthNames) {
        EXPECT_TRUE(strengthFromName(name).has_value()) << name;
    }
    EXPECT_EQ(strengthFromName(Settings{}.computerStrength), Strength::Amateur);
}

} // namespace
} // namespace lettrix
