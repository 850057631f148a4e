/*
 * Checks the letter exchange as a conversation between the engine and the window: beginExchange
 * returns the questions to show, answerExchange takes the typed letters and either refuses them,
 * asks again or sends tiles back to the bag, and endExchangeUnchanged closes an exchange the
 * player declined. Every call works on the fixture's Table and StandaloneGame, so each test
 * watches rack slots, bag flags, draw number, history and turn after each step. A Training
 * exchange at draw 1 drops the draw number to 0 while its questions are open; Classic keeps it.
 * The Classic fixture then follows the turn to the next player and on to a confirmed move.
 */
#include "engine/game/Exchange.h"

#include "engine/game/Placing.h"
#include "engine/game/StandaloneGame.h"
#include "engine/game/Turns.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace lettrix {
namespace {

// Starts from a Training game at draw 1 with player 1 to move and all tiles in the bag; deal then
// takes tiles from it onto the racks.
class ExchangeTest : public ::testing::Test {
protected:
    Table table;
    StandaloneGame state;

    void SetUp() override {
        GameState& g = state.game;
        g.gameMode = GameMode::Training;
        g.currentPlayer = 1;
        g.playerName1 = "Orla";
        g.playerName2 = "Piet";
        g.drawNumber = 1;
        g.inBag.fill(1);
        // Index 0 is not a tile: tiles run from 1 to kTileCount, and the counting loops skip 0.
        g.inBag[0] = 0;
    }
    // Puts tiles of these letters ('?' a blank) on the slots of a rack, slot 1 first.
    void deal(int player, const std::string& letters) {
        // Each letter takes the first tile of that face still in the bag; clearing its bag flag
        // keeps the next equal letter from reusing it, so "EE" gives two different tiles.
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const int t = tileInBag(letters[i]);
            table.tiles[t].place = place::slot(player, static_cast<int>(i) + 1);
            table.tiles[t].shown = true;
            state.game.inBag[static_cast<std::size_t>(t)] = 0;
        }
    }
    int tileInBag(char letter) const {
        for (int t = 1; t <= kTileCount; ++t) {
            if (tileFace(t) == letter && state.game.inBag[static_cast<std::size_t>(t)] == 1) {
                return t;
            }
        }
        // Records the missing letter and returns tile 1 so the test can go on to its other checks.
        ADD_FAILURE() << "no tile " << letter;
        return 1;
    }
    // Renders a rack as kRackSize characters with '.' for an empty slot; with seven slots, dealing
    // "ABC" reads "ABC....".
    std::string rack(int player) const {
        std::string letters;
        for (int k = 1; k <= kRackSize; ++k) {
            const int t = table.tiles.tileOnSlot(player, k);
            letters += t == 0 ? '.' : tileFace(t);
        }
        return letters;
    }
    // Sums the 0/1 bag flags over all tiles.
    int inBagCount() const {
        int n = 0;
        for (int t = 1; t <= kTileCount; ++t) {
            n += state.game.inBag[static_cast<std::size_t>(t)];
        }
        return n;
    }
};

TEST_F(ExchangeTest, TrainingQuestionOffersTheRackInSlotOrder) {
    deal(1, "ZEA?BE");
    // A tile laid on the board comes back first.
    const int laid = table.tiles.tileOnSlot(1, 1);
    // Moving the slot-1 tile to square 113 and rebuilding the values stands for a word being laid;
    // the default text below still lists it first.
    table.tiles[laid].place = place::onSquare(113);
    rebuildValues(table);
    const ExchangeStart start = beginExchange(table, state);
    EXPECT_EQ(table.tiles[laid].place, place::slot(1, 1));
    EXPECT_FALSE(start.confirmation.has_value());
    EXPECT_EQ(start.question.title, "Motrellographe");
    EXPECT_EQ(start.question.prompt, "\r\nSélectionnez les lettres à échanger.");
    EXPECT_EQ(start.question.defaultText, "ZEA?BE");
    // Training places the question at an offset of 300 by 300; Classic leaves the offset unset.
    EXPECT_EQ(start.question.offset, (Place{300, 300}));
    // The start value keeps draw 1 while the game shows 0 until the exchange ends.
    EXPECT_EQ(start.drawNumberBefore, 1);
    EXPECT_EQ(state.game.drawNumber, 0);
}

TEST_F(ExchangeTest, ClassicAsksFirstAndWarnsEachPlayer) {
    state.game.gameMode = GameMode::Classic;
    // Both racks are dealt so player 2's question can be checked in the same game.
    deal(1, "ABC");
    deal(2, "XYZ");
    state.game.drawNumber = 4;
    const ExchangeStart one = beginExchange(table, state);
    // Classic asks before changing anything and keeps the draw number at 4.
    EXPECT_EQ(state.game.drawNumber, 4);
    ASSERT_TRUE(one.confirmation.has_value());
    EXPECT_EQ(one.confirmation->text, "Si vous changez une ou toutes les lettres de votre chevalet,      \r\n"
                                      "vous passez un tour et ne marquez aucun points.\r\n"
                                      "\r\n"
                                      "                                Continuer ?");
    EXPECT_EQ(one.confirmation->title, "ATTENTION");
    EXPECT_EQ(one.confirmation->icon, MessageIcon::Critical);
    EXPECT_EQ(one.confirmation->buttons, MessageButtons::YesNo);
    const std::string warning =
        "Sélectionnez les lettres à échanger.\r\n\r\nAttention : si vous changez une ou "
        "toutes les lettres de votre chevalet, vous passez un tour et ne marquez aucun points.";
    EXPECT_EQ(one.question.title, "Echanger une lettre");
    EXPECT_EQ(one.question.prompt, warning);
    EXPECT_EQ(one.question.defaultText, "ABC");
    EXPECT_FALSE(one.question.offset.has_value());

    state.game.currentPlayer = 2;
    const ExchangeStart two = beginExchange(table, state);
    // Player 2's prompt differs only by a final full stop.
    EXPECT_EQ(two.question.prompt, warning + ".");
    EXPECT_EQ(two.question.defaultText, "XYZ");
}

TEST_F(ExchangeTest, NoOrCancelChangesNothing) {
    state.game.gameMode = GameMode::Classic;
    deal(1, "ABC");
    const ExchangeStart start = beginExchange(table, state);
    EXPECT_EQ(state.game.drawNumber, 1); // Classic: the first draw goes on
    // Declining the warning closes the exchange with nothing changed.
    endExchangeUnchanged(table, state, start);
    EXPECT_EQ(state.game.drawNumber, 1);

    const ExchangeStart again = beginExchange(table, state);
    // An empty answer counts as a cancel: no message, no new question, no draw, and the rack,
    // history and turn stay as they were.
    const ExchangeResult r = answerExchange(table, state, again, "");
    EXPECT_FALSE(r.message.has_value());
    EXPECT_FALSE(r.askAgain.has_value());
    EXPECT_FALSE(r.startDraw);
    EXPECT_EQ(state.game.drawNumber, 1);
    EXPECT_EQ(rack(1), "ABC....");
    EXPECT_EQ(state.history.count(), 0);
    EXPECT_EQ(state.game.currentPlayer, 1);
}

// Answers that end the exchange with a message and change nothing.
struct Refused {
    const char* answer;
    const char* text;
};

// Names each case by its answer in the test output.
void PrintTo(const Refused& r, std::ostream* os) {
    *os << r.answer;
}

class RefusedAnswerTest : public ExchangeTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedAnswerTest, EndsUnchanged) {
    deal(1, "ABEE?");
    const ExchangeStart start = beginExchange(table, state);
    // Each listed answer leaves rack, bag, draw number and history untouched; the 97 expected in
    // the bag are all tiles but the five dealt.
    const ExchangeResult r = answerExchange(table, state, start, GetParam().answer);
    ASSERT_TRUE(r.message.has_value());
    EXPECT_EQ(r.message->text, GetParam().text);
    EXPECT_EQ(r.message->title, "Changement de lettre");
    EXPECT_EQ(r.message->icon, MessageIcon::Warning);
    EXPECT_FALSE(r.askAgain.has_value());
    EXPECT_FALSE(r.startDraw);
    EXPECT_EQ(r.tilesReturned, 0);
    EXPECT_EQ(state.game.drawNumber, 1);
    EXPECT_EQ(rack(1), "ABEE?..");
    EXPECT_EQ(inBagCount(), 97);
    EXPECT_EQ(state.history.count(), 0);
}

// Each refusal names the first bad character, a lower-case accented letter shown in capitals and a
// space as itself. Length comes first: nine invalid characters still get the seven-letter message.
INSTANTIATE_TEST_SUITE_P(
    Answers, RefusedAnswerTest,
    ::testing::Values(Refused{"1", "Le caractère 1 n'est pas valide."},
                      Refused{"é", "Le caractère É n'est pas valide."},
                      Refused{"A B", "Le caractère   n'est pas valide."},
                      // Every character is checked before any is looked for on the rack.
                      Refused{"Z1", "Le caractère 1 n'est pas valide."},
                      Refused{"ABEE?AAA", "Vous ne pouvez pas échanger plus de 7 lettres."},
                      Refused{"ééééééééé", "Vous ne pouvez pas échanger plus de 7 lettres."}));

TEST_F(ExchangeTest, MissingLetterAsksAgainWithTheAnswer) {
    deal(1, "ABC");
    const ExchangeStart start = beginExchange(table, state);
    // Lower-case letters are accepted: "a" matches the A on the rack, and the missing Z is named
    // in capitals.
    const ExchangeResult r = answerExchange(table, state, start, "az");
    ASSERT_TRUE(r.message.has_value());
    EXPECT_EQ(r.message->text, "Erreur de saisie:\r\nLa lettre Z n'est pas présente.       ");
    EXPECT_EQ(r.message->title, "Erreur");
    EXPECT_EQ(r.message->icon, MessageIcon::Critical);
    ASSERT_TRUE(r.askAgain.has_value());
    // The repeated question is the first one with the typed answer as its default text, so the
    // player can correct it.
    InputRequest expected = start.question;
    expected.defaultText = "az";
    EXPECT_EQ(*r.askAgain, expected);
    EXPECT_FALSE(r.startDraw);
    EXPECT_EQ(state.game.drawNumber, 0); // still within the exchange
    // The second answer is taken.
    const ExchangeResult done = answerExchange(table, state, start, "a");
    // The same start value serves the retry, and the accepted answer brings the draw back to 1.
    EXPECT_TRUE(done.startDraw);
    EXPECT_EQ(rack(1), ".BC....");
    EXPECT_EQ(state.game.drawNumber, 1);
}

// Which tiles go back for an answer.
struct Returned {
    const char* rack;
    const char* answer;
    const char* left; // what stays on the rack, '.' for an empty slot
};

void PrintTo(const Returned& r, std::ostream* os) {
    *os << r.rack << " / " << r.answer;
}

class ReturnedTilesTest : public ExchangeTest, public ::testing::WithParamInterface<Returned> {};

TEST_P(ReturnedTilesTest, SlotBySlot) {
    deal(1, GetParam().rack);
    const ExchangeStart start = beginExchange(table, state);
    // Records which tile sits in each slot before the answer, so a tile counts as returned when
    // its slot no longer holds it afterwards.
    std::vector<int> onRack;
    for (int k = 1; k <= kRackSize; ++k) {
        onRack.push_back(table.tiles.tileOnSlot(1, k));
    }
    const ExchangeResult r = answerExchange(table, state, start, GetParam().answer);
    EXPECT_TRUE(r.startDraw);
    EXPECT_FALSE(r.message.has_value());
    EXPECT_EQ(rack(1), GetParam().left);
    int returned = 0;
    for (int k = 1; k <= kRackSize; ++k) {
        const int t = onRack[static_cast<std::size_t>(k - 1)];
        if (t != 0 && table.tiles.tileOnSlot(1, k) != t) {
            ++returned;
            // A returned tile goes to the exchange-return place in the bag area, is flagged back
            // in the bag and is hidden.
            EXPECT_EQ(table.tiles[t].place, place::kExchangeReturn);
            EXPECT_TRUE(place::inBagArea(table.tiles[t].place));
            EXPECT_EQ(state.game.inBag[static_cast<std::size_t>(t)], 1);
            EXPECT_FALSE(table.tiles[t].shown);
        }
    }
    // The count in the result must match the tiles found gone.
    EXPECT_EQ(r.tilesReturned, returned);
}

// Letters match regardless of case and order; "AA" against one A returns one tile, "E" against E
// in slots 1, 3 and 5 returns slot 1, "EE" slots 1 and 3. A '?' matches a blank like any letter.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReturnedTilesTest,
    ::testing::Values(Returned{"ABCDEFG", "ABCDEFG", "......."}, Returned{"ABCDEFG", "gfedcba", "......."},
                      Returned{"ABCDEFG", "d", "ABC.EFG"},
                      // Typed twice, held once: one tile.
                      Returned{"ABCDEFG", "AA", ".BCDEFG"},
                      // Typed once, held twice: the lower slot.
                      Returned{"EBEAE", "E", ".BEAE.."}, Returned{"EBEAE", "EE", ".B.AE.."},
                      Returned{"A?B?C", "?", "A.B?C.."}, Returned{"A?B?C", "??c", "A.B...."}));

TEST_F(ExchangeTest, TrainingAtDrawOneStaysAtOne) {
    deal(1, "ABCDEFG");
    const ExchangeStart start = beginExchange(table, state);
    // Accepting one letter writes one history line and counts it in historyCount.
    answerExchange(table, state, start, "A");
    ASSERT_EQ(state.history.count(), 1);
    // At draw 1 the line is numbered 00 and the draw number returns to 1, not 2.
    EXPECT_EQ(state.history.lines()[0], " 00  Changement de lettre.");
    EXPECT_EQ(state.game.historyCount, 1);
    EXPECT_EQ(state.game.drawNumber, 1);
}

TEST_F(ExchangeTest, TrainingLaterAddsOne) {
    deal(1, "ABCDEFG");
    state.game.drawNumber = 6;
    const ExchangeStart start = beginExchange(table, state);
    answerExchange(table, state, start, "A");
    EXPECT_EQ(state.history.lines().at(0), " 06  Changement de lettre.");
    // From draw 6 the line is numbered 06 and the draw moves on to 7.
    EXPECT_EQ(state.game.drawNumber, 7);
}

// "Tirage" keeps showing the draw while the questions of an exchange at draw 1
// are open, whatever way the exchange ends.
TEST_F(ExchangeTest, TheDrawShownDoesNotChangeWhileTheQuestionsAreOpen) {
    deal(1, "ABCDEFG");
    // The three answers end the exchange three ways: cancelled, refused for the character 1, and
    // accepted; each clears the shown draw and restores draw 1.
    for (const char* answer : {"", "1", "A"}) {
        const ExchangeStart start = beginExchange(table, state);
        ASSERT_EQ(state.game.drawNumber, 0);
        EXPECT_EQ(table.drawShownDuringExchange, std::optional<std::int16_t>(1)) << answer;
        answerExchange(table, state, start, answer);
        EXPECT_FALSE(table.drawShownDuringExchange.has_value()) << answer;
        EXPECT_EQ(state.game.drawNumber, 1) << answer;
    }
    // Classic does not drop the draw to 0 but still records the draw to show, so declining the
    // warning must clear it too.
    state.game.gameMode = GameMode::Classic;
    const ExchangeStart start = beginExchange(table, state);
    EXPECT_EQ(table.drawShownDuringExchange, std::optional<std::int16_t>(1));
    endExchangeUnchanged(table, state, start); // "No" to the warning
    EXPECT_FALSE(table.drawShownDuringExchange.has_value());
}

// Training: the player keeps the turn, and the move clock goes on.
TEST_F(ExchangeTest, TrainingLeavesTheMoveClockRunning) {
    deal(1, "ABCDEFG");
    state.window.clockRunning = true;
    state.window.clockSeconds = 40;
    table.moveClock = "00:00:40";
    // In Training the player keeps the turn, so the clock seconds and the shown move clock stay as
    // they were.
    answerExchange(table, state, beginExchange(table, state), "A");
    EXPECT_EQ(state.window.clockSeconds, 40);
    EXPECT_EQ(table.moveClock, "00:00:40");
}

class ClassicExchangeTest : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        // Both players hold full racks and player 1 has the turn; firstPlayerName is set to player
        // 1.
        state.game.gameMode = GameMode::Classic;
        state.game.firstPlayerName = "Orla";
        state.window.turnPlayer = 1;
        deal(1, "ABCDEFG");
        deal(2, "HIJKLMN");
    }
};

// The first player exchanges at draw 1: the other player's move is still of the
// first draw ("Tirage" shows 1, never 0), and the second draw begins when the turn
// comes back.
TEST_F(ClassicExchangeTest, FirstPlayerAtDrawOne) {
    const ExchangeStart start = beginExchange(table, state);
    const ExchangeResult r = answerExchange(table, state, start, "AB");
    EXPECT_TRUE(r.startDraw);
    EXPECT_EQ(r.tilesReturned, 2);
    // The history line names the player and numbers the draw 01.
    EXPECT_EQ(state.history.lines().at(0), " 01  Orla : changement de lettre.");
    EXPECT_EQ(state.game.drawNumber, 1);
    EXPECT_EQ(state.game.currentPlayer, 2);
    EXPECT_EQ(state.window.turnPlayer, 2);
    // The turn goes to player 2 and the info line says so, while the draw number stays 1.
    EXPECT_EQ(table.info, "\r\nPiet joue.");

    MoveCount count;
    count.horizontalPoints = 9;
    count.mainWord = "LI";
    table.moveTime = "00:30";
    // Player 2's move of 9 horizontal points is the second of draw 1.
    confirmMove(table, state, count, 1);
    // The move line shows the name, word, points, player 2's average and the move time.
    EXPECT_EQ(state.history.lines().at(1), " 01  Piet        LI              9     9,00   00:30");
    EXPECT_EQ(table.scores.average2, "9,00");
    // The combined average "4,50" is half of player 2's "9,00".
    EXPECT_EQ(table.scores.average, "4,50");
    // Only after player 2's move does draw 2 begin and the turn come back to player 1.
    EXPECT_EQ(state.game.drawNumber, 2);
    EXPECT_EQ(state.game.currentPlayer, 1);
}

// The turn passes: the next player's clock starts from zero, as after a pass;
// an exchange given up leaves the clock alone.
TEST_F(ClassicExchangeTest, TheNextPlayerStartsWithTheMoveClockAtZero) {
    state.window.clockRunning = true;
    state.window.clockMinutes = 2;
    state.window.clockSeconds = 40;
    table.moveClock = "00:02:40";
    // Declining the warning leaves the running clock at 40 seconds.
    endExchangeUnchanged(table, state, beginExchange(table, state));
    EXPECT_EQ(state.window.clockSeconds, 40);

    // An accepted exchange passes the turn and restarts the clock from 00:00:00, still running.
    answerExchange(table, state, beginExchange(table, state), "A");
    EXPECT_EQ(state.window.clockMinutes, 0);
    EXPECT_EQ(state.window.clockSeconds, 0);
    EXPECT_EQ(table.moveClock, "00:00:00");
    EXPECT_TRUE(state.window.clockRunning);
}

TEST_F(ClassicExchangeTest, SecondPlayerAtDrawOneBringsTheTurnBack) {
    // Player 2 plays second at draw 1, so his exchange closes that draw.
    state.game.currentPlayer = 2;
    state.window.turnPlayer = 2;
    const ExchangeStart start = beginExchange(table, state);
    // All seven letters go back, emptying rack 2; rack 1 is untouched.
    answerExchange(table, state, start, "HIJKLMN");
    EXPECT_EQ(rack(2), ".......");
    EXPECT_EQ(rack(1), "ABCDEFG");
    EXPECT_EQ(state.history.lines().at(0), " 01  Piet : changement de lettre.");
    // The draw moves to 2, and the turn and info line return to player 1.
    EXPECT_EQ(state.game.drawNumber, 2);
    EXPECT_EQ(state.game.currentPlayer, 1);
    EXPECT_EQ(state.window.turnPlayer, 1);
    EXPECT_EQ(table.info, "\r\nOrla joue.");
}

} // namespace
} // namespace lettrix
