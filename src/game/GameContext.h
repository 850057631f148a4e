#pragma once

#include "game/GameState.h"
#include "records/History.h"
#include "records/Options.h"
#include "words/WordList.h"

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
