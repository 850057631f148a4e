#pragma once

#include "engine/game/GameContext.h"
#include "engine/game/MoveCount.h"
#include "engine/game/Table.h"
#include "engine/records/Message.h"

#include <cstdint>
#include <string>

namespace lettrix {

// What follows a count: the confirmation, the credit of the move by kind of game,
// the history line, the next player and the draw number; and the pass of a
// Classic game. Nothing here shows or waits: the window shows the dialogs and
// hands their answers back.

// The texts of the confirmation dialog ConfirmMoveDialog.
struct ConfirmationDialog {
    std::string points;       // LblA: the move's total
    std::string longWordNote; // LblPlusDe9: empty unless the count met a string over 9 letters
};
// Loading ConfirmMoveDialog: its texts. The long word is shown once: longWord is emptied.
ConfirmationDialog openConfirmation(GameState& game, const MoveCount& count);

// The answer a closed dialog records in dialogAnswer: 1 for the first button
// ("OUI", or player 1), 2 for anything else, the close box included.
std::uint8_t dialogAnswerOf(int dialogResult);

// What the window does after a confirmation or a Duplicate credit.
struct MoveValidation {
    // Duplicate: show DuplicateCreditDialog with these captions, then call creditDuplicateMove
    // with its answer.
    bool askDuplicateCredit = false;
    std::string player1Button; // CmdJ1: the first 10 characters of the name
    std::string player2Button; // CmdJ2
    // Start the draw step (TimJeton, 100 ms).
    bool startDraw = false;
};

// ConfirmMoveDialog closed with its own answer (0 close box, 1 "OUI", 2 "Annuler"):
// records dialogAnswer, then cancels or validates the move.
MoveValidation confirmMove(Table& table, GameContext state, const MoveCount& count, int dialogResult);

// A cancelled move: the marks of the count are undone, the save button disabled
// and the move clock goes on. The tiles stay where they are, still movable.
void cancelMove(Table& table, GameContext state);

// A validated move: the game is unsaved, the move's time is kept for its history
// line, the move clock is reset, the tiles are fixed, and the move is credited
// by kind of game. In Training and Classic the
// credit is complete and the draw step is to start; in Duplicate the window asks
// DuplicateCreditDialog first.
MoveValidation validateMove(Table& table, GameContext state, const MoveCount& count);

// Duplicate: DuplicateCreditDialog closed with its own answer (0 close box, 1 CmdJ1, 2 CmdJ2;
// the close box credits player 2). Credits the player, writes the history line,
// advances the draw and, with the manual draw, puts the rack back in the bag.
MoveValidation creditDuplicateMove(Table& table, GameContext state, const MoveCount& count, int dialogResult);

// The tiles lying on the board become immovable and their squares are marked 9;
// a fixed blank's letter label is disabled.
void fixMoveTiles(Table& table);

// The question asked before a pass (OK / Cancel, Cancel the default).
Message passQuestion();
// The pass of a Classic game once the player answered OK: the move clock is
// reset, the tiles laid on the board go back to the rack, the history line is
// written and the turn goes to the other player. No draw follows. When the bag is
// empty and the turn before laid no word either, the game ends instead
// (endClassicIfBlocked): returns true, and the window runs the end of the game.
bool passTurn(Table& table, GameContext state);

// The turn goes to the other player after a pass or a time-out: a new draw when
// that player began the game; Info, the player to move and the rack shown follow
// the rack that was shown.
void giveTurnAfterPass(Table& table, GameContext state);

// Helpers shared by the rules of a turn.
// Shows the rack of a player (its slots and the tiles on them) and hides the other's.
void showOnlyRackOf(Table& table, int player);

// The average of `points` over `divisor` moves as the score table shows it ("12,50");
// a divisor of 0 keeps the previous text.
void setAverage(std::string& average, long long points, long long divisor);

const std::string& playerName(const GameState& game, int player);
constexpr int otherPlayer(int player) {
    return player == 1 ? 2 : 1;
}
// Classic: the turn goes to `player`; a new draw begins when the turn comes back
// to the player who began the game (names are compared, not numbers).
void advanceDrawNumber(GameState& game, int player);
// "\r\nPiet joue."
std::string playsNextInfo(const GameState& game, int player);
// Appends a line to the history and keeps historyCount in step.
void appendHistoryLine(GameContext state, std::string line);
// The move clock back to zero ("00:00:00"); clockRunning is left as it is.
void resetMoveClock(Table& table, GameWindowState& window);

} // namespace lettrix
