#pragma once

#include "engine/game/GameContext.h"
#include "engine/game/Random.h"
#include "engine/game/Table.h"
#include "engine/records/Message.h"

#include <optional>
#include <string>

namespace lettrix {

// The names typed in the game-type window.
struct NameBoxes {
    std::string solo;       // TxtJSeul
    std::string classic1;   // TxtJ1
    std::string classic2;   // TxtJ2
    std::string duplicate1; // TxtJBis1
    std::string duplicate2; // TxtJBis2
};

// Starts a game of the given kind from the game-type window: players, first
// player (drawn at random in Classic), and the remembered names. Returns the box
// to give the focus to when a needed name is empty (1 solo/classic1/duplicate1,
// 2 classic2/duplicate2), 0 when the game can start.
int startGame(GameContext state, GameMode mode, const NameBoxes& names, RandomSource& random);
// "Ouvrir une partie enregistrée" from the game-type window.
void startGameToOpenSaved(GameContext state, const NameBoxes& names);

// The rule state of a newly built game window.
void buildGameWindow(GameContext state, Table& table);

// The set-up step, 500 ms after building: captions, labels and the player who
// starts. Returns the announcement of the first player in Classic; the window
// shows it, then calls finishSetUp.
std::optional<Message> setUpGame(GameContext state, Table& table);
// The end of the set-up step, once the announcement is closed: the tiles are
// hidden until the first draw and the move clock starts (not for a window built
// to open a saved game). A player who reads the announcement loses no time.
void finishSetUp(GameContext state, Table& table);

} // namespace lettrix
