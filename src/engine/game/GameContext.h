#pragma once

#include "engine/game/GameState.h"
#include "engine/records/History.h"
#include "engine/records/Options.h"
#include "engine/words/WordList.h"

namespace lettrix {

// What the rules of a game read and change, besides the table: the game's own
// variables, the turn variables, the history, the player's options (a game
// changes a few of them: the manual-draw switch, the Training name) and the word
// list. A handful of references, passed by value; a Game hands out its own.
struct GameContext {
    GameState& game;
    GameWindowState& window;
    History& history;
    Options& options;
    const WordList& words;
};

} // namespace lettrix
