#pragma once

#include "engine/game/Board.h"
#include "engine/records/Message.h"

#include <string>

namespace lettrix {

// The points of the words of a move in one direction, and the count of new tiles
// that decides the seven-tile bonus in that direction.
struct DirectionScore {
    int points = 0;
    int sevenTileCounter = 0;
    // At least one string of two letters or more was counted (its points may be
    // 0 when it is made of blanks only).
    bool formsWord = false;
};

// Horizontal words. A square marked 1 (new tile) or 2 (fixed tile joined to the
// move) counts when its left or right neighbour in the same row is marked 1 or 2.
// Each row's sum is multiplied by the word factors of the new tiles counted in
// it. The counter holds the new tiles that count in the first row where one does.
DirectionScore scoreRows(const MarkGrid& lp, const ValueGrid& lv);

// Vertical words, once the fixed tiles joined horizontally have been marked 3: a
// square marked 2 always counts, one marked 1 counts when the square above or
// below it is marked 1 or 2. The counter holds the new tiles of a column, counted
// or not; it starts again at each column until it has reached 7.
DirectionScore scoreColumns(const MarkGrid& lp, const ValueGrid& lv);

// A counter of 7 earns the seven-tile bonus in its direction.
inline constexpr int kSevenTiles = 7;

// The notice of a seven-tile move in one direction, shown even for a bonus of 0.
Message sevenTileNotice(const std::string& mainString, bool horizontal, int bonus);

} // namespace lettrix
