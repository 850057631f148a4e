#pragma once

#include "engine/game/Placement.h"

#include <optional>
#include <string_view>

namespace lettrix {

// The top of a draw in "Duplicate contre le top": the best placement of the rack on
// the board, the one the count scores highest; among equal points, the first in
// the move generator's order, so that the same draw always gives the same top. The
// rules only ask; the players' layer answers with its move generator over the word
// list, and the program hands the answer to the game.
class TopFinder {
public:
    virtual ~TopFinder() = default;
    // The rack as the generator reads it ('A'..'Z', '?' for a blank). None when the
    // rack can be laid nowhere (or no word is loaded).
    virtual std::optional<Placement> top(const BoardLetters& board, std::string_view rack,
                                         int sevenTileBonus) const = 0;
};

} // namespace lettrix
