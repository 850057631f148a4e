/*
 * Turns game data into what the printed page shows: the grid's letters, the history and the two
 * lines above the scores, each from its own function that keeps no state.
 */
#include "windows/records/PrintSheet.h"

#include "engine/records/History.h"
#include "engine/records/Text.h"

#include <algorithm>

namespace lettrix {
namespace {

constexpr std::size_t kCaptionPrefixChars = 22;

} // namespace

std::array<PrintedSquare, kSquareCount + 1> printedGrid(const TileSet& tiles) {
    std::array<PrintedSquare, kSquareCount + 1> grid{};
    for (int t = 1; t <= kTileCount; ++t) {
        // squareOf gives 0 for a tile lying on no square, and that tile is skipped.
        const int n = place::squareOf(tiles[t].place);
        if (n != 0) {
            grid[static_cast<std::size_t>(n)] = {tiles[t].letter, isBlank(t)};
        }
    }
    return grid;
}

std::string printedHistory(const std::vector<std::string>& lines) {
    std::string text;
    // Indices 0 to 1000 are printed, so a history of 1500 lines prints only its first 1001.
    const std::size_t count = std::min(lines.size(), static_cast<std::size_t>(kPrintedHistoryLast) + 1);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            text += text::kCrLf;
        }
        text += shownHistoryLine(lines[i]);
    }
    return text;
}

std::string printedGameType(const std::string& caption) {
    // The prefix is taken by characters and then measured in bytes, so substr cuts after the 22nd
    // character. A caption shorter than 22 characters leaves only "Partie de type ".
    const std::size_t prefixBytes = text::leftChars(caption, kCaptionPrefixChars).size();
    return "Partie de type " + caption.substr(prefixBytes);
}

std::string printedDrawKind(int manualDraw) {
    return manualDraw == 1 ? "Tirage  des  jetons: manuel" : "Tirage des jetons: automatique";
}

} // namespace lettrix
