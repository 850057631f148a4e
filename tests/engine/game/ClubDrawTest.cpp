#include "engine/game/ClubDraw.h"

#include "engine/game/Places.h"

#include <gtest/gtest.h>
#include <string>

namespace lettrix {
namespace {

struct RackCase {
    const char* rack;
    int drawNumber;
    bool valid;
};

// Up to the 15th draw two vowels and two consonants, afterwards one of each; a
// blank stands for either; Y is a vowel.
class ClubRack : public ::testing::TestWithParam<RackCase> {};

TEST_P(ClubRack, IsAcceptedOnlyWithEnoughVowelsAndConsonants) {
    const RackCase& c = GetParam();
    EXPECT_EQ(clubRackValid(c.rack, c.drawNumber), c.valid) << c.rack << " at draw " << c.drawNumber;
}

INSTANTIATE_TEST_SUITE_P(Racks, ClubRack,
                         ::testing::Values(RackCase{"AEBCDFG", 1, true},   // two of each
                                           RackCase{"AEIOUBC", 1, true},   // two consonants are enough
                                           RackCase{"ABCDFGH", 1, false},  // one vowel
                                           RackCase{"AEIOUYB", 1, false},  // one consonant, Y a vowel
                                           RackCase{"A?BCDFG", 1, true},   // the blank is the second vowel
                                           RackCase{"??BCDFG", 1, true},   // two blanks make two vowels
                                           RackCase{"?BCDFGH", 1, false},  // one blank makes one vowel
                                           RackCase{"AEIO?UE", 15, false}, // 15th draw: still two each
                                           RackCase{"AEIO?UE", 16, true},  // 16th: one of each
                                           RackCase{"ABCDFGH", 16, true},
                                           RackCase{"BCDFGHJ", 16, false}, // no vowel
                                           RackCase{"AEIOUYE", 30, false}, // no consonant
                                           RackCase{"?", 16, false},       // one tile is never both
                                           RackCase{"AB", 20, true}));

struct StockCase {
    const char* letters; // what the rack and the bag hold together
    int drawNumber;
    bool possible;
};

// Whether the rack and the bag together can still give a rack the draw accepts.
class ClubStock : public ::testing::TestWithParam<StockCase> {};

TEST_P(ClubStock, TellsWhetherARackCanStillBeDrawn) {
    const StockCase& c = GetParam();
    EXPECT_EQ(clubRackPossible(c.letters, c.drawNumber), c.possible) << c.letters;
}

INSTANTIATE_TEST_SUITE_P(Stocks, ClubStock,
                         ::testing::Values(StockCase{"BCDFGHJKLMA", 3, false}, // one vowel in all
                                           StockCase{"BCDFGHJKLMAE", 3, true},
                                           StockCase{"BCDFGHJKLMA", 16, true},
                                           StockCase{"AEIOUAEIOUB", 16, true},
                                           StockCase{"AEIOUAEIOU", 16, false}, // no consonant left
                                           StockCase{"AEIOU?", 16, true},      // the blank is one
                                           StockCase{"AB", 20, true},          // all that is left
                                           StockCase{"A", 20, false}, StockCase{"", 20, false},
                                           StockCase{"ABE", 5, false})); // fewer than four letters early

class ClubDrawTest : public ::testing::Test {
protected:
    // The tiles of the given faces in the bag, every other tile out of the game (on
    // the board area's far corner is not needed: out of the bag is enough).
    void bagOnly(const std::string& faces) {
        game.inBag.fill(0);
        std::string left = faces;
        for (int t = 1; t <= kTileCount; ++t) {
            table.tiles[t].place = place::home(t);
            const std::size_t at = left.find(tileFace(t));
            if (at != std::string::npos) {
                left.erase(at, 1);
                game.inBag[static_cast<std::size_t>(t)] = 1;
            }
        }
        ASSERT_TRUE(left.empty()) << "no tile left for " << left;
    }
    Table table;
    GameState game;
    SeededRandom random{7};
};

TEST_F(ClubDrawTest, EveryRackOfAWholeBagIsOneTheDrawAccepts) {
    game.inBag.fill(1);
    game.inBag[0] = 0;
    for (int t = 1; t <= kTileCount; ++t) {
        table.tiles[t].place = place::home(t);
    }
    // 25 draws of three tiles each leave the bag enough for a full rack every time.
    for (int draw = 1; draw <= 25; ++draw) {
        game.drawNumber = static_cast<std::int16_t>(draw);
        ASSERT_EQ(clubDraw(table, game, random), ClubDrawResult::Drawn) << draw;
        const std::string rack = rackLettersOf(table);
        EXPECT_EQ(rack.size(), 7U) << rack << " at draw " << draw;
        EXPECT_TRUE(clubRackValid(rack, draw)) << rack << " at draw " << draw;
        // The draw is played: three tiles leave the rack for the board.
        for (int k = 1; k <= 3; ++k) {
            const int t = table.tiles.tileOnSlot(1, k);
            table.tiles[t].place = place::onSquare(draw * 3 + k);
        }
    }
}

TEST_F(ClubDrawTest, ABagThatCannotGiveAValidRackEndsTheDraw) {
    bagOnly("BCDFGHJKA");
    game.drawNumber = 3;
    EXPECT_EQ(clubDraw(table, game, random), ClubDrawResult::NoValid);
    EXPECT_TRUE(rackLettersOf(table).empty()) << "nothing is drawn";
    bagOnly("");
    EXPECT_EQ(clubDraw(table, game, random), ClubDrawResult::Empty);
}

TEST_F(ClubDrawTest, AFailedRackGoesBackWholeLeftoversIncluded) {
    // The two vowels of the bag are drawn in the end, whatever was on the rack.
    bagOnly("BCDFGHJKLMNPAE");
    game.drawNumber = 2;
    ASSERT_EQ(clubDraw(table, game, random), ClubDrawResult::Drawn);
    const std::string rack = rackLettersOf(table);
    EXPECT_NE(rack.find('A'), std::string::npos);
    EXPECT_NE(rack.find('E'), std::string::npos);
    int inBag = 0;
    for (int t = 1; t <= kTileCount; ++t) {
        inBag += game.inBag[static_cast<std::size_t>(t)];
        if (game.inBag[static_cast<std::size_t>(t)] == 1) {
            EXPECT_TRUE(place::inBagArea(table.tiles[t].place)) << t;
        }
    }
    EXPECT_EQ(inBag, 14 - 7);
}

} // namespace
} // namespace lettrix
