/*
 * Maps a pixel position back to a board square or a rack slot, giving 0 when the position matches
 * none.
 */
#include "game/Places.h"

namespace lettrix::place {

int squareOf(const Place& p) {
    const int colOffset = p.left - kBoardFrameLeft - 240;
    const int rowOffset = p.top - kBoardFrameTop - 420;
    // Only positions exactly on the grid count: one pixel off, or left of or above the first
    // square, gives 0.
    if (colOffset < 0 || rowOffset < 0 || colOffset % kSquarePitch != 0 || rowOffset % kSquarePitch != 0) {
        return 0;
    }
    // Offsets of 0, one pitch and two pitches give columns 1, 2 and 3.
    const int column = colOffset / kSquarePitch + 1;
    const int row = rowOffset / kSquarePitch + 1;
    if (column > kBoardSize || row > kBoardSize) {
        return 0;
    }
    return squareAt(row, column);
}

int slotByLeft(int player, const Place& p) {
    for (int k = 1; k <= 7; ++k) {
        // Only the left edge is compared, so any height matches.
        if (slot(player, k).left == p.left) {
            return k;
        }
    }
    return 0;
}

int slotExactly(int player, const Place& p) {
    const int k = slotByLeft(player, p);
    return (k != 0 && slot(player, k).top == p.top) ? k : 0;
}

} // namespace lettrix::place
