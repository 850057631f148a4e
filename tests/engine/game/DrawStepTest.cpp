/*
 * Runs drawStep and the remaining-letters steps on games built and set up the way the windows do
 * it, with seeded random numbers so every draw repeats. The Game helper counts the tiles in the
 * bag and on a rack, and it can shrink the bag to reach a late position. The cases cover how racks
 * are filled and shown in each mode, when exchange is allowed, how a short or empty bag is
 * handled, the end of the game through an empty rack or through a PlacementCheck that finds no
 * move, the Classic leftovers, the manual draw, how evenly tiles are drawn, and the text that
 * counts the letters still to come.
 */
#include "engine/game/DrawStep.h"

#include "engine/game/EndOfGame.h"
#include "engine/game/GameSetup.h"
#include "engine/game/StandaloneGame.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {
namespace {

// A game of a given kind, built and set up as the windows do, with a fixed chance.
struct Game {
    // The three set-up calls are made in the order the windows make them, and the fixed seed makes
    // every draw in a test come out the same each run.
    explicit Game(GameMode mode, std::uint64_t seed = 3) : random(seed) {
        state.game.gameMode = mode;
        state.game.currentPlayer = 1;
        state.game.playerName1 = "Orla";
        state.game.playerName2 = "Piet";
        buildGameWindow(state, table);
        setUpGame(state, table);
        finishSetUp(state, table);
    }
    int inBag() const {
        int n = 0;
        for (int t = 1; t <= kTileCount; ++t) {
            // Entry 0 of inBag is skipped, because tiles are numbered from 1.
            n += state.game.inBag[t];
        }
        return n;
    }
    int onRack(int player) const {
        int n = 0;
        for (int k = 1; k <= kRackSize; ++k) {
            n += table.tiles.tileOnSlot(player, k) != 0;
        }
        return n;
    }
    // Empties the bag but for `left` tiles, putting the others on the board area out of the way.
    void leaveInBag(int left) {
        int kept = 0;
        for (int t = 1; t <= kTileCount; ++t) {
            // Bag tiles are kept in tile-number order until `left` are kept. Each of the others
            // goes to square t + 1 (t % 225 is t itself for these tile numbers) and is made
            // unmovable.
            if (state.game.inBag[t] == 1 && ++kept > left) {
                state.game.inBag[t] = 0;
                table.tiles[t].place = place::onSquare(1 + (t % 225));
                table.tiles[t].movable = false;
            }
        }
    }

    StandaloneGame state;
    Table table;
    SeededRandom random;
};

TEST(DrawStep, FirstTrainingDrawFillsOneRackAndShowsTheWindow) {
    Game g(GameMode::Training);
    const DrawOutcome outcome = drawStep(g.table, g.state, g.random);
    EXPECT_TRUE(outcome.showWindow);
    EXPECT_FALSE(outcome.endOfGame);
    EXPECT_EQ(g.onRack(1), 7);
    EXPECT_EQ(g.onRack(2), 0);
    // 102 tiles less the 7 drawn leaves 95; in Classic two racks leave 102 - 14 = 88.
    EXPECT_EQ(g.inBag(), 95);
    EXPECT_EQ(g.table.rackLetters1.size(), 7u);
    EXPECT_TRUE(g.table.rack1Shown);
    EXPECT_TRUE(g.state.window.clockRunning);
    EXPECT_TRUE(g.table.controls.exchangeEnabled);
    // Rack letters are in tile-number order, so alphabetical with blanks last.
    std::string sorted = g.table.rackLetters1;
    // Mapping '?' to the code after 'Z' sorts blanks last; the rack already being in that order
    // shows letters are listed by tile number.
    std::sort(sorted.begin(), sorted.end(),
              [](char a, char b) { return (a == '?' ? 'Z' + 1 : a) < (b == '?' ? 'Z' + 1 : b); });
    EXPECT_EQ(g.table.rackLetters1, sorted);
}

TEST(DrawStep, ClassicFillsBothRacksAndShowsOnlyThePlayerToMove) {
    Game g(GameMode::Classic);
    g.state.game.currentPlayer = 2;
    drawStep(g.table, g.state, g.random);
    EXPECT_EQ(g.onRack(1), 7);
    EXPECT_EQ(g.onRack(2), 7);
    EXPECT_EQ(g.inBag(), 88);
    EXPECT_FALSE(g.table.rack1Shown);
    EXPECT_TRUE(g.table.rack2Shown);
    for (int k = 1; k <= kRackSize; ++k) {
        EXPECT_FALSE(g.table.tiles[g.table.tiles.tileOnSlot(1, k)].shown);
        EXPECT_TRUE(g.table.tiles[g.table.tiles.tileOnSlot(2, k)].shown);
    }
}

TEST(DrawStep, ExchangeIsDisabledWhenSixOrFewerTilesRemain) {
    struct Case {
        int leftBefore;
        bool exchange;
    };
    // The rack needs 7: 14 left leave 7 (still enabled), 13 leave 6.
    const Case cases[] = {{14, true}, {13, false}};
    for (const Case& c : cases) {
        Game g(GameMode::Training);
        g.leaveInBag(c.leftBefore);
        drawStep(g.table, g.state, g.random);
        // Exchange stays on only while at least 7 tiles remain after the draw.
        EXPECT_EQ(g.inBag(), c.leftBefore - 7);
        EXPECT_EQ(g.table.controls.exchangeEnabled, c.exchange) << c.leftBefore;
    }
}

TEST(DrawStep, AShortBagGivesWhatItHasAndTheGameGoesOn) {
    Game g(GameMode::Training);
    g.leaveInBag(3);
    const DrawOutcome outcome = drawStep(g.table, g.state, g.random);
    // Only the 3 tiles left are drawn, and a rack that is not full does not end the game.
    EXPECT_EQ(g.onRack(1), 3);
    EXPECT_EQ(g.inBag(), 0);
    EXPECT_FALSE(outcome.endOfGame);
}

TEST(DrawStep, AnEmptyRackWithAnEmptyBagEndsTheGame) {
    struct Case {
        GameMode mode;
        EndCause endCause;
    };
    const Case cases[] = {{GameMode::Training, EndCause::TrainingRackEmptied},
                          {GameMode::Duplicate, EndCause::DuplicateRackEmptied}};
    for (const Case& c : cases) {
        Game g(c.mode);
        g.leaveInBag(0);
        // Set beforehand so the test can show that the end of the game clears it.
        g.state.game.unsavedChanges = true;
        const DrawOutcome outcome = drawStep(g.table, g.state, g.random);
        EXPECT_TRUE(outcome.endOfGame);
        EXPECT_EQ(g.state.window.endCause, c.endCause);
        EXPECT_EQ(g.table.info, "Fin de la partie");
        EXPECT_FALSE(g.state.game.unsavedChanges);
    }
}

// The check's answer, whatever the board and the rack.
class FixedCheck : public PlacementCheck {
public:
    explicit FixedCheck(bool answer) : m_answer(answer) {}
    bool canLay(const BoardLetters&, std::string_view rack) const override {
        // Every rack passed in is recorded, so a test can check which racks the draw step asked
        // about.
        racks.emplace_back(rack);
        return m_answer;
    }
    mutable std::vector<std::string> racks;

private:
    bool m_answer;
};

// Training and Duplicate: once the bag is empty, a rack that can be laid nowhere
// ends the game at the draw step. Without a check (no word list) the game goes on.
struct BlockedCase {
    const char* name;
    GameMode mode;
    int leftInBag; // before the draw
    int check;     // 0 none, 1 a placement exists, 2 none exists
    bool manualDraw;
    EndCause endCause; // None: the game goes on
};

class BlockedDrawTest : public ::testing::TestWithParam<BlockedCase> {};

TEST_P(BlockedDrawTest, ARackLaidNowhereEndsTheGame) {
    const BlockedCase& c = GetParam();
    Game g(c.mode);
    g.state.options.manualDraw = c.manualDraw ? 1 : 0;
    g.state.window.wordOnBoard = true;
    // Tiles 1..7 (AAAAAAA... as numbered) on the rack, the bag as asked.
    for (int k = 1; k <= kRackSize; ++k) {
        g.table.tiles[k].place = place::slot(1, k);
        g.state.game.inBag[k] = 0;
        // In Classic, player 2's rack is also filled, with tiles 21 to 27 taken out of the bag.
        if (c.mode == GameMode::Classic) {
            g.table.tiles[20 + k].place = place::slot(2, k);
            g.state.game.inBag[20 + k] = 0;
        }
    }
    // Runs after the racks are filled, so the tiles kept are the lowest-numbered ones still in the
    // bag.
    g.leaveInBag(c.leftInBag);
    const FixedCheck yes(true);
    const FixedCheck no(false);
    // Check code 0 passes no check at all, just as when there is no word list.
    const PlacementCheck* check = c.check == 0 ? nullptr : c.check == 1 ? &yes : &no;
    g.state.game.unsavedChanges = true;
    const DrawOutcome outcome = drawStep(g.table, g.state, g.random, check);
    EXPECT_EQ(outcome.endOfGame, c.endCause != EndCause::None);
    EXPECT_EQ(g.state.window.endCause, c.endCause);
    if (c.endCause != EndCause::None) {
        EXPECT_FALSE(outcome.remainingLettersStep);
        EXPECT_EQ(g.table.info, "Fin de la partie");
        EXPECT_FALSE(g.state.game.unsavedChanges);
        // Tiles 1 to 7 are all A, so the refusing check was asked exactly once, about player 1's
        // rack.
        EXPECT_EQ(no.racks, std::vector<std::string>{"AAAAAAA"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BlockedDrawTest,
    ::testing::Values(
        BlockedCase{"TrainingBlocked", GameMode::Training, 0, 2, false, kTrainingBlockedEnd},
        BlockedCase{"DuplicateBlocked", GameMode::Duplicate, 0, 2, false, kDuplicateBlockedEnd},
        BlockedCase{"TrainingManualBlocked", GameMode::Training, 0, 2, true, kTrainingBlockedEnd},
        BlockedCase{"TrainingCanPlay", GameMode::Training, 0, 1, false, EndCause::None},
        BlockedCase{"DuplicateNoWordList", GameMode::Duplicate, 0, 0, false, EndCause::None},
        BlockedCase{"TilesLeftInTheBag", GameMode::Training, 5, 2, false, EndCause::None},
        // Classic ends by two turns without a word, never at the draw.
        BlockedCase{"ClassicIsNotEndedByTheDraw", GameMode::Classic, 0, 2, false, EndCause::None}),
    [](const ::testing::TestParamInfo<BlockedCase>& info) { return std::string(info.param.name); });

TEST(DrawStep, ClassicEndGivesTheLeftoversToThePlayerWhoFinished) {
    Game g(GameMode::Classic);
    g.leaveInBag(0);
    g.state.game.drawNumber = 10;
    g.table.scores.total1 = 100;
    g.table.scores.total2 = 90;
    g.table.tiles[10].place = place::slot(2, 2); // B, 3 points
    g.table.tiles[17].place = place::slot(2, 5); // E, 1 point
    const DrawOutcome outcome = drawStep(g.table, g.state, g.random);
    ASSERT_TRUE(outcome.endOfGame);
    // The 4 points of B (3) and E (1) are taken from player 2's 90 and given to player 1's 100,
    // which leaves the total of 190 unchanged; the average uses a decimal comma.
    EXPECT_EQ(g.state.window.endCause, EndCause::Player1EmptiedRack);
    EXPECT_EQ(g.state.window.leftoverLetters, "BE");
    EXPECT_EQ(g.state.window.leftoverPoints, 4);
    EXPECT_EQ(g.table.scores.total1, 104);
    EXPECT_EQ(g.table.scores.total2, 86);
    EXPECT_EQ(g.table.scores.total, 190);
    EXPECT_EQ(g.table.scores.average, "9,50");
    EXPECT_FALSE(g.table.tiles[10].movable);
    EXPECT_FALSE(g.table.tiles[10].valueEnabled);
    EXPECT_FALSE(g.table.controls.passEnabled);
    // Piet's leftover letters are shown on his rack.
    EXPECT_TRUE(g.table.rack2Shown);
    EXPECT_FALSE(g.table.rack1Shown);
    EXPECT_TRUE(g.table.tiles[10].shown);
    EXPECT_TRUE(g.table.tiles[17].shown);
}

TEST(DrawStep, EveryDrawClearsThePremiumMarks) {
    Game g(GameMode::Training);
    // A premium mark left on a tile from the last turn must not survive into the next draw.
    g.table.tiles[5].mark = SquareKind::TripleWord;
    drawStep(g.table, g.state, g.random);
    EXPECT_FALSE(g.table.tiles[5].mark.has_value());
}

TEST(DrawStep, ManualDrawHandsOverToTheRemainingLettersStep) {
    Game g(GameMode::Training);
    // With the manual draw on, drawStep deals nothing, stops the clock and blocks exchange,
    // leaving the 7 letters to remainingLettersStep, which opens the manual draw and counts the 2
    // blanks still in the bag area.
    g.state.options.manualDraw = 1;
    const DrawOutcome outcome = drawStep(g.table, g.state, g.random);
    EXPECT_TRUE(outcome.remainingLettersStep);
    EXPECT_EQ(g.onRack(1), 0);
    EXPECT_FALSE(g.state.window.clockRunning);
    EXPECT_FALSE(g.table.controls.exchangeEnabled);
    const RemainingOutcome remaining = remainingLettersStep(g.table, g.state);
    EXPECT_TRUE(remaining.openManualDraw);
    EXPECT_EQ(g.state.game.manualDrawCount, 7);
    EXPECT_EQ(remaining.blanksInBagArea, 2);
}

TEST(DrawStep, DrawsAreUniformOverTheTilesInTheBag) {
    // Over many first draws every tile turns up, in proportion to nothing but chance.
    std::vector<int> seen(kTileCount + 1, 0);
    // 400 draws of 7 tiles give 2800 tiles over 102, about 27 per tile; bounds of 8 and 55 only
    // catch tiles that are never or heavily favoured.
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Game g(GameMode::Training, seed);
        drawStep(g.table, g.state, g.random);
        for (int k = 1; k <= kRackSize; ++k) {
            ++seen[static_cast<std::size_t>(g.table.tiles.tileOnSlot(1, k))];
        }
    }
    for (int t = 1; t <= kTileCount; ++t) {
        EXPECT_GT(seen[static_cast<std::size_t>(t)], 8) << t; // expected about 27
        EXPECT_LT(seen[static_cast<std::size_t>(t)], 55) << t;
    }
}

TEST(RemainingLetters, CountsTheBagAndNamesTheHiddenBlanks) {
    Game g(GameMode::Training);
    // Put both blanks and an A on the rack, shown.
    for (int t : {1, 101, 102}) {
        g.state.game.inBag[t] = 0;
    }
    g.table.tiles[101].shown = true;
    RemainingLetters r = remainingLetters(g.table, g.state.game);
    EXPECT_EQ(r.total, 99);
    EXPECT_EQ(r.counts[0], 8);
    EXPECT_EQ(r.counts['E' - 'A'], 15);
    EXPECT_EQ(r.totalText(), "99 lettres plus un joker");
    g.table.tiles[102].shown = true;
    EXPECT_EQ(remainingLetters(g.table, g.state.game).totalText(), "99 lettres sur 100");
    g.table.tiles[101].shown = g.table.tiles[102].shown = false;
    EXPECT_EQ(remainingLetters(g.table, g.state.game).totalText(), "99 lettres plus les 2 jokers");
}

TEST(RemainingLetters, AnEmptyBagAskedByTheButtonSaysSo) {
    Game g(GameMode::Training);
    g.leaveInBag(0);
    // Marked as if asked through the button: with an empty bag the step clears the request and
    // returns the message with an empty title, without opening the letters window.
    g.state.window.remainingLettersAsked = true;
    const RemainingOutcome outcome = remainingLettersStep(g.table, g.state);
    ASSERT_TRUE(outcome.allDrawn.has_value());
    EXPECT_EQ(outcome.allDrawn->text, "Toutes les lettres ont été tirées.  \r\n\r\n");
    EXPECT_EQ(outcome.allDrawn->title, "");
    EXPECT_FALSE(outcome.openLettersWindow);
    EXPECT_FALSE(g.state.window.remainingLettersAsked);
}

} // namespace
} // namespace lettrix
