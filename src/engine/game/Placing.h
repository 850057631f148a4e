#pragma once

#include "engine/game/GameContext.h"
#include "engine/game/Table.h"
#include "engine/records/Message.h"

#include <optional>
#include <string>

namespace lettrix {

// Placing tiles: the player drags tiles from the rack to the board and back.

enum class Drop { Ignored, Placed, NeedsBlankLetter };

// A tile let go over square n. Ignored when the tile is fixed or the square
// already holds a tile, the dragged one included (a click on a tile without
// moving it changes nothing, a blank keeps its letter). A blank then needs its letter (askBlankLetter),
// and finishBoardDrop completes the drop.
Drop dropOnSquare(Table& table, int tile, int square);
// The marks, the Info text and the buttons after a tile has landed on square n.
void finishBoardDrop(Table& table, GameContext state, int tile, int square);

// The question asked for a blank's letter.
inline constexpr const char* kBlankLetterPrompt =
    "Quelle lettre de l'alphabet voulez-\r\nvous attribuer au joker ?";
// The answer to the question: the letter in upper case, or the error message to
// show before asking again.
struct BlankLetterAnswer {
    std::optional<char> letter;
    std::optional<Message> error;
};
BlankLetterAnswer checkBlankLetter(const std::string& answer);
void giveBlankLetter(Table& table, int tile, char letter);

// A tile let go over slot k of a player's rack. Ignored when the tile is fixed or
// the slot already holds a tile, the dragged one included.
Drop dropOnSlot(Table& table, int tile, int player, int slot);

// The value grid follows the tiles (run shortly after every drop, and by the
// count and "Ranger les jetons" before they read it).
void rebuildValues(Table& table);

// The rack the tiles of the move go back to: player 1's, or in Classic the rack of
// the player to move.
int rackOfPlayerToMove(const GameState& game);

// "Ranger les jetons": the tiles of the move not yet validated go back to the first
// free slots of the rack of the player to move.
void tidyRack(Table& table, const GameState& game);

} // namespace lettrix
