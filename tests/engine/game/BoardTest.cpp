/*
 * Checks the fixed geometry of the game: square numbers against rows and columns, how many squares
 * of each kind there are and how they mirror, the tag and colour of each kind, how MarkGrid reads
 * outside the board, and the twip coordinates that place::… gives to squares, rack slots and bag
 * homes, and back from a point to a square or slot. It also checks the letters and values of the
 * tile set and the value grid built from the tiles on the board.
 */
#include "engine/game/Board.h"

#include "engine/game/Places.h"
#include "engine/game/Tiles.h"

#include <gtest/gtest.h>
#include <map>

namespace lettrix {
namespace {

TEST(Board, SquaresAreNumberedRowByRowFromTheTopLeft) {
    struct Case {
        int square, row, column;
    };
    // Numbering is (row - 1) * 15 + column: 113 = 7 * 15 + 8 is row 8, column 8, and 211 = 14 * 15
    // + 1 is row 15, column 1.
    const Case cases[] = {{1, 1, 1}, {15, 1, 15}, {16, 2, 1}, {113, 8, 8}, {211, 15, 1}, {225, 15, 15}};
    for (const Case& c : cases) {
        EXPECT_EQ(squareRow(c.square), c.row) << c.square;
        EXPECT_EQ(squareColumn(c.square), c.column) << c.square;
        EXPECT_EQ(squareAt(c.row, c.column), c.square) << c.square;
    }
}

TEST(Board, CountsOfEachSquareKind) {
    std::map<SquareKind, int> counts;
    for (int n = 1; n <= kSquareCount; ++n) {
        ++counts[squareKind(n)];
    }
    // The six counts add up to 225, so every square has exactly one of these kinds.
    EXPECT_EQ(counts[SquareKind::Plain], 164);
    EXPECT_EQ(counts[SquareKind::DoubleLetter], 24);
    EXPECT_EQ(counts[SquareKind::TripleLetter], 12);
    EXPECT_EQ(counts[SquareKind::DoubleWord], 16);
    EXPECT_EQ(counts[SquareKind::Centre], 1);
    EXPECT_EQ(counts[SquareKind::TripleWord], 8);
    EXPECT_EQ(squareKind(kCentreSquare), SquareKind::Centre);
}

// The layout is the same seen from every side and across both diagonals.
TEST(Board, LayoutIsSymmetricAboutBothMiddleLinesAndBothDiagonals) {
    for (int row = 1; row <= kBoardSize; ++row) {
        for (int column = 1; column <= kBoardSize; ++column) {
            const SquareKind kind = squareKind(squareAt(row, column));
            // Mirroring on a 15-square side maps 1 to 15 and 8 to itself.
            const int mirroredRow = kBoardSize + 1 - row;
            const int mirroredColumn = kBoardSize + 1 - column;
            EXPECT_EQ(kind, squareKind(squareAt(mirroredRow, column))) << row << "," << column;
            EXPECT_EQ(kind, squareKind(squareAt(row, mirroredColumn))) << row << "," << column;
            // The swapped call mirrors across the main diagonal, and the next one across the other
            // diagonal.
            EXPECT_EQ(kind, squareKind(squareAt(column, row))) << row << "," << column;
            EXPECT_EQ(kind, squareKind(squareAt(mirroredColumn, mirroredRow))) << row << "," << column;
        }
    }
}

TEST(Board, TagsAndColoursOfEachKind) {
    struct Case {
        int square;
        const char* tag;
        std::uint32_t colour;
    };
    const Case cases[] = {{1, "Rou", 0x0000FF},  {17, "Ros", 0xFF00FF}, {113, "Pou", 0xFF00FF},
                          {21, "Mar", 0xFF0000}, {4, "Ble", 0xFFFF00},  {2, "Jau", 0x808080}};
    for (const Case& c : cases) {
        EXPECT_STREQ(squareTag(squareKind(c.square)), c.tag) << c.square;
        EXPECT_EQ(squareKindColour(squareKind(c.square)), c.colour) << c.square;
    }
}

TEST(Board, MarkGridReadsZeroOutsideTheBoard) {
    MarkGrid lp;
    for (int n = 1; n <= kSquareCount; ++n) {
        // Writes at 0 and at 230 fall outside 1..225; the reads below show that neither turns up
        // as a value.
        lp.set(n, 9);
    }
    lp.set(0, 9);
    lp.set(230, 9);
    EXPECT_EQ(lp[0], 0);
    for (int i = 226; i <= 240; ++i) {
        EXPECT_EQ(lp[i], 0) << i;
    }
    EXPECT_EQ(lp[1], 9);
    EXPECT_EQ(lp[225], 9);
}

TEST(Places, TilePlacesOnSquaresAndSlots) {
    struct Case {
        const char* what;
        Place place;
        Place expected;
    };
    // Squares are 510 twips apart in both directions: square 113 is 7 steps from square 1, so 270
    // + 3570 = 3840 and 300 + 3570 = 3870, and square 225 is 14 steps away at 7410, 7440.
    const Case cases[] = {
        {"square 1", place::onSquare(1), {270, 300}},
        {"square 113", place::onSquare(113), {3840, 3870}},
        {"square 225", place::onSquare(225), {7410, 7440}},
        {"slot 1 of player 1", place::slot(1, 1), {8010, 1815}},
        {"slot 7 of player 2", place::slot(2, 7), {11100, 1815}},
        {"home of tile 1", place::home(1), {12600, -60}},
        {"home of tile 7", place::home(7), {13140, 480}},
        {"home of tile 102", place::home(102), {13140, 10740}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.place, c.expected) << c.what;
    }
}

TEST(Places, AreasAreDecidedByLeftAlone) {
    struct Case {
        int left;
        bool board, bag;
    };
    // Only the left edge decides: below 7920 is the board, above 12400 is the bag, and the racks
    // lie between them in neither area.
    const Case cases[] = {{270, true, false},    {7919, true, false},   {7920, false, false},
                          {11100, false, false}, {12400, false, false}, {12401, false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(place::inBoardArea({c.left, 0}), c.board) << c.left;
        EXPECT_EQ(place::inBagArea({c.left, 0}), c.bag) << c.left;
    }
}

TEST(Places, SquareOfAPlaceIsExact) {
    for (int n = 1; n <= kSquareCount; ++n) {
        EXPECT_EQ(place::squareOf(place::onSquare(n)), n);
    }
    // squareOf matches only exact places, so one twip off in either direction gives 0; slotByLeft
    // looks at the left edge alone, while slotExactly also needs the top.
    EXPECT_EQ(place::squareOf({271, 300}), 0);
    EXPECT_EQ(place::squareOf({270, 301}), 0);
    EXPECT_EQ(place::squareOf(place::slot(1, 1)), 0);
    EXPECT_EQ(place::slotByLeft(2, {11100, 0}), 7);
    EXPECT_EQ(place::slotExactly(2, {11100, 0}), 0);
    EXPECT_EQ(place::slotExactly(1, {8010, 1815}), 1);
}

// A tile let go anywhere on a square's place lands on that square; the line where
// two places overlap goes to the first; outside every place, nothing.
TEST(Places, APointLandsOnTheSquareOrSlotWhosePlaceHoldsIt) {
    struct Case {
        int left, top;
        int square, slot1, slot2;
    };
    // Places are wider than the pitch, so a point can lie on two places; the expected answers show
    // ties going to the lower square number, and 98 = 113 - 15 is the square above the centre.
    const Place first = place::onSquare(1);
    const Place centre = place::onSquare(113);
    // Player 2's slot 7 starts at 8040 + 6 * 510 = 11100 and covers 525 twips: 524 past its left
    // and top edges still lands on it, and 525 past the left edge does not.
    const Case cases[] = {
        {first.left, first.top, 1, 0, 0},
        {centre.left + 262, centre.top + 262, 113, 0, 0},
        {centre.left + place::kSquarePitch, centre.top + 100, 113, 0, 0}, // the overlap line
        {centre.left + place::kTileSize, centre.top + 100, 114, 0, 0},
        {centre.left + 100, centre.top, 98, 0, 0}, // the row above comes first
        {first.left - 1, first.top, 0, 0, 0},
        {8010 + 10, 1815 + 10, 0, 1, 0},
        {8040 + 6 * 510 + 524, 1815 + 524, 0, 0, 7},
        {8040 + 6 * 510 + 525, 1815, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(place::squareUnder(c.left, c.top), c.square) << c.left << ',' << c.top;
        EXPECT_EQ(place::slotUnder(1, c.left, c.top), c.slot1) << c.left << ',' << c.top;
        EXPECT_EQ(place::slotUnder(2, c.left, c.top), c.slot2) << c.left << ',' << c.top;
    }
}

TEST(Tiles, LettersValuesAndHomes) {
    TileSet tiles;
    int total = 0;
    std::map<char, int> counts;
    for (int t = 1; t <= kTileCount; ++t) {
        total += tiles[t].value;
        ++counts[tiles[t].letter];
        EXPECT_EQ(tiles[t].place, place::home(t));
        EXPECT_TRUE(place::inBagArea(tiles[t].place));
        EXPECT_FALSE(tiles[t].shown);
        EXPECT_TRUE(tiles[t].movable);
    }
    // Across all tiles the values add to 197, the blanks counting 0.
    EXPECT_EQ(total, 197);
    EXPECT_EQ(counts['E'], 15);
    EXPECT_EQ(counts['A'], 9);
    EXPECT_EQ(counts['?'], 2);
    struct Case {
        int tile;
        char letter;
        int value;
    };
    // Tiles are numbered in letter order: A is 1 to 9, B starts at 10, and the two blanks are 101
    // and 102.
    const Case cases[] = {{1, 'A', 1},    {9, 'A', 1},   {10, 'B', 3}, {17, 'E', 1},
                          {46, 'J', 8},   {47, 'K', 10}, {70, 'Q', 8}, {97, 'W', 10},
                          {100, 'Z', 10}, {101, '?', 0}, {102, '?', 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(tiles[c.tile].letter, c.letter) << c.tile;
        EXPECT_EQ(tiles[c.tile].value, c.value) << c.tile;
    }
}

TEST(Tiles, ValueGridFollowsTheTilesAndBlanksLeaveZero) {
    TileSet tiles;
    // The K on the centre counts 10, the blank counts 0 even after it is given the letter E, and
    // the A on the rack stays out of the grid, which leaves one non-zero square.
    tiles[47].place = place::onSquare(113);  // K
    tiles[101].place = place::onSquare(114); // blank
    tiles[101].letter = 'E';
    tiles[1].place = place::slot(1, 1);
    const ValueGrid lv = tiles.values();
    EXPECT_EQ(lv[113], 10);
    EXPECT_EQ(lv[114], 0);
    int nonZero = 0;
    for (int n = 1; n <= kSquareCount; ++n) {
        nonZero += lv[n] != 0;
    }
    EXPECT_EQ(nonZero, 1);
    // Both lookups give a tile number, or 0 when the square or slot is empty.
    EXPECT_EQ(tiles.tileOnSquare(114), 101);
    EXPECT_EQ(tiles.tileOnSlot(1, 1), 1);
    EXPECT_EQ(tiles.tileOnSlot(2, 1), 0);
}

} // namespace
} // namespace lettrix
