/*
 * Converts twip places into board squares and rack slots: squareOf inverts onSquare's arithmetic,
 * slotByLeft and slotExactly match a place to a rack slot, and squareUnder and slotUnder test a
 * drop point against each tile-sized place in turn.
 */
#include "engine/game/Places.h"

namespace lettrix::place {

int squareOf(const Place& p) {
    // This undoes onSquare by removing the frame offset and the 240 and 420 picture margins: a
    // tile at left 1290 gives 1020, which is column 3.
    const int colOffset = p.left - kBoardFrameLeft - 240;
    const int rowOffset = p.top - kBoardFrameTop - 420;
    if (colOffset < 0 || rowOffset < 0 || colOffset % kSquarePitch != 0 || rowOffset % kSquarePitch != 0) {
        return 0;
    }
    const int column = colOffset / kSquarePitch + 1;
    const int row = rowOffset / kSquarePitch + 1;
    if (column > kBoardSize || row > kBoardSize) {
        return 0;
    }
    return squareAt(row, column);
}

int slotByLeft(int player, const Place& p) {
    for (int k = 1; k <= 7; ++k) {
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

namespace {

// The test is half-open, and the pitch of 510 is less than the tile size of 525, so neighbouring
// places share a band; the order of the loops below decides which place takes it.
bool holds(const Place& at, int left, int top) {
    return left >= at.left && left < at.left + kTileSize && top >= at.top && top < at.top + kTileSize;
}

} // namespace

int squareUnder(int left, int top) {
    for (int n = 1; n <= kSquareCount; ++n) {
        if (holds(onSquare(n), left, top)) {
            return n;
        }
    }
    return 0;
}

int slotUnder(int player, int left, int top) {
    for (int k = 1; k <= kRackSize; ++k) {
        if (holds(slot(player, k), left, top)) {
            return k;
        }
    }
    return 0;
}

} // namespace lettrix::place
