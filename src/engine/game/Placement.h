#pragma once

#include "engine/game/Board.h"
#include "engine/game/Table.h"

#include <array>
#include <compare>
#include <string>
#include <vector>

namespace lettrix {

// The tiles fixed on the board, as the count sees them: the letter of each
// square (a blank shows the letter given to it) and the value grid Lv (0 for a
// blank). Squares 1..225.
struct BoardLetters {
    // 'A'..'Z', 0 on an empty square; a tile with anything else blocks its square.
    std::array<char, kSquareCount + 1> letters{};
    ValueGrid values{};

    void put(int square, char letter, std::uint8_t value);
    bool empty() const;
    // The tiles of a game window that validated moves have fixed (the tiles of a
    // move not yet counted are left out: they belong to the rack).
    static BoardLetters fixedTiles(const Table& table);
    bool operator==(const BoardLetters&) const = default;
};

// The tiles a player may lay, written as a rack for the generator: those on his
// rack slots and those of the move not yet counted lying on the board; a blank
// is '?' whatever letter it was given.
std::string playableRack(const Table& table, int player);

// One tile to lay: on which square, which letter, and whether a blank carries it.
struct PlacedTile {
    int square = 0;
    char letter = 0;
    bool blank = false;
    auto operator<=>(const PlacedTile&) const = default;
};

// A way to lay tiles of the rack that the count accepts, every word of it in
// the word list, with the points the count gives it.
struct Placement {
    int points = 0;
    // The direction of the main word, the one along the new tiles. A single tile
    // that forms words both ways is read down unless its row word is longer (as
    // the count names it).
    bool across = true;
    // The first square of the main word and the word itself, in upper case.
    int firstSquare = 0;
    std::string word;
    // The new tiles, in board order along the word.
    std::vector<PlacedTile> tiles;

    // The word with the letters carried by blanks in lower case.
    std::string shownWord() const;
    // French notation: row letter then column number across ("H4"), column
    // number then row letter down ("4H").
    std::string position() const;
    bool operator==(const Placement&) const = default;
};

// Best first: more points, then the word in A-Z order, then across before down,
// then the first square, then the blanks.
bool betterPlacement(const Placement& a, const Placement& b);

} // namespace lettrix
