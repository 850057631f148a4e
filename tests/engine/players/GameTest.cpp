/*
 * These tests drive one Game through its public calls alone, the way the windows do. The fixture
 * gives the game the options, word list and seeded random it owns, and builds the generator's
 * index from the same list. A turn runs in a fixed order of phases: Laying, Counted,
 * AwaitingConfirmation, then AwaitingCredit in Duplicate, Drawing, and Laying again. A call made
 * in the wrong phase throws TurnOrderError and leaves the phase as it was. Further tests cover the
 * computer's turn, resigning, the end of the game with a restore, and the held time limit.
 */
#include "engine/game/Game.h"

#include "engine/players/LexiconIndex.h"
#include "engine/players/MoveGenerator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>
#include <vector>

namespace lettrix {
namespace {

// A game played only through the Game object, as the windows play it: start,
// draw, the best placement laid tile by tile, counted and confirmed, next draw.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT in SetUp stops the test before the index is built from a list that failed to
        // load; the index must come after the load.
        ASSERT_TRUE(words.load(std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret").ok());
        index = LexiconIndex(words);
    }

    // Starts a game of this kind and runs its set-up and first draw.
    void startGame(GameMode mode) {
        // Five name boxes are filled, and a start that succeeds returns 0.
        ASSERT_EQ(game.start(mode, NameBoxes{"Ilvan", "Orla", "Piet", "Marceu", "Soline"}), 0);
        game.build();
        // Classic announces who begins; the other kinds start at once.
        EXPECT_EQ(game.setUp().has_value(), mode == GameMode::Classic);
        // The first draw must show the window and must not end the game; every test relies on this
        // before laying tiles.
        game.finishSetUp();
        const DrawOutcome first = game.draw();
        EXPECT_TRUE(first.showWindow);
        EXPECT_FALSE(first.endOfGame);
    }

    // Lays the best placement of a player's rack in one call, blanks included.
    Placement layBest(int player = 1) {
        const Table& table = game.table();
        // The seven-tile bonus comes from the same options the game counts with, so the
        // generator's points can be compared with the game's count.
        const std::optional<Placement> best = MoveGenerator(index).best(
            BoardLetters::fixedTiles(table), playableRack(table, player), {options.sevenTileBonus});
        EXPECT_TRUE(best.has_value());
        // With no placement found, the failure is recorded and an empty Placement is returned, so
        // the test goes on rather than crashing.
        if (!best) {
            return {};
        }
        // The word is streamed into the failure message so a refused lay names the placement.
        EXPECT_TRUE(game.layPlacement(best->tiles)) << best->word;
        return *best;
    }

    // These members are declared before game so they are constructed first, because game is built
    // from them. A test can change options before startGame, as the time-limit test does.
    Options options;
    WordList words;
    LexiconIndex index;
    // A fixed seed makes the shuffles and draws the same on every run, so the best placement is
    // the same too.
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
    // The count of the laid tiles must equal the generator's score for the same placement.
    EXPECT_EQ(count.total(), best.points);
    EXPECT_EQ(game.phase(), TurnPhase::Counted);
    // Showing the count's messages moves the turn from Counted to AwaitingConfirmation.
    ASSERT_TRUE(game.countMessagesShown().has_value());
    EXPECT_EQ(game.phase(), TurnPhase::AwaitingConfirmation);
    const MoveValidation validation = game.answerConfirmation(Confirmation::Validate);
    EXPECT_TRUE(validation.startDraw);
    EXPECT_EQ(game.phase(), TurnPhase::Drawing);
    EXPECT_FALSE(game.table().controls.countEnabled);

    // A Training move is credited to player 1, it adds one history line, and it marks the game as
    // unsaved.
    EXPECT_EQ(game.table().scores.total1, best.points);
    EXPECT_EQ(game.history().count(), 1);
    EXPECT_TRUE(game.state().unsavedChanges);
    game.draw();
    EXPECT_EQ(game.state().drawNumber, 2);
    EXPECT_EQ(game.phase(), TurnPhase::Laying);
}

// Each step of the turn is accepted only where it belongs: a step out of order is
// refused and leaves the turn where it was.
TEST_F(GameTest, AStepOfTheTurnOutOfOrderIsRefused) {
    struct Step {
        const char* name;
        void (*call)(Game&);
    };
    // The lambdas capture nothing, so each one converts to a plain function pointer.
    const Step steps[] = {
        {"count", [](Game& g) { g.count(); }},
        {"messages shown", [](Game& g) { g.countMessagesShown(); }},
        {"confirmation", [](Game& g) { g.answerConfirmation(Confirmation::Validate); }},
        {"credit", [](Game& g) { g.answerCredit(CreditTo::Player1); }},
        {"pass", [](Game& g) { g.pass(); }},
        {"exchange", [](Game& g) { g.beginExchange(); }},
        {"draw", [](Game& g) { g.draw(); }},
    };
    struct Case {
        TurnPhase phase;
        std::vector<const char*> accepted;
    };
    // Duplicate: its moves ask for the credit.
    const Case cases[] = {
        {TurnPhase::Counted, {"messages shown"}},
        {TurnPhase::AwaitingConfirmation, {"confirmation"}},
        {TurnPhase::AwaitingCredit, {"credit"}},
    };
    // Each phase is paired with every step it does not accept: 3 phases times 7 steps, less one
    // accepted step each, gives 18 runs. Each run starts a fresh game so a refused step cannot
    // leak into the next.
    for (const Case& c : cases) {
        for (const Step& step : steps) {
            // Each const char* is compared as a string_view, so names are matched by content, not
            // by pointer.
            if (std::find(c.accepted.begin(), c.accepted.end(), std::string_view(step.name)) !=
                c.accepted.end()) {
                continue;
            }
            // The phase is printed as its integer because the enum has no printer.
            SCOPED_TRACE(std::string(step.name) + " while " + std::to_string(static_cast<int>(c.phase)));
            startGame(GameMode::Duplicate);
            layBest();
            game.count();
            // The turn is walked forward only as far as the phase under test requires.
            if (c.phase != TurnPhase::Counted) {
                ASSERT_TRUE(game.countMessagesShown().has_value());
            }
            if (c.phase == TurnPhase::AwaitingCredit) {
                EXPECT_TRUE(game.answerConfirmation(Confirmation::Validate).askDuplicateCredit);
            }
            ASSERT_EQ(game.phase(), c.phase);
            EXPECT_THROW(step.call(game), TurnOrderError);
            // A refusal must leave the phase exactly where it was.
            EXPECT_EQ(game.phase(), c.phase);
        }
    }
}

TEST_F(GameTest, ADuplicateMoveIsCreditedToThePlayerNamedThenDrawn) {
    struct Case {
        CreditTo to;
        int player;
    };
    for (const Case c : {Case{CreditTo::Player1, 1}, Case{CreditTo::Player2, 2}}) {
        SCOPED_TRACE(c.player);
        startGame(GameMode::Duplicate);
        const Placement best = layBest();
        game.count();
        ASSERT_TRUE(game.countMessagesShown().has_value());
        ASSERT_TRUE(game.answerConfirmation(Confirmation::Validate).askDuplicateCredit);
        EXPECT_TRUE(game.answerCredit(c.to).startDraw);
        // Only the player named in the credit receives the points.
        EXPECT_EQ(c.player == 1 ? game.table().scores.total1 : game.table().scores.total2, best.points);
        EXPECT_EQ(game.phase(), TurnPhase::Drawing);
        // Once the move is credited, a second count is refused until the next draw.
        EXPECT_THROW(game.count(), TurnOrderError);
        game.draw();
        EXPECT_EQ(game.phase(), TurnPhase::Laying);
    }
}

TEST_F(GameTest, ACancelledConfirmationLeavesTheTilesToMoveAndCountsNothing) {
    startGame(GameMode::Training);
    layBest();
    game.count();
    ASSERT_TRUE(game.countMessagesShown().has_value());
    // Cancelling sends the turn back to Laying, drops the pending count, and adds no score and no
    // history line.
    const MoveValidation cancelled = game.answerConfirmation(Confirmation::Cancel);
    EXPECT_FALSE(cancelled.startDraw);
    EXPECT_EQ(game.phase(), TurnPhase::Laying);
    EXPECT_FALSE(game.pendingCount().has_value());
    EXPECT_EQ(game.table().scores.total1, 0);
    EXPECT_EQ(game.history().count(), 0);
}

// The computer's whole turn in the engine: its choice laid from its rack and
// credited, a refused choice turned into a pass, and its line in Info.
TEST_F(GameTest, TheComputersTurnIsPlayedWholeAndToldInInfo) {
    struct Case {
        const char* what;
        bool spoil; // the choice names a letter the rack does not hold
        const char* infoStart;
    };
    const Case cases[] = {
        {"its best placement", false, "Ordinateur a posé « "},
        {"a placement it cannot lay", true, "Ordinateur passe son tour."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the second and third boxes are named, so the game has two players, and player 2 is
        // then made the computer.
        ASSERT_EQ(game.start(GameMode::Classic, NameBoxes{"", "Ilvan", "Ordinateur", "", ""}), 0);
        game.setComputerOpponent(2, Strength::Expert);
        game.build();
        game.setUp();
        game.finishSetUp();
        game.draw();
        // In Classic the set-up decides who begins, so a passing person is needed to hand the move
        // over.
        if (!game.computerToMove()) {
            // The person begins: he passes, and the computer is to move.
            game.pass();
        }
        ASSERT_TRUE(game.computerToMove());
        EXPECT_TRUE(game.table().controls.computerPlays);
        const ComputerView view = game.computerView();
        const std::optional<Placement> best =
            MoveGenerator(index).best(view.board, view.rack, {view.sevenTileBonus});
        ASSERT_TRUE(best.has_value());
        ComputerMove move;
        move.kind = ComputerMove::Kind::Place;
        move.tiles = best->tiles;
        move.word = best->word;
        move.points = best->points;
        if (c.spoil) {
            // The first tile is given Z when the rack lacks a Z, otherwise W. With blank cleared,
            // the tile must come from a real letter on the rack.
            move.tiles.front().letter = view.rack.find('Z') == std::string::npos ? 'Z' : 'W';
            move.tiles.front().blank = false;
        }
        const ComputerTurn turn = game.playComputerMove(move);
        // A refused choice becomes a pass: no points and no draw. Either way the computer's move
        // is then over.
        EXPECT_EQ(turn.refused, c.spoil);
        EXPECT_EQ(turn.startDraw, !c.spoil);
        EXPECT_EQ(turn.points, c.spoil ? 0 : best->points);
        EXPECT_TRUE(game.table().info.starts_with(c.infoStart)) << game.table().info;
        EXPECT_FALSE(game.computerToMove());
        EXPECT_FALSE(game.table().controls.computerPlays);
    }
}

TEST_F(GameTest, TheEndOfTheGameMakesRemainingLettersUselessAndAnOpenedGameGivesItBack) {
    startGame(GameMode::Training);
    EXPECT_TRUE(game.table().controls.remainingEnabled);
    // After beginEnd the remaining-letters control is off; restoring a saved game turns it back
    // on.
    game.beginEnd();
    EXPECT_FALSE(game.table().controls.remainingEnabled);
    const SavedGame saved = game.savedGame();
    game.restore(saved, "Finale", "FINALE", FileStamp{"13/12/2026", "18:00:00"});
    EXPECT_TRUE(game.table().controls.remainingEnabled);
}

// Resigning ends a Classic game at once: the player who resigns loses even when he
// leads, the tiles he had laid go back to his rack, and the history says so.
TEST_F(GameTest, AClassicPlayerWhoResignsLosesWhateverTheScore) {
    startGame(GameMode::Classic);
    // The player to move is chosen by the seed, so the loser and the winner are worked out rather
    // than fixed.
    const int resigning = game.state().currentPlayer;
    const int other = resigning == 1 ? 2 : 1;
    EXPECT_TRUE(game.canResign());
    EXPECT_NE(game.resignQuestion().text.find("abandonner la partie"), std::string::npos);
    // He has laid tiles but not counted them.
    layBest(resigning);

    game.resign();

    EXPECT_EQ(game.phase(), TurnPhase::Over);
    EXPECT_FALSE(game.canResign());
    // Each rack slot holding a tile adds 1; a full rack after resigning shows the laid tiles came
    // back.
    int onRack = 0;
    for (int k = 1; k <= kRackSize; ++k) {
        onRack += game.table().tiles.tileOnSlot(resigning, k) != 0;
    }
    EXPECT_EQ(onRack, kRackSize);
    const std::string& name = resigning == 1 ? game.state().playerName1 : game.state().playerName2;
    // The history line is checked exactly, number and spacing included.
    EXPECT_EQ(game.history().lines().back(), " 01  " + name + " : abandonne la partie.");
    // Once the game is Over, even a pass is refused.
    EXPECT_THROW(game.pass(), TurnOrderError);

    game.beginEnd();
    const EndOfGame end = game.end();
    ASSERT_TRUE(end.notice.has_value());
    EXPECT_NE(end.notice->text.find(name + " abandonne la partie."), std::string::npos);
    const std::string& winner = other == 1 ? game.state().playerName1 : game.state().playerName2;
    EXPECT_EQ(end.entry.name, winner);
    EXPECT_NE(end.question.text.find(winner + " est le gagnant(te)"), std::string::npos);
    game.finishEnd();
    EXPECT_TRUE(game.state().gameOver);
}

TEST_F(GameTest, OnlyTheClassicPlayerToMoveMayResign) {
    for (const GameMode mode : {GameMode::Training, GameMode::Duplicate}) {
        startGame(mode);
        EXPECT_FALSE(game.canResign());
        EXPECT_THROW(game.resign(), TurnOrderError);
    }
    startGame(GameMode::Classic);
    layBest(game.state().currentPlayer);
    game.count();
    // Resigning is refused once the count has been made, not only in the other modes.
    EXPECT_FALSE(game.canResign()) << "not while the count is shown";
    EXPECT_THROW(game.resign(), TurnOrderError);
}

TEST_F(GameTest, TheTimeLimitIsNotEnforcedWhileItIsHeld) {
    // Timing is set before startGame so the game starts with a two-second limit.
    options.timingOn = 1;
    options.timeLimit = "00:02";
    startGame(GameMode::Training);
    game.holdTimeLimit(true);
    // Four ticks, twice the limit, pass with no alarm while the limit is held.
    for (int s = 0; s < 4; ++s) {
        EXPECT_FALSE(game.everySecond().alarm) << s;
    }
    game.holdTimeLimit(false);
    game.restartMoveClock();
    bool alarm = false;
    // After release and a restart, the alarm must come within four ticks; the loop stops at the
    // first one.
    for (int s = 0; s < 4 && !alarm; ++s) {
        alarm = game.everySecond().alarm;
    }
    EXPECT_TRUE(alarm);
}

} // namespace
} // namespace lettrix
