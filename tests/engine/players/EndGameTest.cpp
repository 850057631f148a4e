// The end of the game searched once the bag is empty: on small positions the
// search gives the same margin as trying every sequence of moves to the end.

#include "engine/players/EndGame.h"

#include "engine/game/Tiles.h"
#include "engine/players/LexiconIndex.h"
#include "engine/words/WordList.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lettrix {
namespace {

int rackPoints(const std::string& rack) {
    int points = 0;
    for (char c : rack) {
        points += letterValue(c);
    }
    return points;
}

std::string without(std::string rack, const Placement& p) {
    for (const PlacedTile& t : p.tiles) {
        rack.erase(rack.find(t.blank ? '?' : t.letter), 1);
    }
    return rack;
}

// Every sequence of placements to the end of the game, the player to move
// passing only when he cannot lay anything; two passes in a row end it as it is.
int bruteForce(const MoveGenerator& generator, const BoardLetters& board, const std::string& mine,
               const std::string& theirs, bool otherPassed) {
    const std::vector<Placement> all = generator.all(board, mine);
    if (all.empty()) {
        return otherPassed ? 0 : -bruteForce(generator, board, theirs, mine, true);
    }
    int best = -1000000;
    for (const Placement& p : all) {
        const std::string left = without(mine, p);
        if (left.empty()) {
            best = std::max(best, p.points + 2 * rackPoints(theirs));
            continue;
        }
        BoardLetters next = board;
        for (const PlacedTile& t : p.tiles) {
            next.put(t.square, t.letter, t.blank ? 0 : letterValue(t.letter));
        }
        best = std::max(best, p.points - bruteForce(generator, next, theirs, left, false));
    }
    return best;
}

struct EndCase {
    const char* name;
    std::vector<std::string> words;
    const char* fixed; // a word laid across row 8 from column 7
    const char* rack;
    const char* otherRack;
};

class EndGameSearchTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndGameSearchTest, FindsTheMarginOfEverySequence) {
    const EndCase& c = GetParam();
    const LexiconIndex index(WordList::fromWords(c.words));
    const MoveGenerator generator(index);
    EndGamePosition position;
    const std::string fixed = c.fixed;
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        position.board.put(squareAt(8, 7 + static_cast<int>(i)), fixed[i], letterValue(fixed[i]));
    }
    position.rack = c.rack;
    position.otherRack = c.otherRack;
    const EndGameChoice choice = searchEndGame(generator, position);
    const int expected = bruteForce(generator, position.board, position.rack, position.otherRack, false);
    EXPECT_TRUE(choice.exact);
    EXPECT_GE(choice.depth, 2);
    EXPECT_EQ(choice.margin, expected);
    if (generator.all(position.board, position.rack).empty()) {
        EXPECT_FALSE(choice.placement.has_value()) << "nothing to lay: a pass";
        return;
    }
    ASSERT_TRUE(choice.placement.has_value());
    // The placement chosen reaches that margin.
    const std::string left = without(position.rack, *choice.placement);
    int reached = choice.placement->points + 2 * rackPoints(position.otherRack);
    if (!left.empty()) {
        BoardLetters next = position.board;
        for (const PlacedTile& t : choice.placement->tiles) {
            next.put(t.square, t.letter, t.blank ? 0 : letterValue(t.letter));
        }
        reached = choice.placement->points - bruteForce(generator, next, position.otherRack, left, false);
    }
    EXPECT_EQ(reached, expected);
}

const std::vector<std::string> kSmallList = {"MOT", "MOTS", "MOTO", "AS", "TA", "ES",  "SA",  "MA",
                                             "ET",  "TE",   "SE",   "OS", "TO", "EST", "SET", "TES",
                                             "ZOO", "ZOOS", "ZEN",  "EN", "NE", "NA",  "AN",  "ANS"};

INSTANTIATE_TEST_SUITE_P(SmallPositions, EndGameSearchTest,
                         ::testing::Values(
                             // One tile each: whoever can lay his first gains the other's.
                             EndCase{"OneTileEach", kSmallList, "MOT", "S", "Z"},
                             // Laying everything at once is worth more than the best score now.
                             EndCase{"GoingOutBeatsTheTop", kSmallList, "MOT", "SEZ", "AN"},
                             EndCase{"ThreeAgainstTwo", kSmallList, "MOT", "ESA", "NO"},
                             // A letter that can never be laid: the other player takes his time.
                             EndCase{"StuckWithALetter", kSmallList, "MOT", "SQ", "EN"},
                             EndCase{"NeitherCanPlay", kSmallList, "MOT", "Q", "W"},
                             EndCase{"ABlankInHand", kSmallList, "MOT", "?E", "NA"}),
                         [](const ::testing::TestParamInfo<EndCase>& info) {
                             return std::string(info.param.name);
                         });

// With full racks and a tight budget the search still looks at its move and the
// best reply, and offers a placement of its rack.
TEST(EndGameBudgetTest, TwoMovesAtLeast) {
    const LexiconIndex index(WordList::fromWords(kSmallList));
    const MoveGenerator generator(index);
    EndGamePosition position;
    position.board.put(squareAt(8, 7), 'M', 2);
    position.board.put(squareAt(8, 8), 'O', 1);
    position.board.put(squareAt(8, 9), 'T', 1);
    position.rack = "SEZANOT";
    position.otherRack = "ASENOTS";
    EndGameLimits limits;
    limits.moveLists = 1;
    const EndGameChoice choice = searchEndGame(generator, position, limits);
    ASSERT_TRUE(choice.placement.has_value());
    EXPECT_GE(choice.depth, 2);
    EXPECT_FALSE(choice.exact);
    EXPECT_EQ(without(position.rack, *choice.placement).size() + choice.placement->tiles.size(), 7u);
}

} // namespace
} // namespace lettrix
