#include "windows/records/PrintSheet.h"

#include "engine/game/HistoryLine.h"
#include "engine/game/LaidBoard.h"
#include "engine/records/History.h"
#include "engine/records/Text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace lettrix {
namespace {

TEST(PrintedGrid, ShowsTheLettersOfTheTilesLyingOnSquares) {
    testing::LaidBoard board;
    board.lay("MER", 112, 1);
    const int blank = board.put('e', 128); // a blank played as E
    ASSERT_TRUE(isBlank(blank));
    // A tile on a rack and a tile let go between two squares are not on the board.
    board.table.tiles[1].place = place::slot(1, 1);
    Place between = place::onSquare(1);
    between.left += 7;
    board.table.tiles[2].place = between;

    const auto grid = printedGrid(board.table.tiles);
    EXPECT_EQ(grid[112], (PrintedSquare{'M', false}));
    EXPECT_EQ(grid[113], (PrintedSquare{'E', false}));
    EXPECT_EQ(grid[114], (PrintedSquare{'R', false}));
    EXPECT_EQ(grid[128], (PrintedSquare{'E', true}));
    int filled = 0;
    for (int n = 1; n <= kSquareCount; ++n) {
        filled += grid[static_cast<std::size_t>(n)].letter != 0 ? 1 : 0;
    }
    EXPECT_EQ(filled, 4);
}

TEST(PrintedGrid, IsEmptyBeforeTheFirstMove) {
    const auto grid = printedGrid(TileSet{});
    for (const PrintedSquare& square : grid) {
        EXPECT_EQ(square, PrintedSquare{});
    }
}

// Every line in the same columns, the first one included, whether it was played in
// this run or read back from a saved game (no leading blank, one at its end).
TEST(PrintedHistory, PutsEveryLineInTheSameColumns) {
    EXPECT_EQ(printedHistory({}), "");
    EXPECT_EQ(printedHistory({" 01  Orla"}), " 01  Orla");
    EXPECT_EQ(printedHistory({" 01  Orla", " 02  Piet : passe son tour.", " 03  Orla"}),
              " 01  Orla\r\n 02  Piet : passe son tour.\r\n 03  Orla");
    EXPECT_EQ(printedHistory({"01  Orla ", "02  Piet : passe son tour. ", " 03  Orla"}),
              " 01  Orla\r\n 02  Piet : passe son tour.\r\n 03  Orla");
}

// The headings stand where the figures of a move line start.
TEST(HistoryHeadings, StandOverTheColumnsOfAMoveLine) {
    const std::string line = HistoryLine::move(12, "Orla", "LI", 4, "12,50", "00:05");
    ASSERT_EQ(line, " 12  Orla        LI              4     12,50  00:05");
    struct Column {
        const char* heading;
        std::string figure;
    };
    const Column columns[] = {
        {" Tir", " 12"}, {"Joueur", "Orla"}, {"Mot placé", "LI "}, {"Points", "4  "}, {"Temps", "00:05"}};
    for (const Column& c : columns) {
        const auto* heading =
            std::find_if(std::begin(kHistoryHeadings), std::end(kHistoryHeadings),
                         [&c](const HistoryHeading& h) { return std::string(h.text) == c.heading; });
        ASSERT_NE(heading, std::end(kHistoryHeadings)) << c.heading;
        EXPECT_EQ(line.substr(static_cast<std::size_t>(heading->column), c.figure.size()), c.figure)
            << c.heading;
    }
    // "Moy" over the average, with a blank between it and "Points".
    const HistoryHeading& points = kHistoryHeadings[3];
    const HistoryHeading& average = kHistoryHeadings[4];
    EXPECT_EQ(std::string(average.text), "Moy");
    EXPECT_GT(average.column, points.column + 6);
    EXPECT_GE(average.column, 39);
    EXPECT_LE(average.column + 3, 39 + 6);
    // The headings run in order, each clear of the next.
    for (std::size_t i = 1; i < std::size(kHistoryHeadings); ++i) {
        const HistoryHeading& before = kHistoryHeadings[i - 1];
        EXPECT_LT(before.column + static_cast<int>(text::charCount(before.text)), kHistoryHeadings[i].column)
            << i;
    }
}

TEST(ShownHistoryLine, GivesARestoredLineItsLeadingBlankBack) {
    const std::pair<std::string, std::string> cases[] = {
        {" 01  Orla        LI              4     4,00   00:05",
         " 01  Orla        LI              4     4,00   00:05"},
        {"01  Orla        LI              4     4,00   00:05 ",
         " 01  Orla        LI              4     4,00   00:05"},
        {"100  Piet : passe son tour. ", " 100  Piet : passe son tour."},
        {"", ""},
    };
    for (const auto& [stored, shown] : cases) {
        EXPECT_EQ(shownHistoryLine(stored), shown) << stored;
    }
}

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

TEST(PrintedGameType, LeavesOutTheCaptionsPrefix) {
    EXPECT_EQ(printedGameType("Motrellographe - Mode Classique - Partie1"),
              "Partie de type Classique - Partie1");
    EXPECT_EQ(printedGameType("Motrellographe - Mode Entraînement"), "Partie de type Entraînement");
    EXPECT_EQ(printedGameType("Motrellographe"), "Partie de type ");
    // The prefix is counted in characters, not bytes.
    EXPECT_EQ(printedGameType("Motrellographe - Modé Duplicate"), "Partie de type Duplicate");
}

TEST(PrintedDrawKind, NamesTheManualDrawOnlyWhenTheOptionIsOne) {
    EXPECT_EQ(printedDrawKind(1), "Tirage  des  jetons: manuel");
    EXPECT_EQ(printedDrawKind(0), "Tirage des jetons: automatique");
    EXPECT_EQ(printedDrawKind(2), "Tirage des jetons: automatique");
}

} // namespace
} // namespace lettrix
