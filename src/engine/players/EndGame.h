#pragma once

#include "engine/players/MoveGenerator.h"

#include <optional>
#include <string>

namespace lettrix {

// The end of a Classic game, once the bag is empty: both racks are known (the
// letters a player cannot see are the other rack), so the rest of the game can
// be searched move by move. The player who empties his rack gains the value of
// the other rack and the other loses it; when neither can play any more the
// game stops as it is.
struct EndGamePosition {
    BoardLetters board;
    std::string rack;      // the player to move ('?' for a blank)
    std::string otherRack; // the other player
    int sevenTileBonus = 50;
};

struct EndGameLimits {
    // The most move lists the search computes (each is one call of the
    // generator); the search stops deepening once it is spent.
    int moveLists = 2500;
    // Placements looked at for each move, best first (the moves that empty the
    // rack are always looked at); when both racks together hold no more than
    // `exactTiles` tiles every placement is looked at.
    int widthAtRoot = 40;
    int width = 12;
    int exactTiles = 6;
    // A safety stop in milliseconds of the wall clock.
    int milliseconds = 800;
};

struct EndGameChoice {
    std::optional<Placement> placement; // none: pass
    // The points the player to move gains over the other from here to the end
    // (final transfer included) by the best sequence found.
    int margin = 0;
    int depth = 0;      // the moves searched in a row (both players' moves)
    bool exact = false; // every sequence was searched to the end of the game
};

// The move of the player to move by search: at least his move, the other
// player's best reply and the letters then left; deeper while the limits allow.
EndGameChoice searchEndGame(const MoveGenerator& generator, const EndGamePosition& position,
                            const EndGameLimits& limits = {});

} // namespace lettrix
