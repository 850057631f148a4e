/*
 * Tests the turn operations of the standalone game: validating or cancelling a counted move,
 * crediting a Duplicate move to one player, passing or timing out in Classic, the long-word note
 * of the confirmation and the pass question. Each test builds a Table and a StandaloneGame, often
 * through LaidBoard, sets the GameState and window fields the operation reads, calls it and checks
 * scores, draw number, turn, info text, history lines and tile marks. In Duplicate the calls come
 * in a fixed order: confirmMove with answer 1 only asks for the credit, and creditDuplicateMove
 * then applies it and lets the draw start.
 */
#include "engine/game/Turns.h"

#include "engine/game/EndOfGame.h"
#include "engine/game/HistoryLine.h"
#include "engine/game/LaidBoard.h"
#include "engine/game/MoveClock.h"
#include "engine/game/Placing.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace lettrix {
namespace {

using testing::LaidBoard;

// Builds a MoveCount holding only the points and the main word; the credit tests pass it straight
// to confirmMove without counting a board.
MoveCount counted(int points, const std::string& word) {
    MoveCount count;
    count.horizontalPoints = points;
    count.mainWord = word;
    return count;
}

// ---------------------------------------------------------------------------
// Credit by kind of game: one validated move from a given score table.

struct Turn {
    // The draw number, GameState::currentPlayer and the window's turnPlayer; in the cases
    // turnPlayer is 0 in Training and Duplicate and equals currentPlayer in Classic.
    int draw;
    int currentPlayer;
    int turnPlayer;
};

// Mirrors ScoreBoard: three integer totals and three averages kept as text with a decimal comma
// and two decimals, such as "8,33".
struct Scores {
    int total1, total2, total;
    std::string average1, average2, average;
};

struct CreditCase {
    const char* what;
    GameMode mode;
    // The name compared with the player names to tell when a Classic draw is complete; left empty
    // in Training and Duplicate cases.
    std::string firstPlayer;
    Turn before;
    Scores scores;
    int moves1, moves2; // Duplicate: moves credited so far
    int points;
    int duplicateAnswer; // DuplicateCreditDialog's own answer: 0 close box, 1, 2
    Turn after;
    Scores expected;
    // The expected table.info after the credit; it starts as "avant", so an empty expectation
    // means the text was cleared.
    std::string info;
    // The single history line expected: draw on two digits, name padded to a column, word, points,
    // the player's new average and the move time.
    std::string line;
};

// Lets gtest print a failing parameter as its description rather than as raw bytes.
void PrintTo(const CreditCase& c, std::ostream* os) {
    *os << c.what;
}

class CreditTest : public ::testing::TestWithParam<CreditCase> {};

TEST_P(CreditTest, ScoresDrawAndHistory) {
    const CreditCase& c = GetParam();
    Table table;
    StandaloneGame state;
    GameState& g = state.game;
    g.gameMode = c.mode;
    g.playerName1 = "Orla";
    g.playerName2 = "Piet";
    g.firstPlayerName = c.firstPlayer;
    g.currentPlayer = static_cast<std::uint8_t>(c.before.currentPlayer);
    g.drawNumber = static_cast<std::int16_t>(c.before.draw);
    // Seeds the window's turn player and, for Duplicate, how many moves each player has been
    // credited, since those counts divide the Duplicate averages.
    state.window.turnPlayer = static_cast<std::uint8_t>(c.before.turnPlayer);
    state.window.movesPlayer1 = static_cast<std::uint8_t>(c.moves1);
    state.window.movesPlayer2 = static_cast<std::uint8_t>(c.moves2);
    const Scores& b = c.scores;
    table.scores = ScoreBoard{b.total1, b.total2, b.total, b.average1, b.average2, b.average};
    // The move time shown here is what ends the history line, "00:05" in every case.
    table.moveTime = "00:05";
    table.info = "avant";

    const MoveCount count = counted(c.points, "MOT");
    // Answer 1 validates; in Duplicate this only raises askDuplicateCredit, so the second call
    // with the case's answer is what credits the points and starts the draw.
    MoveValidation v = confirmMove(table, state, count, 1);
    if (c.mode == GameMode::Duplicate) {
        ASSERT_TRUE(v.askDuplicateCredit);
        EXPECT_FALSE(v.startDraw);
        v = creditDuplicateMove(table, state, count, c.duplicateAnswer);
    }
    EXPECT_TRUE(v.startDraw);
    EXPECT_FALSE(v.askDuplicateCredit);

    // Worked numbers: Training at draw 3 gives (20 + 5) / 3 = 8,33 and leaves the combined total
    // at 20; Classic at draw 3 gives 151 / (2 × 3) = 25,17; Duplicate with 2 earlier credits gives
    // 27 / 3 = 9,00 for the player and 37 / 3 = 12,33 over the draws; at draw 0 the averages stay
    // 0,00.
    const Scores& e = c.expected;
    EXPECT_EQ(table.scores.total1, e.total1);
    EXPECT_EQ(table.scores.total2, e.total2);
    EXPECT_EQ(table.scores.total, e.total);
    EXPECT_EQ(table.scores.average1, e.average1);
    EXPECT_EQ(table.scores.average2, e.average2);
    EXPECT_EQ(table.scores.average, e.average);
    // The draw advances in Training and Duplicate at each move, and in Classic only when the turn
    // returns to firstPlayerName: Orla at draw 1 keeps draw 1, Piet closing it makes draw 2.
    EXPECT_EQ(g.drawNumber, c.after.draw);
    EXPECT_EQ(g.currentPlayer, c.after.currentPlayer);
    EXPECT_EQ(state.window.turnPlayer, c.after.turnPlayer);
    EXPECT_EQ(table.info, c.info);
    // Exactly one history line per validated move, and the game's own historyCount must agree with
    // the History object.
    ASSERT_EQ(state.history.count(), 1);
    EXPECT_EQ(state.history.lines()[0], c.line);
    EXPECT_EQ(g.historyCount, 1);
    EXPECT_TRUE(state.window.wordOnBoard);
}

// Classic info messages begin with this CR LF pair before "<name> joue.".
const std::string kNl = "\r\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kinds, CreditTest, ::testing::Values(
    // Training: the player's average over the draws; the combined total is not kept.
    CreditCase{"Training first move", GameMode::Training, "", {1, 1, 0},
               {0, 0, 0, "0,00", "0,00", "0,00"}, 0, 0, 8, 0,
               {2, 1, 0}, {8, 0, 0, "8,00", "0,00", "0,00"}, "",
               " 01  Orla        MOT             8     8,00   00:05"},
    CreditCase{"Training average rounds", GameMode::Training, "", {3, 1, 0},
               {20, 0, 20, "10,00", "0,00", "0,00"}, 0, 0, 5, 0,
               {4, 1, 0}, {25, 0, 20, "8,33", "0,00", "0,00"}, "",
               " 03  Orla        MOT             5     8,33   00:05"},
    CreditCase{"Training after an exchange at draw 1 keeps the average", GameMode::Training, "", {0, 1, 0},
               {0, 0, 0, "0,00", "0,00", "0,00"}, 0, 0, 12, 0,
               {1, 1, 0}, {12, 0, 0, "0,00", "0,00", "0,00"}, "",
               " 00  Orla        MOT             12    0,00   00:05"},
    // Classic: the turn passes; a new draw when it comes back to the first player;
    // the combined average counts two moves a draw.
    CreditCase{"Classic first player at draw 1", GameMode::Classic, "Orla", {1, 1, 1},
               {0, 0, 0, "0,00", "0,00", "0,00"}, 0, 0, 8, 0,
               {1, 2, 2}, {8, 0, 8, "8,00", "0,00", "4,00"}, kNl + "Piet joue.",
               " 01  Orla        MOT             8     8,00   00:05"},
    CreditCase{"Classic second player closes the draw", GameMode::Classic, "Orla", {1, 2, 2},
               {8, 0, 8, "8,00", "0,00", "4,00"}, 0, 0, 5, 0,
               {2, 1, 1}, {8, 5, 13, "8,00", "5,00", "6,50"}, kNl + "Orla joue.",
               " 01  Piet        MOT             5     5,00   00:05"},
    CreditCase{"Classic player 2 began", GameMode::Classic, "Piet", {3, 1, 1},
               {30, 20, 50, "10,00", "10,00", "8,33"}, 0, 0, 101, 0,
               {4, 2, 2}, {131, 20, 151, "43,67", "10,00", "25,17"}, kNl + "Piet joue.",
               " 03  Orla        MOT             101   43,67  00:05"},
    CreditCase{"Classic at draw 0 keeps the averages", GameMode::Classic, "Orla", {0, 2, 2},
               {0, 0, 0, "0,00", "0,00", "0,00"}, 0, 0, 9, 0,
               {1, 1, 1}, {0, 9, 9, "0,00", "0,00", "0,00"}, kNl + "Orla joue.",
               " 00  Piet        MOT             9     0,00   00:05"},
    // Duplicate: each player's average over his own credited moves, the common
    // one over the draws.
    CreditCase{"Duplicate to player 1", GameMode::Duplicate, "", {3, 1, 0},
               {20, 10, 30, "10,00", "10,00", "15,00"}, 2, 1, 7, 1,
               {4, 1, 0}, {27, 10, 37, "9,00", "10,00", "12,33"}, "Orla a marqué 7   points.",
               " 03  Orla        MOT             7     9,00   00:05"},
    CreditCase{"Duplicate to player 2", GameMode::Duplicate, "", {3, 1, 0},
               {20, 10, 30, "10,00", "10,00", "15,00"}, 2, 1, 14, 2,
               {4, 1, 0}, {20, 24, 44, "10,00", "12,00", "14,67"}, "Piet a marqué 14  points.",
               " 03  Piet        MOT             14    12,00  00:05"},
    CreditCase{"Duplicate close box credits player 2", GameMode::Duplicate, "", {1, 1, 0},
               {0, 0, 0, "0,00", "0,00", "0,00"}, 0, 0, 120, 0,
               {2, 1, 0}, {0, 120, 120, "0,00", "120,00", "120,00"}, "Piet a marqué 120 points.",
               " 01  Piet        MOT             120   120,00 00:05"}),
    [](const ::testing::TestParamInfo<CreditCase>& info) { return "case" + std::to_string(info.index); });
// clang-format on

// Both players under the first player's name: every change of turn is a new draw.
TEST(ClassicDrawTest, SameNamesAdvanceEveryTurn) {
    Table table;
    StandaloneGame state;
    GameState& g = state.game;
    g.gameMode = GameMode::Classic;
    g.playerName1 = g.playerName2 = g.firstPlayerName = "Orla";
    g.currentPlayer = 1;
    g.drawNumber = 1;
    state.window.turnPlayer = 1;
    // The draw number rises by one at each confirmed move here, 1 to 2 then 2 to 3, since each
    // next player carries the first player's name.
    confirmMove(table, state, counted(4, "LI"), 1);
    EXPECT_EQ(g.drawNumber, 2);
    confirmMove(table, state, counted(4, "LA"), 1);
    EXPECT_EQ(g.drawNumber, 3);
}

// ---------------------------------------------------------------------------
// Validating and cancelling a move laid on the board.

class ConfirmTest : public ::testing::Test {
protected:
    LaidBoard board;
    void SetUp() override {
        board.state.game.gameMode = GameMode::Training;
        board.state.game.currentPlayer = 1;
        board.state.game.playerName1 = "Ilvan";
        board.state.game.drawNumber = 2;
        // MOT is fixed from square 112 and the S put on 115, so the move counted is MOTS for 6
        // points.
        board.fixed("MOT", 112, 1);
        board.put('S', 115);
        board.put('e', 130); // a blank given E
        board.state.window.clockMinutes = 1;
        board.state.window.clockSeconds = 7;
        // The clock text and the move time must agree with the window's 1 minute 7 seconds, so the
        // reset to zero can be seen in each.
        board.table.moveClock = "00:01:07";
        board.table.moveTime = "01:07";
        board.table.controls.countEnabled = true;
        board.table.controls.tidyEnabled = true;
        // An unaccepted count would make every test of this fixture check an invalid move; the
        // assertion stops it in SetUp.
        count = countMove(board.table, board.state);
        ASSERT_TRUE(count.accepted());
    }
    MoveCount count;
};

TEST_F(ConfirmTest, ValidatedMoveFixesTilesAndResetsTheClock) {
    Table& table = board.table;
    StandaloneGame& state = board.state;
    // Answer 1 is the validating button of the confirmation.
    const MoveValidation v = confirmMove(table, state, count, 1);
    EXPECT_TRUE(v.startDraw);
    EXPECT_EQ(state.game.dialogAnswer, 1);
    EXPECT_TRUE(state.game.unsavedChanges);
    EXPECT_TRUE(table.controls.saveEnabled);
    EXPECT_FALSE(table.controls.tidyEnabled);
    EXPECT_FALSE(table.controls.countEnabled);
    for (int n : {112, 113, 114, 115, 130}) {
        // Mark 9 is expected on every square of the move, including the already fixed 112 to 114,
        // and none of its tiles may move any more.
        EXPECT_EQ(table.squareMarks[n], 9) << n;
        EXPECT_FALSE(table.tiles[table.tiles.tileOnSquare(n)].movable) << n;
    }
    // Once fixed, the first blank's label can no longer be changed and its letter is stored in
    // capitals, while the second blank, not played, keeps its label enabled.
    EXPECT_FALSE(table.tiles[kFirstBlank].blankLabelEnabled);
    EXPECT_TRUE(table.tiles[kSecondBlank].blankLabelEnabled);
    EXPECT_EQ(table.tiles[kFirstBlank].letter, 'E');
    // The move clock starts again from zero; the move's own time is in the history.
    EXPECT_EQ(state.window.clockMinutes, 0);
    EXPECT_EQ(state.window.clockSeconds, 0);
    EXPECT_EQ(table.moveClock, "00:00:00");
    EXPECT_FALSE(state.window.clockRunning);
    // The line is draw 02, the name, MOTS, 6 points, the average 6 / 2 = 3,00 over two draws, and
    // 01:07 taken before the clock was reset.
    EXPECT_EQ(state.history.lines().at(0), " 02  Ilvan       MOTS            6     3,00   01:07");
}

TEST_F(ConfirmTest, CancelledMoveRestoresTheMarks) {
    Table& table = board.table;
    StandaloneGame& state = board.state;
    // Both answers cancel and both are recorded as answer 2; the loop cancels twice on the same
    // state, so a second cancel must find and leave everything as the first did.
    for (int result : {2, 0}) { // "Annuler" and the close box
        SCOPED_TRACE(result);
        const MoveValidation v = confirmMove(table, state, count, result);
        EXPECT_FALSE(v.startDraw);
        EXPECT_FALSE(v.askDuplicateCredit);
        EXPECT_EQ(state.game.dialogAnswer, 2);
        EXPECT_TRUE(state.window.clockRunning);
        EXPECT_FALSE(table.controls.saveEnabled);
        // Squares of the laid S and blank go back to mark 0 while the fixed MOT keeps 9, and the S
        // becomes movable again.
        EXPECT_EQ(table.squareMarks[115], 0);
        EXPECT_EQ(table.squareMarks[130], 0);
        EXPECT_EQ(table.squareMarks[113], 9);
        EXPECT_TRUE(table.tiles[table.tiles.tileOnSquare(115)].movable);
        EXPECT_EQ(state.history.count(), 0);
        EXPECT_EQ(state.game.drawNumber, 2);
        // Counting again gives the same move.
        const MoveCount again = countMove(table, state);
        EXPECT_EQ(again.total(), count.total());
        EXPECT_EQ(again.mainWord, count.mainWord);
    }
}

// The note is built from GameState::longWord and consumes it, so only the first confirmation after
// a long word shows it.
TEST_F(ConfirmTest, LongWordNoteIsShownOnce) {
    GameState& g = board.state.game;
    g.longWord = "ABCDEFGHIJ";
    const ConfirmationDialog first = openConfirmation(g, count);
    EXPECT_EQ(first.points, "6");
    EXPECT_EQ(first.longWordNote, "Le mot '' ABCDEFGHIJ '' que vous avez validé contient plus\r\n"
                                  "de neuf lettres. Sa validité n'a donc pas été vérifié par le programme.");
    EXPECT_TRUE(g.longWord.empty());
    EXPECT_EQ(openConfirmation(g, count).longWordNote, "");
}

// ---------------------------------------------------------------------------
// Duplicate: the dialog's captions and the manual-draw rack return.

class DuplicateTest : public ::testing::Test {
protected:
    LaidBoard board;
    void SetUp() override {
        GameState& g = board.state.game;
        g.gameMode = GameMode::Duplicate;
        g.currentPlayer = 1;
        g.playerName1 = "Marceline12"; // names typed longer than 10 are cut when the game starts
        g.playerName2 = "Soline";
        g.drawNumber = 1;
        // Every tile counts as in the bag until the SetUp takes some out.
        g.inBag.fill(1);
        board.lay("MOT", 112, 1);
        // Four tiles left on the rack.
        for (int k = 1; k <= 4; ++k) {
            // Tiles 21 to 24 go on slots 1 to 4 of rack 1 and leave the bag, so the move does not
            // use every rack tile.
            const int t = 20 + k;
            board.table.tiles[t].place = place::slot(1, k);
            g.inBag[static_cast<std::size_t>(t)] = 0;
        }
        count = countMove(board.table, board.state);
        ASSERT_TRUE(count.accepted());
    }
    MoveCount count;
};

TEST_F(DuplicateTest, AsksWhichPlayerWithNamesCutToTen) {
    const MoveValidation v = confirmMove(board.table, board.state, count, 1);
    EXPECT_TRUE(v.askDuplicateCredit);
    EXPECT_FALSE(v.startDraw);
    // "Marceline12" has 11 characters, and the button shows its first 10.
    EXPECT_EQ(v.player1Button, "Marceline1");
    EXPECT_EQ(v.player2Button, "Soline");
    // Answer 0 here means the credit is still pending: the move's squares are marked, no history
    // line is written and no draw starts.
    EXPECT_EQ(board.state.game.dialogAnswer, 0);
    EXPECT_TRUE(board.state.window.wordOnBoard);
    EXPECT_EQ(board.table.squareMarks[113], 9);
    EXPECT_EQ(board.state.history.count(), 0);
}

// The seconds go on ticking while DuplicateCreditDialog is open: the clock then shows 00:00,
// but the history line keeps the time the move took.
TEST_F(DuplicateTest, TheHistoryLineShowsTheTimeTheMoveTook) {
    StandaloneGame& state = board.state;
    state.window.clockMinutes = 1;
    state.window.clockSeconds = 23;
    // With the clock not running, the tick only shows the stored minutes and seconds.
    everySecond(board.table, state); // the clock stopped at the count: shows 01:23
    ASSERT_EQ(board.table.moveTime, "01:23");
    confirmMove(board.table, state, count, 1);
    everySecond(board.table, state); // a tick while the credit is asked
    // The tick while the credit dialog is open shows 00:00, yet the line written at the credit
    // still ends with 01:23.
    EXPECT_EQ(board.table.moveTime, "00:00");
    creditDuplicateMove(board.table, state, count, 2);
    ASSERT_EQ(state.history.count(), 1);
    const std::string& line = state.history.lines()[0];
    EXPECT_EQ(line.substr(line.size() - 5), "01:23") << line;
}

TEST_F(DuplicateTest, ManualDrawPutsTheRackBackInTheBag) {
    board.state.options.manualDraw = 1;
    confirmMove(board.table, board.state, count, 1);
    creditDuplicateMove(board.table, board.state, count, 1);
    for (int k = 1; k <= 4; ++k) {
        const Tile& tile = board.table.tiles[20 + k];
        // With a manual draw, each tile left on the rack goes to the bag line kLimite2 at rack
        // height and is flagged in the bag again.
        EXPECT_EQ(tile.place.left, place::kLimite2);
        EXPECT_EQ(tile.place.top, place::kRackTop);
        EXPECT_EQ(board.state.game.inBag[static_cast<std::size_t>(20 + k)], 1);
    }
    EXPECT_EQ(board.state.options.manualDraw, 1);
    EXPECT_FALSE(
        board.table.tiles[board.table.tiles.tileOnSquare(113)].movable); // the move stays on the board
}

TEST_F(DuplicateTest, ManualDrawEndsOnceTheBagAreaIsEmpty) {
    board.state.options.manualDraw = 1;
    for (int t = 1; t <= kTileCount; ++t) {
        Tile& tile = board.table.tiles[t];
        if (place::inBagArea(tile.place)) {
            // Moves every tile already in the bag area onto the kLimite2 line, so none lies beyond
            // it.
            tile.place.left = place::kLimite2; // sent back earlier: on the line, not beyond it
        }
    }
    confirmMove(board.table, board.state, count, 1);
    creditDuplicateMove(board.table, board.state, count, 2);
    // With nothing beyond the line, the manual draw is switched off and the rack tiles stay on
    // their slots.
    EXPECT_EQ(board.state.options.manualDraw, 0);
    EXPECT_EQ(board.table.tiles[21].place, place::slot(1, 1));
}

TEST_F(DuplicateTest, RandomDrawLeavesTheRack) {
    confirmMove(board.table, board.state, count, 1);
    creditDuplicateMove(board.table, board.state, count, 1);
    // With the default random draw the credit leaves the remaining rack tiles where they are and
    // out of the bag.
    EXPECT_EQ(board.table.tiles[21].place, place::slot(1, 1));
    EXPECT_EQ(board.state.game.inBag[21], 0);
}

// ---------------------------------------------------------------------------
// The pass of a Classic game.

TEST(PassQuestionTest, OkCancelWithCancelByDefault) {
    const Message q = passQuestion();
    // The blanks before the CR LF are part of the expected text.
    EXPECT_EQ(q.text, "Attention, si vous passez votre tour, vous donnez la      \r\n"
                      "main a votre adversaire et ne marquez aucun points.");
    EXPECT_EQ(q.title, "Motrellographe");
    EXPECT_EQ(q.icon, MessageIcon::Information);
    EXPECT_EQ(q.buttons, MessageButtons::OkCancel);
    // Cancel is the default, so a bare confirmation does not pass the turn.
    EXPECT_EQ(q.defaultButton, MessageAnswer::Cancel);
}

class PassTest : public ::testing::Test {
protected:
    LaidBoard board;
    void SetUp() override {
        GameState& g = board.state.game;
        g.gameMode = GameMode::Classic;
        g.playerName1 = "Orla";
        g.playerName2 = "Piet";
        g.firstPlayerName = "Orla";
        g.drawNumber = 1;
        // The clock is at 40 seconds and running, so a pass can be seen to bring it back to zero.
        board.state.window.clockSeconds = 40;
        board.state.window.clockRunning = true;
        board.table.moveClock = "00:00:40";
        // Rack 1: A on slot 1, Z on slot 2; rack 2: B on slot 1.
        board.table.tiles[1].place = place::slot(1, 1);
        board.table.tiles[100].place = place::slot(1, 2);
        board.table.tiles[10].place = place::slot(2, 1);
    }
    // Gives the turn to a player on both the game and the window and shows only that player's rack
    // and tiles, the state a pass starts from.
    void toMove(int player) {
        board.state.game.currentPlayer = static_cast<std::uint8_t>(player);
        board.state.window.turnPlayer = static_cast<std::uint8_t>(player);
        board.table.rack1Shown = player == 1;
        board.table.rack2Shown = player == 2;
        board.table.tiles[1].shown = board.table.tiles[100].shown = player == 1;
        board.table.tiles[10].shown = player == 2;
    }
};

TEST_F(PassTest, FirstPlayerPassesAtDrawOne) {
    toMove(1);
    const int z = 100;
    // The Z is laid on square 113 and left unvalidated, so the pass must take it back.
    board.table.tiles[z].place = place::onSquare(113); // laid, then the player passes
    rebuildValues(board.table);
    passTurn(board.table, board.state);
    GameState& g = board.state.game;
    EXPECT_EQ(board.state.history.lines().at(0), " 01  Orla : passe son tour.");
    EXPECT_EQ(g.drawNumber, 1);
    EXPECT_EQ(g.currentPlayer, 2);
    EXPECT_EQ(board.state.window.turnPlayer, 2);
    EXPECT_EQ(board.table.info, "\r\nPiet joue.");
    EXPECT_FALSE(board.table.rack1Shown);
    EXPECT_TRUE(board.table.rack2Shown);
    // The pass returns the laid Z to its own slot 2 and hides it with the rest of rack 1.
    EXPECT_EQ(board.table.tiles[z].place, place::slot(1, 2));
    EXPECT_FALSE(board.table.tiles[z].shown);
    EXPECT_FALSE(board.table.tiles[1].shown);
    EXPECT_TRUE(board.table.tiles[10].shown);
    // Unlike a validated move, a pass resets the clock but keeps it running for the next player.
    EXPECT_EQ(board.table.moveClock, "00:00:00");
    EXPECT_EQ(board.state.window.clockSeconds, 0);
    EXPECT_TRUE(board.state.window.clockRunning);
}

TEST_F(PassTest, TurnBackToTheFirstPlayerIsANewDraw) {
    toMove(2);
    passTurn(board.table, board.state);
    EXPECT_EQ(board.state.history.lines().at(0), " 01  Piet : passe son tour.");
    // Piet's pass hands the turn back to Orla, the first player, so draw 1 becomes draw 2 and rack
    // 1 is shown again.
    EXPECT_EQ(board.state.game.drawNumber, 2);
    EXPECT_EQ(board.state.game.currentPlayer, 1);
    EXPECT_EQ(board.table.info, "\r\nOrla joue.");
    EXPECT_TRUE(board.table.rack1Shown);
    EXPECT_TRUE(board.table.tiles[1].shown);
    EXPECT_FALSE(board.table.tiles[10].shown);
}

// Once the bag is empty, two turns in a row without a word end a Classic game:
// each player loses the value of the letters left on his own rack.
struct BlockedCase {
    const char* name;
    // Restored as they are, so a line in its saved-game form can be tested as well.
    std::vector<std::string> history; // the lines before this turn
    bool bagEmpty;
    bool timeOut; // this turn is a time-out rather than a pass
    bool ends;
};

// Reuses PassTest's racks and names with one BlockedCase per instance.
class BlockedClassicTest : public PassTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(BlockedClassicTest, TwoTurnsWithoutAWordEndTheGame) {
    const BlockedCase& c = GetParam();
    GameState& g = board.state.game;
    toMove(1);
    g.drawNumber = 5;
    if (!c.bagEmpty) {
        // One tile flagged in the bag is enough for the bag not to be empty.
        g.inBag[50] = 1;
    }
    board.state.history.restore(c.history);
    board.table.scores = ScoreBoard{100, 90, 190, "20,00", "18,00", "19,00"};
    board.table.controls.passEnabled = true;
    bool ended = false;
    if (c.timeOut) {
        // With timeLimitPass set, the time-out is handled as a pass.
        board.state.options.timeLimitPass = 1;
        const TimeOutOutcome outcome = afterTimeLimitNotice(board.table, board.state);
        ASSERT_TRUE(outcome.passed);
        EXPECT_FALSE(outcome.remainingLettersStep);
        ended = outcome.endOfGame;
    } else {
        ended = passTurn(board.table, board.state);
    }
    EXPECT_EQ(ended, c.ends);
    EXPECT_EQ(board.state.history.count(), static_cast<int>(c.history.size()) + 1);
    // Whether a pass or a time-out, the new line must count as a turn with no word.
    EXPECT_TRUE(laidNoWord(board.state.history.lines().back()));
    if (!c.ends) {
        EXPECT_EQ(board.state.window.endCause, EndCause::None);
        EXPECT_EQ(board.table.scores.total1, 100);
        EXPECT_EQ(board.table.info, "\r\nPiet joue.");
        return;
    }
    EXPECT_EQ(board.state.window.endCause, kClassicBlockedEnd);
    // Orla keeps A (1) and Z (10), Piet B (3).
    EXPECT_EQ(board.table.scores.total1, 89);
    EXPECT_EQ(board.table.scores.total2, 87);
    EXPECT_EQ(board.table.scores.total, 176);
    EXPECT_EQ(board.table.scores.average, "17,60");
    EXPECT_EQ(board.table.info, "Fin de la partie");
    EXPECT_FALSE(board.table.controls.passEnabled);
    for (int t : {1, 100, 10}) {
        EXPECT_FALSE(board.table.tiles[t].movable) << t;
    }
}

// By the cases, a previous pass or time-out ends the game, even as a saved line without the
// leading blank, while a move, an exchange, a tile in the bag or no previous line does not.
const std::string kPiet = " 05  Piet : passe son tour.";

INSTANTIATE_TEST_SUITE_P(
    Turns, BlockedClassicTest,
    ::testing::Values(
        BlockedCase{"PassAfterPass", {kPiet}, true, false, true},
        BlockedCase{"TimeOutAfterPass", {kPiet}, true, true, true},
        BlockedCase{"PassAfterTimeOut", {" 05  Piet a dépassé son temps de réflexion."}, true, false, true},
        // A line read back from a saved game: no leading blank, one at the end.
        BlockedCase{"PassAfterAPassOpenedAgain", {"05  Piet : passe son tour. "}, true, false, true},
        BlockedCase{"TilesLeftInTheBag", {kPiet}, false, false, false},
        BlockedCase{"FirstPassOfTheGame", {}, true, false, false},
        BlockedCase{
            "PassAfterAMove", {HistoryLine::move(5, "Piet", "ZOO", 12, "9,00", "00:31")}, true, false, false},
        BlockedCase{"PassAfterAnExchange", {" 04  Piet : changement de lettre."}, true, false, false}),
    [](const ::testing::TestParamInfo<BlockedCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace lettrix
