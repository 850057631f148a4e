/*
 * Tile numbers are given out letter by letter in the order of the runs, so tile 1..9 are 'A',
 * 10..11 'B', and so on up to 100, with 101 and 102 left for the blanks. The free functions read a
 * tile's face and value from that table, and the tile set's constructor copies both into each tile
 * together with its home place. Every lookup on the set scans tiles 1..kTileCount in number order
 * and returns the first match, or 0 when none matches.
 */
#include "engine/game/Tiles.h"

namespace lettrix {
namespace {

// Letter, count and value of each letter, in tile-number order.
struct LetterRun {
    char letter;
    int count;
    std::uint8_t value;
};

// The runs are in alphabetical order, so run i is the letter 'A' + i.
constexpr std::array<LetterRun, 26> kRuns = {{
    {'A', 9, 1}, {'B', 2, 3},  {'C', 2, 3},  {'D', 3, 2},  {'E', 15, 1}, {'F', 2, 4}, {'G', 2, 2},
    {'H', 2, 4}, {'I', 8, 1},  {'J', 1, 8},  {'K', 1, 10}, {'L', 5, 1},  {'M', 3, 2}, {'N', 6, 1},
    {'O', 6, 1}, {'P', 2, 3},  {'Q', 1, 8},  {'R', 6, 1},  {'S', 6, 1},  {'T', 6, 1}, {'U', 6, 1},
    {'V', 2, 4}, {'W', 1, 10}, {'X', 1, 10}, {'Y', 1, 10}, {'Z', 1, 10},
}};

// Checked at compile time so that letterValue can index the runs by letter - 'A' without
// searching.
constexpr bool runsInAlphabeticalOrder() {
    for (std::size_t i = 0; i < kRuns.size(); ++i) {
        if (kRuns[i].letter != static_cast<char>('A' + i)) {
            return false;
        }
    }
    return true;
}
static_assert(runsInAlphabeticalOrder());

// Walks the runs, keeping the first tile number of each: for t = 10, run 'A' covers 1..9, so first
// becomes 10 and run 'B' (10..11) is returned. A number beyond the lettered tiles gives nullptr.
const LetterRun* runOf(int t) {
    int first = 1;
    for (const LetterRun& run : kRuns) {
        if (t < first + run.count) {
            return &run;
        }
        first += run.count;
    }
    return nullptr;
}

} // namespace

char tileFace(int t) {
    // Tile 0, negative numbers and both blanks all show '?' without consulting the runs.
    if (t < 1 || isBlank(t)) {
        return '?';
    }
    const LetterRun* run = runOf(t);
    return run ? run->letter : '?';
}

std::uint8_t letterValue(char upperCaseLetter) {
    if (upperCaseLetter < 'A' || upperCaseLetter > 'Z') {
        return 0;
    }
    return kRuns[static_cast<std::size_t>(upperCaseLetter - 'A')].value;
}

std::uint8_t tileValue(int t) {
    if (t < 1 || isBlank(t)) {
        return 0;
    }
    const LetterRun* run = runOf(t);
    return run ? run->value : 0;
}

TileSet::TileSet() {
    for (int t = 1; t <= kTileCount; ++t) {
        Tile& tile = m_tiles[static_cast<std::size_t>(t)];
        tile.letter = tileFace(t);
        tile.value = tileValue(t);
        tile.place = place::home(t);
    }
}

// Needs the whole place to equal the square's place; a tile lying off by any coordinate is not
// found.
int TileSet::tileOnSquare(int n) const {
    const Place p = place::onSquare(n);
    for (int t = 1; t <= kTileCount; ++t) {
        if ((*this)[t].place == p) {
            return t;
        }
    }
    return 0;
}

int TileSet::tileOnSlot(int player, int k) const {
    const Place p = place::slot(player, k);
    for (int t = 1; t <= kTileCount; ++t) {
        if ((*this)[t].place == p) {
            return t;
        }
    }
    return 0;
}

// Only the Left coordinate is compared, so the first tile in number order with that Left is
// returned, wherever its other coordinates put it.
int TileSet::tileOnSlotByLeft(int player, int k) const {
    const int left = place::slot(player, k).left;
    for (int t = 1; t <= kTileCount; ++t) {
        if ((*this)[t].place.left == left) {
            return t;
        }
    }
    return 0;
}

// Squares with no tile stay 0, and a blank on the board also writes 0, so the grid does not tell
// an empty square from a blank.
ValueGrid TileSet::values() const {
    ValueGrid grid{};
    for (int t = 1; t <= kTileCount; ++t) {
        const int n = place::squareOf((*this)[t].place);
        if (n != 0) {
            grid[static_cast<std::size_t>(n)] = (*this)[t].value;
        }
    }
    return grid;
}

// A lettered tile keeps its letter; only a blank loses the letter it was given.
void TileSet::resetBlank(int t) {
    if (isBlank(t)) {
        (*this)[t].letter = '?';
    }
}

} // namespace lettrix
