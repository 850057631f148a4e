#pragma once

#include "engine/game/GameContext.h"

namespace lettrix {

// The variables a game's rules work on, with options and a word list of their own:
// for the tools, benchmarks and tests that apply the rules without the program.
// Handed to the rules as their context.
struct StandaloneGame {
    GameState game;
    GameWindowState window;
    History history;
    Options options;
    WordList words;

    operator GameContext() { return {game, window, history, options, words}; }
};

} // namespace lettrix
