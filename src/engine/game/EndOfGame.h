#pragma once

#include "engine/game/GameContext.h"
#include "engine/game/PlacementCheck.h"
#include "engine/game/Table.h"
#include "engine/records/BestScores.h"
#include "engine/records/Message.h"

#include <optional>
#include <string>

namespace lettrix {

// What the end of a game says and offers to record, in the order the window
// goes through it: the notice, Info, the question, Info again; then, when the
// player answers Yes, the entry goes into the best scores of its kind.
struct EndOfGame {
    std::optional<Message> notice;                 // Classic: the leftover letters
    std::optional<std::string> infoBeforeQuestion; // Info is set to this before the question
    Message question;                              // record the result? (Yes / No)
    std::optional<std::string> infoAfterQuestion;  // Info is set to this after the question
    ScoreKind scoreKind = ScoreKind::Training;     // the best-score table of the game's kind
    ScoreEntry entry;
};

inline constexpr const char* kEndOfGameTitle = "Fin de la partie";
// What the kind of game of a best-score entry gains when a move was taken back.
inline constexpr const char* kTakenBackMark = " (avec retours)";

// Why a game ended (GameWindowState::endCause).
inline constexpr EndCause kTrainingEnd = EndCause::TrainingRackEmptied; // Training: the rack emptied
inline constexpr EndCause kTrainingBlockedEnd =
    EndCause::TrainingBlocked; // Training: the bag empty, the rack laid nowhere
inline constexpr EndCause kClassicEnd1 = EndCause::Player1EmptiedRack; // Classic: player 1 emptied his rack
inline constexpr EndCause kClassicEnd2 = EndCause::Player2EmptiedRack; // Classic: player 2 emptied his rack
inline constexpr EndCause kClassicBlockedEnd =
    EndCause::BothBlocked; // Classic: the bag empty, two turns without a word
inline constexpr EndCause kDuplicateEnd = EndCause::DuplicateRackEmptied; // Duplicate: the rack emptied
inline constexpr EndCause kDuplicateBlockedEnd =
    EndCause::DuplicateBlocked; // Duplicate: the bag empty, the rack laid nowhere

// Every game ends, even when nobody can lay a word any more.
//
// A turn that laid no word, as its history line says: a pass or a time-out.
bool laidNoWord(const std::string& historyLine);
// Classic: the bag is empty and the last two turns laid no word (one turn of each
// player). Read from the history and the bag alone, so that a game saved between
// the two turns and opened again ends the same way: the bag only empties in the
// draw that follows a move, so passes after the last move came with the bag as it is.
bool classicBlocked(const GameState& game, const History& history);
// Classic, once blocked: each player loses the value of the letters left on his own
// rack (they stay there, fixed; the notice names them), the totals and the average are
// recomputed as at any end, and the game ends (kClassicBlockedEnd).
void endBlockedClassic(Table& table, GameContext state);
// After a pass or a time-out in Classic: ends the game when it is blocked. Returns
// whether it ended; the window then runs the end of the game.
bool endClassicIfBlocked(Table& table, GameContext state);

// Training and Duplicate: the bag is empty and the rack cannot be laid anywhere on
// the board as it is. Never without a check.
bool soloBlocked(const Table& table, const GameState& game, const PlacementCheck* check);
// Ends such a game (kTrainingBlockedEnd or kDuplicateBlockedEnd).
void endBlockedSolo(Table& table, GameContext state);

// Classic: the player to move may resign ("Abandonner"); the question asked first.
Message resignQuestion(const GameState& game);
// The player to move resigns: the tiles he laid go back to his rack, the history
// says so, and the game ends with the other player as the winner, whatever the
// scores (Player1Resigned or Player2Resigned). The scores stay as they are.
void resignClassic(Table& table, GameContext state);

// The value of the letters on a player's rack (a blank is worth 0).
int rackValue(const Table& table, int player);

// The announcement of a finished game, from its end cause, the scores and the
// names. Reads the state, changes nothing. Throws RuntimeError for an end cause it
// does not know.
EndOfGame endOfGame(const Table& table, GameContext state);

// The first step of the end: the finished game may be saved.
void beginEndOfGame(GameState& game);
// The last step, whatever the answer: the game is over.
void finishEndOfGame(GameState& game);

} // namespace lettrix
