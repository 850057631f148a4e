// What helps the player through a game: the letters he cannot see, the hint in
// steps, and how a game whose moves were taken back is recorded.

#include "ShippedWords.h"
#include "engine/game/Game.h"
#include "engine/players/LexiconIndex.h"
#include "engine/players/MoveGenerator.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace lettrix {
namespace {

// Drives seeded games through the Game object to check the aids a player gets: the count of unseen
// letters, the hint given in steps, and which modes offer hints and take-backs. The fixture starts
// a game of a chosen mode and finds the top placement with MoveGenerator, using the board's fixed
// tiles and the rack of the player to move. playTop then lays that placement through count,
// confirmation and draw, or passes when there is none. The word list and index are shared by the
// whole suite through static pointers, and every game draws from the same seed, 4242.
class PlayerAidsTest : public ::testing::Test {
protected:
    // The game member dereferences s_words in its initializer, so these pointers must be set
    // before any fixture is built; gtest runs this before the suite's first test.
    static void SetUpTestSuite() {
        s_words = &shippedWords();
        s_index = &shippedIndex();
    }

    // A game between people, or against the computer as player 2.
    void startGame(GameMode mode, bool computer = false) {
        // start must return 0 or the test stops; when the computer plays, its name goes in the
        // third box and it is made player 2 after start and before build.
        ASSERT_EQ(game.start(
                      mode, NameBoxes{"Ilvan", "Orla", computer ? "Ordinateur" : "Piet", "Marceu", "Soline"}),
                  0);
        if (computer) {
            game.setComputerOpponent(2, Strength::Expert);
        }
        game.build();
        game.setUp();
        game.finishSetUp();
        game.draw();
    }

    // Every top and hint here is worked out for this rack, so Classic turns alternate between
    // racks 1 and 2.
    int player() const { return rackOfPlayerToMove(game.state()); }

    std::optional<Placement> top() const {
        const Table& table = game.table();
        // Empty when the rack has no placement on the board; the seven-tile bonus comes from the
        // fixture's options.
        return MoveGenerator(*s_index).best(BoardLetters::fixedTiles(table), playableRack(table, player()),
                                            {options.sevenTileBonus});
    }

    // The player to move lays the top, or passes when there is none; then the draw.
    void playTop() {
        const std::optional<Placement> best = top();
        if (!best) {
            // A pass that leaves the turn in Drawing still needs its draw; when pass returns true,
            // or the phase is something else such as Over, nothing is drawn.
            if (!game.pass() && game.phase() == TurnPhase::Drawing) {
                game.draw();
            }
            return;
        }
        ASSERT_TRUE(game.layPlacement(best->tiles));
        ASSERT_TRUE(game.count().accepted());
        ASSERT_TRUE(game.countMessagesShown().has_value());
        // Only some confirmations ask which player gets the credit; when one does, it always goes
        // to player 1.
        if (game.answerConfirmation(Confirmation::Validate).askDuplicateCredit) {
            game.answerCredit(CreditTo::Player1);
        }
        game.draw();
    }

    Options options;
    // A fixed seed makes each game the same on every run, so loop bounds and expected lines stay
    // stable.
    SeededRandom random{4242};
    Game game{options, *s_words, random};
    static const WordList* s_words;
    static const LexiconIndex* s_index;
};

const WordList* PlayerAidsTest::s_words = nullptr;
const LexiconIndex* PlayerAidsTest::s_index = nullptr;

// The unseen letters, the player's own rack and the board share the 102 tiles out
// between them, all through a game of each kind; in Classic the unseen letters are
// the bag and the other rack, elsewhere the bag alone.
TEST_F(PlayerAidsTest, TheUnseenLettersTheRackAndTheBoardMakeTheWholeSet) {
    struct Kind {
        const char* name;
        GameMode mode;
    };
    for (const Kind kind : {Kind{"Training", GameMode::Training}, Kind{"Classic", GameMode::Classic},
                            Kind{"Duplicate", GameMode::Duplicate}}) {
        SCOPED_TRACE(kind.name);
        startGame(kind.mode);
        for (int move = 0; move < 40 && game.phase() != TurnPhase::Over; ++move) {
            SCOPED_TRACE(move);
            const UnseenLetters unseen = game.unseen();
            const Table& table = game.table();
            int board = 0;
            int rack = 0;
            int otherRack = 0;
            int bag = 0;
            // Tiles are numbered 1 to kTileCount. inBag adds 1 for each tile in the bag, and a
            // nonzero square from squareOf means the tile lies on the board.
            for (int t = 1; t <= kTileCount; ++t) {
                bag += game.state().inBag[static_cast<std::size_t>(t)];
                board += place::squareOf(table.tiles[t].place) != 0 ? 1 : 0;
            }
            for (int k = 1; k <= kRackSize; ++k) {
                rack += table.tiles.tileOnSlot(player(), k) != 0 ? 1 : 0;
                // The other rack is 2 when the player to move is 1, and 1 otherwise.
                otherRack += table.tiles.tileOnSlot(player() == 1 ? 2 : 1, k) != 0 ? 1 : 0;
            }
            // With 40 tiles on the board and 7 in the rack, unseen must total 102 − 47 = 55.
            ASSERT_EQ(unseen.total() + rack + board, kTileCount);
            EXPECT_EQ(unseen.inBag, bag);
            // In Classic the opponent's rack is hidden too: a bag of 48 and a full other rack give
            // 55. In the other modes only the bag counts.
            EXPECT_EQ(unseen.total(), bag + (kind.mode == GameMode::Classic ? otherRack : 0));
            int letters = unseen.blanks;
            for (const int n : unseen.counts) {
                letters += n;
            }
            EXPECT_EQ(letters, unseen.total());
            // Y is counted among the vowels along with A, E, I, O and U.
            EXPECT_EQ(unseen.vowels, unseen.counts['A' - 'A'] + unseen.counts['E' - 'A'] +
                                         unseen.counts['I' - 'A'] + unseen.counts['O' - 'A'] +
                                         unseen.counts['U' - 'A'] + unseen.counts['Y' - 'A']);
            playTop();
        }
    }
}

TEST_F(PlayerAidsTest, TheHintTellsTheTopInFourStepsAndTheMoveLineCountsThem) {
    startGame(GameMode::Training);
    const std::optional<Placement> best = top();
    ASSERT_TRUE(best.has_value());
    ASSERT_TRUE(game.hintOffered());
    const std::string points = std::to_string(best->points) + " points";
    const std::string length = "un mot de " + std::to_string(best->word.size()) + " lettres";
    const std::string at = " en " + best->position();
    struct Step {
        std::vector<std::string> says;
        std::vector<std::string> saysNot;
    };
    // Each step lists texts the hint must contain and texts it must not contain yet. The first
    // step gives only the points, and the second adds length and direction but still hides the
    // position.
    const Step steps[] = {
        {{"le meilleur coup rapporte " + points}, {"lettres", at}},
        {{points, length, best->across ? "horizontalement" : "verticalement"}, {at}},
        {{points, length, "commençant par ", at}, {}},
        {{best->shownWord() + at + ", " + points}, {}},
        {{best->shownWord() + at}, {}}, // a fifth click tells the whole placement again
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(++n);
        const std::string said = game.takeHint(best);
        EXPECT_EQ(game.table().info, said);
        EXPECT_TRUE(said.starts_with("Indice : ")) << said;
        for (const std::string& part : step.says) {
            EXPECT_NE(said.find(part), std::string::npos) << said << " / " << part;
        }
        for (const std::string& part : step.saysNot) {
            EXPECT_EQ(said.find(part), std::string::npos) << said << " / " << part;
        }
        // The step count stops at kHintSteps, so the fifth call repeats the placement without
        // raising it.
        EXPECT_EQ(game.hintSteps(), std::min(n, kHintSteps));
    }
    playTop();
    ASSERT_EQ(game.history().count(), 1);
    EXPECT_TRUE(game.history().lines().back().ends_with("  (4 indices)")) << game.history().lines().back();
    // The next move took none: its line says nothing of hints.
    EXPECT_EQ(game.hintSteps(), 0);
    // A hint taken and then a move taken back leaves the count at 0, and the move played again
    // afterwards carries no mention of hints in its line.
    game.takeHint(top());
    game.undo();
    EXPECT_EQ(game.hintSteps(), 0);
    playTop();
    EXPECT_EQ(game.history().lines().back().find("indice"), std::string::npos);
}

TEST_F(PlayerAidsTest, TheHintIsOfferedToAPersonLayingHisTilesInTrainingAndClassicOnly) {
    struct Case {
        const char* name;
        GameMode mode;
        bool computer;
        bool offered;
    };
    const Case cases[] = {
        {"Training", GameMode::Training, false, true},
        {"Classic between people", GameMode::Classic, false, true},
        {"Classic against the computer", GameMode::Classic, true, true},
        {"Duplicate", GameMode::Duplicate, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame(c.mode, c.computer);
        // If the computer is to move, it gets no hint and takeHint throws; passing for it hands
        // the turn to the person.
        if (game.computerToMove()) {
            EXPECT_FALSE(game.hintOffered());
            EXPECT_THROW(game.takeHint(top()), TurnOrderError);
            game.pass();
        }
        EXPECT_EQ(game.hintOffered(), c.offered);
        if (c.offered) {
            const std::optional<Placement> best = top();
            ASSERT_TRUE(game.layPlacement(best->tiles));
            // Counting opens the messages of the count, and the hint stays withheld until they are
            // answered.
            game.count();
            // The count's messages are open: no hint until the answer.
            EXPECT_FALSE(game.hintOffered());
        } else {
            EXPECT_THROW(game.takeHint(top()), TurnOrderError);
        }
    }
}

TEST_F(PlayerAidsTest, TakingBackIsOfferedInTrainingAndAgainstTheComputerOnly) {
    struct Case {
        const char* name;
        GameMode mode;
        bool computer;
        bool offered;
    };
    const Case cases[] = {
        {"Training", GameMode::Training, false, true},
        {"Classic between people", GameMode::Classic, false, false},
        {"Classic against the computer", GameMode::Classic, true, true},
        {"Duplicate", GameMode::Duplicate, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame(c.mode, c.computer);
        if (game.computerToMove()) {
            game.pass();
        }
        EXPECT_EQ(game.undoOffered(), c.offered);
        playTop();
        // The history length is recorded so a refused undo can be shown to leave it unchanged.
        const int lines = game.history().count();
        // Against the computer, its reply waits: the person can take back once it is played.
        EXPECT_EQ(game.canUndo(), c.offered && !game.computerToMove());
        if (!c.offered) {
            EXPECT_THROW(game.undo(), TurnOrderError);
            EXPECT_EQ(game.history().count(), lines);
        }
    }
}

// The best-score entry of a game where a move was taken back says so; a game
// played straight on says nothing.
TEST_F(PlayerAidsTest, AGameWithMovesTakenBackIsRecordedAsSuch) {
    // The same game is played twice: once straight on, and once with the first move taken back and
    // played again. Each run is capped at 60 further moves and must reach Over.
    for (const bool takeBack : {false, true}) {
        SCOPED_TRACE(takeBack);
        startGame(GameMode::Training);
        playTop();
        if (takeBack) {
            game.undo();
            playTop();
        }
        for (int move = 0; move < 60 && game.phase() != TurnPhase::Over; ++move) {
            playTop();
        }
        ASSERT_EQ(game.phase(), TurnPhase::Over);
        // beginEnd, end and finishEnd are called in this order, and the entry's kind text is the
        // only place the take-back shows.
        game.beginEnd();
        const EndOfGame end = game.end();
        EXPECT_EQ(end.entry.kind, takeBack ? " Entraînement(auto) (avec retours)." : " Entraînement(auto).");
        game.finishEnd();
    }
}

} // namespace
} // namespace lettrix
