#pragma once

#include "engine/game/Board.h"
#include "engine/game/Places.h"

#include <array>
#include <cstdint>
#include <optional>

namespace lettrix {

// 102 tiles numbered by letter in alphabetical order; 101 and 102 are the blanks.
inline constexpr int kTileCount = 102;
inline constexpr int kFirstBlank = 101;
inline constexpr int kSecondBlank = 102;

constexpr bool isBlank(int t) {
    return t >= kFirstBlank;
}
// The printed letter of tile t: 'A'..'Z', '?' for a blank.
char tileFace(int t);
// The value of tile t (0 for a blank).
std::uint8_t tileValue(int t);
// The value of a lettered tile 'A'..'Z', from the same table as the tile set; 0
// for anything else (a blank, a lower-case letter, a sign).
std::uint8_t letterValue(char upperCaseLetter);

struct Tile {
    // The letter every reader sees: a blank shows '?' until a letter is given to it.
    char letter = '?';
    std::uint8_t value = 0;
    Place place;
    bool shown = false;
    bool movable = true;           // false once a validated move has fixed it
    bool valueEnabled = true;      // value drawn greyed once left on a rack at the end of a Classic game
    bool blankLabelEnabled = true; // a blank's large letter, greyed once fixed
    // The "0" printed on a tile dropped on a premium square (the square's kind).
    std::optional<SquareKind> mark;

    bool operator==(const Tile&) const = default;
};

// The tiles of one game, addressed 1..102.
class TileSet {
public:
    // Every tile at its home place in the bag, hidden, movable.
    TileSet();
    Tile& operator[](int t) { return m_tiles[static_cast<std::size_t>(t)]; }
    const Tile& operator[](int t) const { return m_tiles[static_cast<std::size_t>(t)]; }
    bool operator==(const TileSet&) const = default;

    // The tile lying exactly on square n, or 0.
    int tileOnSquare(int n) const;
    // The tile lying exactly on slot k of a player's rack, or 0.
    int tileOnSlot(int player, int k) const;
    // The tile whose Left equals that of slot k, or 0.
    int tileOnSlotByLeft(int player, int k) const;

    // The letter-value grid rebuilt from the tile places.
    ValueGrid values() const;

    // A blank goes back to "?".
    void resetBlank(int t);

private:
    std::array<Tile, kTileCount + 1> m_tiles{};
};

} // namespace lettrix
