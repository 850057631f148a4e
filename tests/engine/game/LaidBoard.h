#pragma once

// A board on which tests lay tiles by letter, for the tests of counting and of
// what follows a count.

#include "engine/game/Places.h"
#include "engine/game/StandaloneGame.h"
#include "engine/game/Table.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace lettrix::testing {

class LaidBoard {
public:
    Table table;
    StandaloneGame state;

    // Puts on square n the first tile of that letter not used yet, in tile-number
    // order. A lower-case letter lays a blank (101, then 102) given that letter in
    // upper case. Rebuilds Lv. Returns the tile.
    int put(char letter, int n) {
        const int t = freeTile(letter);
        used[static_cast<std::size_t>(t)] = true;
        Tile& tile = table.tiles[t];
        if (isBlank(t)) {
            tile.letter = static_cast<char>(letter - 'a' + 'A');
        }
        tile.place = place::onSquare(n);
        table.squareValues = table.tiles.values();
        return t;
    }

    // Lays a word from square `first`, each letter `step` squares after the last
    // (1 along a row, 15 down a column).
    void lay(std::string_view word, int first, int step) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            put(word[i], first + static_cast<int>(i) * step);
        }
    }

    // Fixes every tile now on the board, as a validated move does: Lp 9, no longer
    // movable; the game then has a word on the board.
    void fixMove() {
        for (int t = 1; t <= kTileCount; ++t) {
            Tile& tile = table.tiles[t];
            const int n = place::squareOf(tile.place);
            if (n != 0 && tile.movable) {
                tile.movable = false;
                table.squareMarks.set(n, 9);
            }
        }
        state.window.wordOnBoard = true;
    }

    // Lays a word and fixes it at once.
    void fixed(std::string_view word, int first, int step) {
        lay(word, first, step);
        fixMove();
    }

    // Moves the tile lying on square `from` to square `to` (or back to the bag
    // with to = 0). Rebuilds Lv.
    void moveTile(int from, int to) {
        const int t = table.tiles.tileOnSquare(from);
        if (t == 0) {
            throw std::logic_error("no tile on that square");
        }
        table.tiles[t].place = to == 0 ? place::home(t) : place::onSquare(to);
        table.squareValues = table.tiles.values();
    }

private:
    std::array<bool, kTileCount + 1> used{};

    int freeTile(char letter) const {
        const bool blank = letter >= 'a' && letter <= 'z';
        for (int t = 1; t <= kTileCount; ++t) {
            const bool fits = blank ? isBlank(t) : tileFace(t) == letter;
            if (fits && !used[static_cast<std::size_t>(t)]) {
                return t;
            }
        }
        throw std::logic_error("no tile left for that letter");
    }
};

} // namespace lettrix::testing
