#pragma once

#include "engine/game/Game.h"

namespace lettrix {

// What a test lays out directly in a game to reach a position: a rack of chosen
// letters, a tile on a square, a name. Only tests may write behind the game's
// operations; the program goes through them.
class GameTestAccess {
public:
    static Table& table(Game& game) { return game.m_table; }
    static GameState& state(Game& game) { return game.m_state; }
    static GameWindowState& turn(Game& game) { return game.m_turn; }
    static History& history(Game& game) { return game.m_history; }
    static GameContext context(Game& game) { return game.context(); }
};

} // namespace lettrix
