#pragma once

#include "engine/game/TurnRecord.h"
#include "engine/players/ComputerPlayer.h"
#include "engine/players/LeaveValues.h"
#include "engine/players/LexiconIndex.h"

#include <optional>
#include <string>
#include <vector>

namespace lettrix {

// One turn of the game weighed against what the mover could have done with the
// same rack on the same board: the top (the highest score) and the best move by
// equity (the points plus what the letters kept are worth, from the mover's rack,
// the board and the letters he could not see — never the other player's rack).
struct AnalysedTurn {
    TurnRecord turn;
    std::optional<Placement> top; // none: the rack could be laid nowhere
    EquityChoice best;
    int lost = 0; // the top's points less the points played, never below 0
};

struct GameAnalysis {
    std::vector<AnalysedTurn> turns;
    int playedPoints = 0;
    int topPoints = 0;
    int lostPoints = 0;
    // The moves of the history that have no record, in French, with the reason
    // given: "Tirages 3 et 4 : coups non analysés (…)". Empty when every move is known.
    std::string notAnalysed;
};

// Weighs every recorded turn. `historyLines` is the game's history as it holds
// it: a line of a move with no record left (a game saved without its companion
// file, a damaged line) is named in notAnalysed, `why` telling the reason.
GameAnalysis analyseGame(const LexiconIndex& index, const LeaveValues& leaves,
                         const std::vector<TurnRecord>& turns, const std::vector<std::string>& historyLines,
                         const std::string& why);

// The analysis of one turn: one search of every placement of the rack.
AnalysedTurn analyseTurn(const LexiconIndex& index, const LeaveValues& leaves, const TurnRecord& turn);
// The turns already weighed, added up.
GameAnalysis addedUp(std::vector<AnalysedTurn> turns);
// The moves of the history with no record among `turns`, as notAnalysed says them.
std::string unanalysedMoves(const std::vector<TurnRecord>& turns,
                            const std::vector<std::string>& historyLines, const std::string& why);

// "Points joués : 120 — top : 150 — perdus : 30 — 80,0 % du top".
std::string analysisTotals(const GameAnalysis& analysis);

} // namespace lettrix
