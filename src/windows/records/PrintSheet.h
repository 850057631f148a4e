#pragma once

#include "engine/game/Board.h"
#include "engine/game/Tiles.h"

#include <array>
#include <string>
#include <vector>

namespace lettrix {

// What the print preview puts on its page: the letters on the board, the
// history and the two lines above the scores.

// One square of the printed grid: the letter of the tile lying on it (0 when
// the square is empty) and whether that tile is a blank (its letter is greyed).
struct PrintedSquare {
    char letter = 0;
    bool blank = false;
    bool operator==(const PrintedSquare&) const = default;
};

// Squares 1..225 (index 0 unused): every tile lying exactly on a square shows
// its letter there; a blank shows the letter given to it.
std::array<PrintedSquare, kSquareCount + 1> printedGrid(const TileSet& tiles);

// The last history index the page holds.
inline constexpr int kPrintedHistoryLast = 1000;

// The history as one text: every line up to index 1000 as the windows show it (a line
// read back from a saved game gets its leading blank back), separated by line breaks
// (CR LF), so that every line stands in the same columns as the headings. An empty
// history gives "".
std::string printedHistory(const std::vector<std::string>& lines);

// "Partie de type " and the game window's caption without its first 22
// characters (the prefix "Motrellographe - Mode ").
std::string printedGameType(const std::string& caption);

// How the tiles were drawn: manual when the option manualDraw is 1.
std::string printedDrawKind(int manualDraw);

} // namespace lettrix
