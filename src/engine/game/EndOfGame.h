#pragma once

#include "engine/game/GameContext.h"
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

// The announcement of a finished game, from its end cause (11 Training, 21 or 22
// Classic, 31 Duplicate), the scores and the names. Reads the state, changes
// nothing. Throws RuntimeError for an end cause it does not know.
EndOfGame endOfGame(const Table& table, GameContext state);

// The first step of the end: the finished game may be saved.
void beginEndOfGame(GameState& game);
// The last step, whatever the answer: the game is over.
void finishEndOfGame(GameState& game);

} // namespace lettrix
