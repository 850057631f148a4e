#pragma once

#include "engine/game/GameContext.h"
#include "engine/game/GameState.h"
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

// What the computer sees of a game when its turn comes: the fixed tiles, its own
// rack, the letters it cannot see and whether the rules let it exchange. Copied
// out of the game on the thread that owns the game, so the choice may run
// anywhere else. The other player's rack is never shown apart: it is among the
// unseen letters with the bag (and is all of them once the bag is empty).
struct ComputerView {
    BoardLetters board;
    std::string rack;             // 'A'..'Z', '?' for a blank
    bool exchangeAllowed = false; // the "Echanger lettres" button is usable
    int bagTiles = 0;             // tiles still in the bag
    int sevenTileBonus = 50;
    // Every tile neither on the board nor on this rack: the bag and the other
    // rack together, 'A'..'Z' and '?' for a blank, in A-Z order (blanks last).
    std::string unseen;

    bool operator==(const ComputerView&) const = default;
};

// The computer's view of the game for the player to move.
ComputerView computerView(const Table& table, const GameState& game, const Options& options);

// What playing a computer's move through the game's own operations gave.
struct ComputerTurn {
    ComputerMove played;    // what went through: the move, or the pass that replaced a refused one
    bool refused = false;   // the count refused the decided move: the computer passed instead
    bool startDraw = false; // run the draw step next, as after any move or exchange
    int points = 0;         // the points credited
    bool endOfGame = false; // a pass blocked the game and ended it: run its end
};

// What the computer did, for Info: "Ordinateur a posé « MOT » : 12 points." and the like.
std::string computerMoveSummary(const std::string& name, const ComputerMove& move);

} // namespace lettrix
