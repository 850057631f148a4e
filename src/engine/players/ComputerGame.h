#pragma once

#include "engine/game/GameState.h"
#include "engine/game/Table.h"
#include "engine/players/ComputerPlayer.h"
#include "engine/records/History.h"
#include "engine/records/Options.h"
#include "engine/words/WordList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lettrix {

// One turn of a game between computer players.
struct ComputerGameTurn {
    int player = 0;    // 1 or 2
    ComputerMove move; // what it decided (with the top score of its rack)
    int credited = 0;  // the points the count credited
};

struct ComputerGameResult {
    std::vector<ComputerGameTurn> turns;
    EndCause endCause = EndCause::None; // a rack was emptied, or two turns without a word
    bool blocked = false;               // stopped: four passes in a row (no one could play) or too many turns
    // The game as it ended.
    Table table;
    GameState state;
    GameWindowState turn;
    History history;
};

// A whole Classic game between two computer players, played through the game's
// own turn, as the game window drives it: the game-type window's start, the
// set-up, the draw step, then turn after turn the computer's choice, its whole
// move and the next draw step, until the draw step ends the game. The seed gives
// the draws and the choices. Player 1 and player 2 play under
// the given names (different, at most 10 characters); who begins is drawn.
ComputerGameResult playComputerGame(Options& options, const WordList& words, const ComputerPlayer& player1,
                                    const ComputerPlayer& player2, const std::string& name1,
                                    const std::string& name2, std::uint64_t seed);

// The same with any way of choosing a move (a player of no strength, a timed
// player): given the view and the seed of the turn, the move.
using ComputerChooser = std::function<ComputerMove(const ComputerView&, std::uint64_t)>;
ComputerGameResult playComputerGame(Options& options, const WordList& words, const ComputerChooser& player1,
                                    const ComputerChooser& player2, const std::string& name1,
                                    const std::string& name2, std::uint64_t seed);

} // namespace lettrix
