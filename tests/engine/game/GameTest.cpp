/*
 * Plays a game only through Game's public calls, in the order the windows use them: start, build,
 * setUp, finishSetUp, draw; then tiles are dropped, counted, refused or confirmed, and the count
 * is finished before the next draw. The fixture loads the word list from the data directory and
 * builds a LexiconIndex from it, so MoveGenerator can choose the move to lay. A fixed random seed
 * keeps the draws, and so the best placement, the same on every run.
 */
#include "engine/game/Game.h"

#include "engine/players/LexiconIndex.h"
#include "engine/players/MoveGenerator.h"

#include <gtest/gtest.h>
#include <optional>

namespace lettrix {
namespace {

// A game played only through the Game object, as the windows play it: start,
// draw, the best placement laid tile by tile, counted and confirmed, next draw.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT_TRUE in SetUp stops the test at once when the word list fails to load, before an
        // index is built from an empty list.
        ASSERT_TRUE(words.load(std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret").ok());
        index = LexiconIndex(words);
    }

    // Starts a game of this kind and runs its set-up and first draw.
    void startGame(GameMode mode) {
        ASSERT_EQ(game.start(mode, NameBoxes{"Ilvan", "Orla", "Piet", "Marceu", "Soline"}), 0);
        game.build();
        // The test expects setUp to return no value for this start, and then calls finishSetUp
        // before the first draw.
        EXPECT_FALSE(game.setUp().has_value());
        game.finishSetUp();
        const DrawOutcome first = game.draw();
        EXPECT_TRUE(first.showWindow);
        EXPECT_FALSE(first.endOfGame);
    }

    // Lays the best placement of player 1's rack as drags would, blanks included.
    Placement layBest() {
        const Table& table = game.table();
        // The best placement is searched from the tiles already fixed on the board and player 1's
        // playable rack, with the seven-tile bonus taken from the options.
        const std::optional<Placement> best = MoveGenerator(index).best(
            BoardLetters::fixedTiles(table), playableRack(table, 1), {options.sevenTileBonus});
        EXPECT_TRUE(best.has_value());
        if (!best) {
            return {};
        }
        for (const PlacedTile& placed : best->tiles) {
            int tile = 0;
            // This scans slots 1 to kRackSize and stops at the first tile whose face matches. A
            // blank still shows '?' on the rack, so a blank placement looks for '?' and not for
            // its letter.
            for (int k = 1; k <= kRackSize && tile == 0; ++k) {
                const int t = game.table().tiles.tileOnSlot(1, k);
                if (t != 0 && game.table().tiles[t].letter == (placed.blank ? '?' : placed.letter)) {
                    tile = t;
                }
            }
            EXPECT_NE(tile, 0) << placed.letter;
            const Drop drop = game.dropOnSquare(tile, placed.square);
            // A blank's drop stops at NeedsBlankLetter, and its letter must be given before
            // finishDrop. A lettered tile comes back Placed straight away.
            EXPECT_EQ(drop, placed.blank ? Drop::NeedsBlankLetter : Drop::Placed);
            if (placed.blank) {
                game.giveBlankLetter(tile, placed.letter);
            }
            game.finishDrop(tile, placed.square);
        }
        return *best;
    }

    Options options;
    WordList words;
    LexiconIndex index;
    // This member is declared before game, so it is built before game is constructed from it, as
    // are options and words.
    SeededRandom random{20261213};
    Game game{options, words, random};
};

TEST_F(GameTest, ATrainingMoveGoesFromTheDrawToTheHistoryThroughTheGameAlone) {
    startGame(GameMode::Training);
    EXPECT_TRUE(game.table().rack1Shown);
    EXPECT_EQ(game.state().drawNumber, 1);

    const Placement best = layBest();
    // The value grid follows every drop: the count reads the tiles as they lie.
    EXPECT_TRUE(game.table().controls.countEnabled);
    const MoveCount count = game.count();
    ASSERT_TRUE(count.accepted()) << best.word;
    // The count of the tiles as they lie must equal the points that MoveGenerator gave for the
    // same placement.
    EXPECT_EQ(count.total(), best.points);
    game.finishRefusal(count);
    // The 1 passed here is the player whose move is confirmed. A valid confirmation asks for the
    // next draw to start.
    const MoveValidation validation = game.confirm(count, 1);
    EXPECT_TRUE(validation.startDraw);
    game.finishCount();
    EXPECT_FALSE(game.table().controls.countEnabled);

    EXPECT_EQ(game.table().scores.total1, best.points);
    EXPECT_EQ(game.history().count(), 1);
    EXPECT_TRUE(game.state().unsavedChanges);
    game.draw();
    EXPECT_EQ(game.state().drawNumber, 2);
}

TEST_F(GameTest, TheEndOfTheGameMakesRemainingLettersUselessAndAnOpenedGameGivesItBack) {
    startGame(GameMode::Training);
    EXPECT_TRUE(game.table().controls.remainingEnabled);
    game.beginEnd();
    EXPECT_FALSE(game.table().controls.remainingEnabled);
    const SavedGame saved = game.savedGame();
    // Restoring the saved game turns remaining letters back on, even though the game was saved
    // after beginEnd turned them off.
    game.restore(saved, "Finale", "FINALE", FileStamp{"13/12/2026", "18:00:00"});
    EXPECT_TRUE(game.table().controls.remainingEnabled);
}

TEST_F(GameTest, TheTimeLimitIsNotEnforcedWhileItIsHeld) {
    options.timingOn = 1;
    // The limit is two seconds, so four ticks of everySecond are enough to reach it once the hold
    // is lifted and the move clock restarted.
    options.timeLimit = "00:02";
    startGame(GameMode::Training);
    game.holdTimeLimit(true);
    for (int s = 0; s < 4; ++s) {
        EXPECT_FALSE(game.everySecond().alarm) << s;
    }
    game.holdTimeLimit(false);
    game.restartMoveClock();
    bool alarm = false;
    for (int s = 0; s < 4 && !alarm; ++s) {
        alarm = game.everySecond().alarm;
    }
    EXPECT_TRUE(alarm);
}

} // namespace
} // namespace lettrix
