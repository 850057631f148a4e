/*
 * Builds the board views that the move generator works from and orders its results. BoardLetters
 * gathers the letters and values of the fixed tiles, playableRack writes the tiles a player may
 * still lay, Placement formats its word and position, and betterPlacement ranks placements key by
 * key.
 */
#include "engine/game/Placement.h"

#include "engine/game/Places.h"
#include "engine/game/Tiles.h"

#include <algorithm>

namespace lettrix {

void BoardLetters::put(int square, char letter, std::uint8_t value) {
    letters[static_cast<std::size_t>(square)] = letter;
    values[static_cast<std::size_t>(square)] = value;
}

bool BoardLetters::empty() const {
    return std::all_of(letters.begin() + 1, letters.end(), [](char c) { return c == 0; });
}

BoardLetters BoardLetters::fixedTiles(const Table& table) {
    BoardLetters board;
    for (int t = 1; t <= kTileCount; ++t) {
        const Tile& tile = table.tiles[t];
        if (tile.movable || !place::inBoardArea(tile.place)) {
            continue;
        }
        const int n = place::squareOf(tile.place);
        if (n != 0) {
            // The value comes from table.squareValues, so it is only as current as the last
            // rebuild of that grid.
            board.put(n, tile.letter, table.squareValues[static_cast<std::size_t>(n)]);
        }
    }
    return board;
}

std::string playableRack(const Table& table, int player) {
    std::string rack;
    // Slots come first in left-to-right order, then the board's movable tiles in tile-number
    // order: slots A, blank, E and a movable T on the board give "A?ET".
    const auto add = [&](int t) { rack += isBlank(t) ? '?' : tileFace(t); };
    for (int k = 1; k <= kRackSize; ++k) {
        if (const int t = table.tiles.tileOnSlotByLeft(player, k); t != 0) {
            add(t);
        }
    }
    for (int t = 1; t <= kTileCount; ++t) {
        const Tile& tile = table.tiles[t];
        if (tile.movable && place::inBoardArea(tile.place) && place::squareOf(tile.place) != 0) {
            add(t);
        }
    }
    return rack;
}

std::string Placement::shownWord() const {
    std::string shown = word;
    const int step = across ? 1 : kBoardSize;
    for (const PlacedTile& tile : tiles) {
        // The index along the word: across, a blank on firstSquare + 2 gives index 2; down, a
        // blank on firstSquare + 30 also gives index 2.
        const auto i = static_cast<std::size_t>((tile.square - firstSquare) / step);
        if (tile.blank && i < shown.size()) {
            shown[i] = static_cast<char>(tile.letter - 'A' + 'a');
        }
    }
    return shown;
}

std::string Placement::position() const {
    // Row 1, column 15 gives "A15" across and "15A" down.
    const char row = static_cast<char>('A' + squareRow(firstSquare) - 1);
    const std::string column = std::to_string(squareColumn(firstSquare));
    return across ? row + column : column + row;
}

bool betterPlacement(const Placement& a, const Placement& b) {
    // Each key is compared only when all earlier keys tie; when all five tie, neither placement is
    // better than the other.
    if (a.points != b.points) {
        return a.points > b.points;
    }
    if (a.word != b.word) {
        return a.word < b.word;
    }
    if (a.across != b.across) {
        return a.across;
    }
    if (a.firstSquare != b.firstSquare) {
        return a.firstSquare < b.firstSquare;
    }
    return a.shownWord() < b.shownWord();
}

} // namespace lettrix
