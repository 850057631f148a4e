#pragma once

// What the tests of the move generator share: the count run on a placement,
// a brute-force search that asks the count about every placement, and seeded
// positions from the middle of random games.

#include "engine/game/MoveCount.h"
#include "engine/game/StandaloneGame.h"
#include "engine/game/Table.h"
#include "engine/players/MoveGenerator.h"

#include <algorithm>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace lettrix::testing {

// The tiles of a placement in board order: what makes two placements the same.
using PlacementKey = std::vector<PlacedTile>;

inline PlacementKey keyOf(std::vector<PlacedTile> tiles) {
    std::sort(tiles.begin(), tiles.end(),
              [](const PlacedTile& a, const PlacedTile& b) { return a.square < b.square; });
    return tiles;
}

// A game table holding the fixed tiles of a board, on which placements are laid
// and counted by the game's own count, then taken back.
class CountingTable {
public:
    CountingTable(const BoardLetters& board, const WordList& words, int sevenTileBonus = 50) {
        state.words = words;
        state.options.wordCheck = 1;
        state.options.sevenTileBonus = static_cast<std::int16_t>(sevenTileBonus);
        // Any tile may stand for any letter: the count reads the letter a tile
        // carries and the value grid, so a board may hold more of a letter than
        // the bag has.
        int t = 1;
        for (int n = 1; n <= kSquareCount; ++n) {
            const char c = board.letters[static_cast<std::size_t>(n)];
            if (c == 0) {
                continue;
            }
            Tile& tile = table.tiles[t++];
            tile.letter = c;
            // The count reads the values from the tiles where they lie: a blank is a tile worth 0.
            tile.value = board.values[static_cast<std::size_t>(n)];
            tile.place = place::onSquare(n);
            tile.movable = false;
            table.squareMarks.set(n, 9);
            table.squareValues[static_cast<std::size_t>(n)] = tile.value;
        }
        m_firstFree = t;
        state.window.wordOnBoard = board.empty() ? 0 : 1;
    }

    // The count of these tiles laid on the board; the board is as before afterwards.
    MoveCount count(const std::vector<PlacedTile>& tiles) {
        if (m_firstFree + static_cast<int>(tiles.size()) > kTileCount + 1) {
            throw std::logic_error("more tiles than a game has");
        }
        int t = m_firstFree;
        for (const PlacedTile& p : tiles) {
            Tile& tile = table.tiles[t++];
            tile.letter = p.letter;
            tile.value = p.blank ? 0 : letterValue(p.letter);
            tile.place = place::onSquare(p.square);
            table.squareValues[static_cast<std::size_t>(p.square)] = tile.value;
        }
        state.game.longWord.clear();
        MoveCount result = countMove(table, state);
        restoreMarks(table.squareMarks);
        for (int u = m_firstFree; u < t; ++u) {
            table.tiles[u].place = place::home(u);
        }
        for (const PlacedTile& p : tiles) {
            table.squareValues[static_cast<std::size_t>(p.square)] = 0;
        }
        return result;
    }

    // Accepted by the count with every word of it in the list.
    bool acceptedWithWords(const MoveCount& c) const {
        return c.accepted() && c.missingWords.empty() && state.game.longWord.empty();
    }

    Table table;
    StandaloneGame state;

private:
    int m_firstFree = 1;
};

// Every placement of rack tiles on empty squares of one row or column whose new
// tiles, with the fixed tiles between them, form one unbroken run, asked of the
// count one by one: those it accepts with all their words in the list, and
// their points. (Two separate groups of tiles in a line are refused by the
// count; the two-tile test of the generator asks it about them.)
inline std::map<PlacementKey, int> bruteForce(CountingTable& counting, const BoardLetters& board,
                                              const std::string& rack) {
    std::map<PlacementKey, int> found;
    std::array<int, 26> counts{};
    int blanks = 0;
    for (char c : rack) {
        if (c == '?') {
            ++blanks;
        } else {
            ++counts[static_cast<std::size_t>(c - 'A')];
        }
    }
    const int rackSize = static_cast<int>(rack.size());
    for (int line = 0; line < 2 * kBoardSize; ++line) {
        const bool across = line < kBoardSize;
        const auto square = [&](int i) {
            return across ? squareAt(line + 1, i + 1) : squareAt(i + 1, line - kBoardSize + 1);
        };
        const auto isEmpty = [&](int i) { return board.letters[static_cast<std::size_t>(square(i))] == 0; };
        for (int first = 0; first < kBoardSize; ++first) {
            if (!isEmpty(first)) {
                continue;
            }
            std::vector<int> squares;
            for (int last = first; last < kBoardSize; ++last) {
                if (!isEmpty(last)) {
                    continue;
                }
                squares.push_back(square(last));
                if (static_cast<int>(squares.size()) > rackSize) {
                    break;
                }
                // Every way to lay rack tiles on these squares.
                std::vector<PlacedTile> tiles(squares.size());
                const auto lay = [&](auto&& self, std::size_t k) -> void {
                    if (k == squares.size()) {
                        const MoveCount c = counting.count(tiles);
                        if (counting.acceptedWithWords(c)) {
                            found[keyOf(tiles)] = c.total();
                        }
                        return;
                    }
                    for (int letter = 0; letter < 26; ++letter) {
                        tiles[k] = {squares[k], static_cast<char>('A' + letter), false};
                        if (counts[static_cast<std::size_t>(letter)] > 0) {
                            --counts[static_cast<std::size_t>(letter)];
                            self(self, k + 1);
                            ++counts[static_cast<std::size_t>(letter)];
                        }
                        if (blanks > 0) {
                            --blanks;
                            tiles[k].blank = true;
                            self(self, k + 1);
                            ++blanks;
                        }
                    }
                };
                lay(lay, 0);
            }
        }
    }
    return found;
}

// Letters of the bag: the 100 lettered tiles and the two blanks ('?').
inline std::string bagLetters() {
    std::string bag;
    for (int t = 1; t <= kTileCount; ++t) {
        bag += tileFace(t);
    }
    return bag;
}

// A position from the middle of a game: `moves` moves played from a shuffled bag,
// each one of the generator's ten best placements picked at random (fixed blanks
// included), then a rack drawn from what is left of the bag. The board is only
// ever made of placements that the tests check against the count.
struct Position {
    BoardLetters board;
    std::string rack;
};

inline Position playRandomGame(const MoveGenerator& generator, unsigned seed, int moves,
                               std::size_t rackSize) {
    std::mt19937 random(seed);
    std::string bag = bagLetters();
    std::shuffle(bag.begin(), bag.end(), random);
    Position position;
    std::string rack;
    const auto refill = [&](std::size_t size) {
        while (rack.size() < size && !bag.empty()) {
            rack += bag.back();
            bag.pop_back();
        }
    };
    for (int m = 0; m < moves; ++m) {
        refill(kRackSize);
        const std::vector<Placement> choices = generator.top(position.board, rack, 10);
        if (choices.empty()) {
            // Change the whole rack, as a player would.
            bag += rack;
            rack.clear();
            std::shuffle(bag.begin(), bag.end(), random);
            continue;
        }
        const Placement& chosen =
            choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
        for (const PlacedTile& tile : chosen.tiles) {
            position.board.put(tile.square, tile.letter, tile.blank ? 0 : letterValue(tile.letter));
            rack.erase(rack.find(tile.blank ? '?' : tile.letter), 1);
        }
    }
    refill(rackSize);
    position.rack = rack.substr(0, rackSize);
    return position;
}

} // namespace lettrix::testing
