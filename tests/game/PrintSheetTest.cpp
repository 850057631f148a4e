/*
 * Checks how a game's sheet is printed. It covers the grid of letters taken from the tiles, the
 * move history joined into one text, the game-type line cut from a window caption, and the
 * draw-kind line picked from an option value. Each test calls one printing function with
 * hand-built input and compares its exact output.
 */
#include "game/PrintSheet.h"

#include "LaidBoard.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lettrix {
namespace {

TEST(PrintedGrid, ShowsTheLettersOfTheTilesLyingOnSquares) {
    testing::LaidBoard board;
    board.lay("MER", 112, 1);
    // put returns the index of the tile it placed, which lets the next line check that it is a
    // blank.
    const int blank = board.put('e', 128); // a blank played as E
    ASSERT_TRUE(isBlank(blank));
    // A tile on a rack and a tile let go between two squares are not on the board.
    board.table.tiles[1].place = place::slot(1, 1);
    Place between = place::onSquare(1);
    // Shifting the tile 7 units to the left of square 1 puts it on no square, so the grid has to
    // skip it.
    between.left += 7;
    board.table.tiles[2].place = between;

    const auto grid = printedGrid(board.table.tiles);
    EXPECT_EQ(grid[112], (PrintedSquare{'M', false}));
    EXPECT_EQ(grid[113], (PrintedSquare{'E', false}));
    EXPECT_EQ(grid[114], (PrintedSquare{'R', false}));
    // The blank was put down as lowercase 'e' but prints as 'E' with its blank flag set.
    EXPECT_EQ(grid[128], (PrintedSquare{'E', true}));
    int filled = 0;
    // The grid is indexed by square number, so the count runs over squares 1 to kSquareCount.
    for (int n = 1; n <= kSquareCount; ++n) {
        filled += grid[static_cast<std::size_t>(n)].letter != 0 ? 1 : 0;
    }
    // Four letters: the three laid by lay plus the blank, so neither moved tile added one.
    EXPECT_EQ(filled, 4);
}

TEST(PrintedGrid, IsEmptyBeforeTheFirstMove) {
    const auto grid = printedGrid(TileSet{});
    for (const PrintedSquare& square : grid) {
        EXPECT_EQ(square, PrintedSquare{});
    }
}

// Lines are joined by "\r\n" plus one added space, and nothing is added before the first line. For
// example, " 02  Piet…" follows as "\r\n  02  Piet…".
TEST(PrintedHistory, PutsABlankBeforeEveryLineButTheFirst) {
    EXPECT_EQ(printedHistory({}), "");
    EXPECT_EQ(printedHistory({" 01  Orla"}), " 01  Orla");
    EXPECT_EQ(printedHistory({" 01  Orla", " 02  Piet : passe son tour.", " 03  Orla"}),
              " 01  Orla\r\n  02  Piet : passe son tour.\r\n  03  Orla");
}

// Indexes 0 to 1005 go in. Index 1000 is the last one kept, and rfind shows that only its five
// characters follow its position.
TEST(PrintedHistory, StopsAtIndexAThousand) {
    std::vector<std::string> lines;
    for (int i = 0; i <= 1005; ++i) {
        lines.push_back("L" + std::to_string(i));
    }
    const std::string text = printedHistory(lines);
    EXPECT_NE(text.find("\r\n L1000"), std::string::npos);
    EXPECT_EQ(text.find("L1001"), std::string::npos);
    EXPECT_EQ(text.size() - text.rfind("L1000"), 5U);
}

// The first 22 characters of the caption are dropped, and what remains follows "Partie de type ".
// A caption of only 14 characters leaves nothing after that text.
TEST(PrintedGameType, LeavesOutTheCaptionsPrefix) {
    EXPECT_EQ(printedGameType("Motrellographe - Mode Classique - Partie1"),
              "Partie de type Classique - Partie1");
    EXPECT_EQ(printedGameType("Motrellographe - Mode Entraînement"), "Partie de type Entraînement");
    EXPECT_EQ(printedGameType("Motrellographe"), "Partie de type ");
    // The prefix is counted in characters, not bytes.
    EXPECT_EQ(printedGameType("Motrellographe - Modé Duplicate"), "Partie de type Duplicate");
}

// Only the value 1 gives the manual line, which has doubled spaces. Both 0 and 2 give the
// automatic line.
TEST(PrintedDrawKind, NamesTheManualDrawOnlyWhenTheOptionIsOne) {
    EXPECT_EQ(printedDrawKind(1), "Tirage  des  jetons: manuel");
    EXPECT_EQ(printedDrawKind(0), "Tirage des jetons: automatique");
    EXPECT_EQ(printedDrawKind(2), "Tirage des jetons: automatique");
}

} // namespace
} // namespace lettrix
