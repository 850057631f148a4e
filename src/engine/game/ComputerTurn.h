#pragma once

#include "engine/game/GameContext.h"
#include "engine/game/Placement.h"
#include "engine/game/Table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lettrix {

// What the computer decided.
struct ComputerMove {
    enum class Kind : std::uint8_t { Place, Exchange, Pass };
    Kind kind = Kind::Pass;
    // Place: the tiles to lay, as a drag would lay them, the word and its points.
    std::vector<PlacedTile> tiles;
    std::string word;
    int points = 0;
    // Exchange: the letters to give back, as typed in the exchange question
    // ('?' for a blank).
    std::string exchangeLetters;
    // The points of the best placement of the same rack (0 when none), for
    // measuring how close a strength plays to the top.
    int topPoints = 0;
};

// What playing a computer's move through the game's own operations gave.
struct ComputerTurn {
    bool played = false;    // the move went through (false: the count refused it, the move is undone)
    bool startDraw = false; // run the draw step next, as after any move or exchange
    int points = 0;         // the points credited
    bool endOfGame = false; // a pass blocked the game and ended it: run its end
};

// Plays a decided move for the player to move, the way the window plays a
// person's: the tiles are dropped one by one on their squares (a blank given its
// letter), the move counted and credited at once (the computer needs no
// confirmation), or the exchange answered with its letters, or the turn passed.
// Its history line holds the time of its own turn (computerTurnSeconds, counted
// by the clock), which starts again from zero for its next turn.
// The draw step that follows is the caller's.
ComputerTurn playComputerMove(Table& table, GameContext state, const ComputerMove& move);

} // namespace lettrix
