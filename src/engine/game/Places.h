#pragma once

#include "engine/game/Board.h"

namespace lettrix {

// A place in the game window, in twips. The rules of where a tile is (board,
// rack, bag) are written with these numbers, and the saved games store them, so
// they stay here in the rules rather than with the windows' geometry (display
// sizes, print layout); the windows convert them to pixels in one place.
struct Place {
    int left = 0;
    int top = 0;
    bool operator==(const Place&) const = default;
};

namespace place {

inline constexpr int kTileSize = 525;
inline constexpr int kSquarePitch = 510;
// Tiles left of this line lie on the board.
inline constexpr int kBoardLine = 7920;
// Tiles right of this line lie in the bag, beyond the window's right edge.
inline constexpr int kBagLine = 12400;
inline constexpr int kRackTop = 1815;
// The game window's inside.
inline constexpr int kGameWindowWidth = 11800;
inline constexpr int kGameWindowHeight = 8550;
inline constexpr int kBoardFrameLeft = 30;
inline constexpr int kBoardFrameTop = -120;
// Where an exchange puts the tiles it gives back.
inline constexpr Place kExchangeReturn{12660, 1860};

// Square pictures, inside the board frame.
constexpr int squarePictureLeft(int n) {
    return (squareColumn(n) - 1) * kSquarePitch + 240;
}
constexpr int squarePictureTop(int n) {
    return (squareRow(n) - 1) * kSquarePitch + 420;
}

// A tile on square n, in the window.
constexpr Place onSquare(int n) {
    return {squarePictureLeft(n) + kBoardFrameLeft, squarePictureTop(n) + kBoardFrameTop};
}

// Slot k (1..7) of a player's rack (1 or 2): the two racks lie 30 twips apart.
constexpr Place slot(int player, int k) {
    return {(player == 2 ? 8040 : 8010) + (k - 1) * kSquarePitch, kRackTop};
}

// Where tile t (1..102) waits in the bag when a game starts.
constexpr Place home(int t) {
    return {12600 + ((t - 1) % 5) * 540, -60 + ((t - 1) / 5) * 540};
}

constexpr bool inBoardArea(const Place& p) {
    return p.left < kBoardLine;
}
constexpr bool inBagArea(const Place& p) {
    return p.left > kBagLine;
}

// The square a tile lies exactly on, or 0.
int squareOf(const Place& p);
// The slot of a player's rack whose Left equals the place's Left, or 0 (the draw
// and the rack counts compare Left only).
int slotByLeft(int player, const Place& p);
// The slot the place lies exactly on (Left and Top), or 0.
int slotExactly(int player, const Place& p);

// Where a tile let go at a point of the window (twips) lands: the square whose
// tile place holds the point, or 0. Neighbouring places overlap by a twip line:
// the first square found takes it.
int squareUnder(int left, int top);
// The same for the slots of a player's rack (1 or 2), or 0.
int slotUnder(int player, int left, int top);

} // namespace place
} // namespace lettrix
