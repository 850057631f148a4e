// One table of letter values: the tile set and the move generator read the same
// numbers, so a generated placement is worth what the count gives it.
#include "engine/game/Tiles.h"
#include "engine/players/MoveGenerator.h"

#include <gtest/gtest.h>

namespace lettrix {
namespace {

TEST(LetterValue, EveryLetteredTileIsWorthItsLettersValue) {
    for (int t = 1; t < kFirstBlank; ++t) {
        EXPECT_EQ(letterValue(tileFace(t)), tileValue(t)) << "tile " << t;
    }
}

TEST(LetterValue, AnythingButAnUpperCaseLetterIsWorthNothing) {
    for (const char c : {'?', 'a', 'z', '@', '[', ' ', '\0', '\xC9'}) {
        EXPECT_EQ(letterValue(c), 0) << static_cast<int>(c);
    }
    EXPECT_EQ(letterValue('A'), 1);
    EXPECT_EQ(letterValue('K'), 10);
    EXPECT_EQ(letterValue('Z'), 10);
}

} // namespace
} // namespace lettrix
