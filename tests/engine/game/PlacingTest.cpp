/*
 * Tests how tiles are moved by hand on a laid-out board: dropping a tile on a square or a rack
 * slot, the letter question for a blank, the finishing step after a board drop, and tidying the
 * current move back onto a rack. A board drop returns a Drop result, and when it is Placed or
 * NeedsBlankLetter the test follows it with finishBoardDrop (after giveBlankLetter for a blank),
 * which sets the tile's mark, the info text and the controls. The value grid is separate: it
 * changes only when rebuildValues is called, so a test reads squareValues after that call or
 * checks that it is still 0.
 */
#include "engine/game/Placing.h"

#include "LaidBoard.h"

#include <gtest/gtest.h>

namespace lettrix {
namespace {

using testing::LaidBoard;

class Placing : public ::testing::Test {
protected:
    // Training with player 1 to move, so slots and tidying use rack 1 unless a test changes the
    // mode or the player.
    void SetUp() override {
        b.state.game.gameMode = GameMode::Training;
        b.state.game.currentPlayer = 1;
    }
    // Puts tile t on slot k of a rack.
    void onRack(int t, int k, int player = 1) { b.table.tiles[t].place = place::slot(player, k); }
    LaidBoard b;
};

// Square 1 carries the TripleWord mark, and its value shows in the grid only after rebuildValues.
// With a move on the board, counting and tidying become possible and saving does not.
TEST_F(Placing, ADropOnAFreeSquarePlacesTheTileWithItsMark) {
    onRack(1, 1);
    ASSERT_EQ(dropOnSquare(b.table, 1, 1), Drop::Placed);
    finishBoardDrop(b.table, b.state, 1, 1);
    rebuildValues(b.table);
    EXPECT_EQ(b.table.tiles[1].place, place::onSquare(1));
    EXPECT_EQ(b.table.tiles[1].mark, SquareKind::TripleWord);
    EXPECT_EQ(b.table.squareValues[1], 1);
    EXPECT_TRUE(b.table.controls.countEnabled);
    EXPECT_TRUE(b.table.controls.tidyEnabled);
    EXPECT_FALSE(b.table.controls.saveEnabled);
    EXPECT_EQ(
        b.table.info,
        "Une fois que le mot est formé sur le tableau, validez-le en cliquant sur ''Compter les points''.");
}

TEST_F(Placing, PlainSquaresPrintNoMark) {
    onRack(1, 1);
    dropOnSquare(b.table, 1, 2);
    // The mark is set between the drop and the finish, so the test shows that finishBoardDrop
    // clears a mark on a plain square rather than leaving an old one.
    b.table.tiles[1].mark = SquareKind::DoubleWord; // left over from an earlier square
    finishBoardDrop(b.table, b.state, 1, 2);
    EXPECT_FALSE(b.table.tiles[1].mark.has_value());
}

// After fixMove the tile on 113 is fixed; tiles 17 and 18 sit on slots 1 and 2 of rack 1, so each
// target below is already taken or the tile itself cannot move.
TEST_F(Placing, OccupiedPlacesAndFixedTilesRefuseTheDrop) {
    const int fixedTile = b.put('A', 113);
    b.fixMove();
    onRack(17, 1);
    onRack(18, 2);
    EXPECT_EQ(dropOnSquare(b.table, 17, 113), Drop::Ignored);
    EXPECT_EQ(b.table.tiles[17].place, place::slot(1, 1));
    EXPECT_EQ(dropOnSlot(b.table, 17, 1, 2), Drop::Ignored);
    EXPECT_EQ(dropOnSquare(b.table, fixedTile, 114), Drop::Ignored);
    EXPECT_EQ(dropOnSlot(b.table, fixedTile, 1, 3), Drop::Ignored);
    EXPECT_EQ(b.table.tiles[fixedTile].place, place::onSquare(113));
}

// A click on a tile without moving it lets it go over the place it already covers.
TEST_F(Placing, LettingATileGoWhereItAlreadyLiesChangesNothing) {
    onRack(kFirstBlank, 1);
    ASSERT_EQ(dropOnSquare(b.table, kFirstBlank, 113), Drop::NeedsBlankLetter);
    giveBlankLetter(b.table, kFirstBlank, 'S');
    finishBoardDrop(b.table, b.state, kFirstBlank, 113);
    b.table.info = "Piet joue.";
    b.table.controls.countEnabled = false;

    // Dropping the placed blank on its own square is Ignored rather than NeedsBlankLetter, and its
    // letter and place stay as they were.
    EXPECT_EQ(dropOnSquare(b.table, kFirstBlank, 113), Drop::Ignored); // no second question
    EXPECT_EQ(b.table.tiles[kFirstBlank].letter, 'S');
    EXPECT_EQ(b.table.tiles[kFirstBlank].place, place::onSquare(113));

    onRack(5, 4);
    b.table.tiles[5].mark = SquareKind::DoubleWord;
    // The same holds for a slot: unlike a real drop on a rack, letting go where the tile lies
    // keeps its mark.
    EXPECT_EQ(dropOnSlot(b.table, 5, 1, 4), Drop::Ignored);
    EXPECT_EQ(b.table.tiles[5].mark, SquareKind::DoubleWord);
    EXPECT_EQ(b.table.tiles[5].place, place::slot(1, 4));
}

// Each case builds its own LaidBoard, so nothing left over from the fixture or an earlier case
// affects the info text. With a word already on the board, Training and Duplicate clear the info,
// while Classic keeps it.
TEST_F(Placing, InfoAfterTheFirstWordDependsOnTheKindOfGame) {
    struct Case {
        GameMode mode;
        std::string expected;
    };
    const Case cases[] = {
        {GameMode::Training, ""}, {GameMode::Duplicate, ""}, {GameMode::Classic, "Piet joue."}};
    for (const Case& c : cases) {
        LaidBoard board;
        board.state.game.gameMode = c.mode;
        board.state.window.wordOnBoard = true;
        board.table.info = "Piet joue.";
        board.table.tiles[1].place = place::slot(1, 1);
        dropOnSquare(board.table, 1, 50);
        finishBoardDrop(board.table, board.state, 1, 50);
        EXPECT_EQ(board.table.info, c.expected);
    }
}

TEST_F(Placing, BlankLettersAreOneLetterOfTheAlphabet) {
    struct Case {
        std::string answer;
        char letter;
        const char* error;
    };
    // Only one ASCII letter is taken, and it is upper-cased. Any other answer is refused with a
    // critical message; every refused answer except the empty one is quoted between doubled
    // quotes, followed by CRLF.
    const Case cases[] = {
        {"e", 'E', nullptr},
        {"Z", 'Z', nullptr},
        {"", 0, "Mauvaise saisie de lettre, recommencez."},
        {"é", 0, "''é''\r\nMauvaise saisie de lettre, recommencez."},
        {"1", 0, "''1''\r\nMauvaise saisie de lettre, recommencez."},
        {"ab", 0, "''ab''\r\nMauvaise saisie de lettre, recommencez."},
        {" ", 0, "'' ''\r\nMauvaise saisie de lettre, recommencez."},
    };
    for (const Case& c : cases) {
        const BlankLetterAnswer a = checkBlankLetter(c.answer);
        if (c.error == nullptr) {
            EXPECT_EQ(a.letter, c.letter) << c.answer;
            EXPECT_FALSE(a.error.has_value());
        } else {
            EXPECT_FALSE(a.letter.has_value()) << c.answer;
            ASSERT_TRUE(a.error.has_value());
            EXPECT_EQ(a.error->text, c.error);
            EXPECT_EQ(a.error->icon, MessageIcon::Critical);
            EXPECT_EQ(a.error->title, "Motrellographe");
        }
    }
}

TEST_F(Placing, ABlankBackOnTheRackIsAQuestionMarkAgain) {
    onRack(kFirstBlank, 1);
    ASSERT_EQ(dropOnSquare(b.table, kFirstBlank, 113), Drop::NeedsBlankLetter);
    giveBlankLetter(b.table, kFirstBlank, 'S');
    EXPECT_EQ(b.table.tiles[kFirstBlank].letter, 'S');
    // A blank that already has a letter is asked again when it moves to another square, and going
    // back to a rack slot turns its letter back into '?'.
    EXPECT_EQ(dropOnSquare(b.table, kFirstBlank, 114), Drop::NeedsBlankLetter); // asked again
    ASSERT_EQ(dropOnSlot(b.table, kFirstBlank, 1, 7), Drop::Placed);
    EXPECT_EQ(b.table.tiles[kFirstBlank].letter, '?');
}

TEST_F(Placing, DropOnARackClearsTheMarksOfThatRack) {
    onRack(1, 1);
    b.table.tiles[1].mark = SquareKind::TripleWord;
    b.put('E', 113);
    b.table.tiles[17].mark = SquareKind::Centre;
    // Dropping on rack 1 clears the marks of every tile on that rack, both tile 1 already there
    // and the dropped tile 17.
    ASSERT_EQ(dropOnSlot(b.table, 17, 1, 2), Drop::Placed);
    EXPECT_FALSE(b.table.tiles[1].mark.has_value());
    EXPECT_FALSE(b.table.tiles[17].mark.has_value());
}

// The three unfixed tiles fill the free slots 1 to 3, the blank goes back to '?', marks and the
// grid value are cleared, and the fixed tile stays where it is.
TEST_F(Placing, TidyingBringsTheMoveBackButNeverAFixedTile) {
    const int fixedTile = b.put('A', 113);
    b.fixMove();
    onRack(60, 7);
    const int m = b.put('M', 112);
    const int o = b.put('O', 114);
    const int blank = b.put('s', 115);
    b.table.tiles[m].mark = SquareKind::Plain;
    tidyRack(b.table, b.state.game);
    EXPECT_EQ(b.table.tiles[m].place, place::slot(1, 1));
    EXPECT_EQ(b.table.tiles[o].place, place::slot(1, 2));
    EXPECT_EQ(b.table.tiles[blank].place, place::slot(1, 3));
    EXPECT_EQ(b.table.tiles[blank].letter, '?');
    EXPECT_FALSE(b.table.tiles[m].mark.has_value());
    EXPECT_EQ(b.table.tiles[fixedTile].place, place::onSquare(113));
    EXPECT_EQ(b.table.squareValues[112], 0);
    EXPECT_FALSE(b.table.controls.countEnabled);
    EXPECT_FALSE(b.table.controls.tidyEnabled);
}

// In Classic, tidying goes to the rack of currentPlayer, here rack 2.
TEST_F(Placing, TidyingInClassicUsesTheRackOfThePlayerToMove) {
    b.state.game.gameMode = GameMode::Classic;
    b.state.game.currentPlayer = 2;
    const int t = b.put('R', 100);
    tidyRack(b.table, b.state.game);
    EXPECT_EQ(b.table.tiles[t].place, place::slot(2, 1));
}

// Tidying takes back a tile whose value was never written to the grid, and the grid stays at 0 for
// that square.
TEST_F(Placing, TidyingRightAfterADropTakesBackTheTileJustLaid) {
    const int e = 17;
    onRack(e, 1);
    ASSERT_EQ(dropOnSquare(b.table, e, 113), Drop::Placed);
    finishBoardDrop(b.table, b.state, e, 113);
    // The value grid has not been rebuilt since the drop.
    ASSERT_EQ(b.table.squareValues[113], 0);
    tidyRack(b.table, b.state.game);
    EXPECT_EQ(b.table.tiles[e].place, place::slot(1, 1));
    EXPECT_EQ(b.table.squareValues[113], 0);
}

// Every slot of rack 1 is filled first, so the tile on square 100 has nowhere to go and stays on
// the board.
TEST_F(Placing, AFullRackLeavesTheTileWhereItIs) {
    for (int k = 1; k <= kRackSize; ++k) {
        onRack(k, k);
    }
    const int t = b.put('E', 100);
    tidyRack(b.table, b.state.game);
    EXPECT_EQ(b.table.tiles[t].place, place::onSquare(100));
}

} // namespace
} // namespace lettrix
