#pragma once

#include "engine/game/Placement.h"

#include <string_view>

namespace lettrix {

// Whether a rack can be laid anywhere on a board: at least one placement that the
// count accepts with all its words in the list. The rules only ask; the players'
// layer answers with its move generator over the word list, and the program hands
// the answer to the game. Without a check (no word list to search), the rules
// never decide that a rack is blocked.
class PlacementCheck {
public:
    virtual ~PlacementCheck() = default;
    // The rack as the generator reads it ('A'..'Z', '?' for a blank). True when a
    // placement exists, and also when the check cannot tell (no word loaded).
    virtual bool canLay(const BoardLetters& board, std::string_view rack) const = 0;
};

} // namespace lettrix
