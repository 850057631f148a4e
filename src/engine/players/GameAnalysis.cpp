/*
 * Weighs recorded turns with the move generator and adds them up for a game. analyseGame runs
 * analyseTurn on each record in order and sums the results with addedUp. It then compares the
 * history lines with the records, draw by draw, to name in French the moves left unanalysed;
 * analysisTotals formats the sums. Each turn is weighed on its own recorded position alone.
 */
#include "engine/players/GameAnalysis.h"

#include "engine/game/TopTurn.h"
#include "engine/players/MoveGenerator.h"
#include "engine/records/Text.h"

#include <algorithm>
#include <map>

namespace lettrix {
namespace {

// A resignation ends the game; it is no move to weigh.
bool isResignation(const std::string& line) {
    // Matched on the French phrase anywhere in the line.
    return line.find(" : abandonne la partie.") != std::string::npos;
}

// Joins the numbers in French style: [3] gives "3", [3, 4] gives "3 et 4", and [3, 4, 7] gives "3,
// 4 et 7".
std::string listOfDraws(const std::vector<int>& draws) {
    std::string list;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (i > 0) {
            list += i + 1 == draws.size() ? " et " : ", ";
        }
        list += std::to_string(draws[i]);
    }
    return list;
}

} // namespace

AnalysedTurn analyseTurn(const LexiconIndex& index, const LeaveValues& leaves, const TurnRecord& turn) {
    AnalysedTurn analysed;
    analysed.turn = turn;
    // A copy, so the record's own position is left as it was.
    ComputerView view = turn.position;
    // The mover exchanged: the rules let him.
    view.exchangeAllowed = view.exchangeAllowed || turn.kind == TurnRecord::Kind::Exchange;
    // The top comes from the same search: the highest-scoring placement it saw.
    analysed.best = bestByEquity(MoveGenerator(index), leaves, view);
    analysed.top = analysed.best.top;
    const int top = analysed.top ? analysed.top->points : 0;
    // A top of 150 with 120 played loses 30; a rack that fits nowhere has a top of 0, and a score
    // above the top loses 0.
    analysed.lost = std::max(0, top - turn.points);
    return analysed;
}

GameAnalysis addedUp(std::vector<AnalysedTurn> turns) {
    GameAnalysis analysis;
    for (const AnalysedTurn& t : turns) {
        analysis.playedPoints += t.turn.points;
        // A turn whose rack fits nowhere adds 0 to the top.
        analysis.topPoints += t.top ? t.top->points : 0;
        analysis.lostPoints += t.lost;
    }
    analysis.turns = std::move(turns);
    return analysis;
}

std::string unanalysedMoves(const std::vector<TurnRecord>& turns,
                            const std::vector<std::string>& historyLines, const std::string& why) {
    // Records per draw number; one draw may hold several moves, one history line each.
    std::map<int, int> recorded;
    for (const TurnRecord& turn : turns) {
        ++recorded[turn.drawNumber];
    }
    // Each line of the history is one move: those of a draw beyond its records are unknown.
    std::vector<int> missing;
    std::map<int, int> inHistory;
    for (const std::string& line : historyLines) {
        if (isResignation(line)) {
            continue;
        }
        const int draw = text::leadingNumber(line);
        // With 2 records for draw 3, its third line makes draw 3 missing. A draw is added once for
        // each run of its lines, in the order the history gives them.
        if (++inHistory[draw] > recorded[draw] && (missing.empty() || missing.back() != draw)) {
            missing.push_back(draw);
        }
    }
    // An empty string when every line has a record.
    if (missing.empty()) {
        return {};
    }
    // One missing draw takes the singular, several take the plural.
    const bool one = missing.size() == 1;
    return std::string(one ? "Tirage " : "Tirages ") + listOfDraws(missing) + " : " +
           (one ? "coup non analysé" : "coups non analysés") + " (" + why + ").";
}

GameAnalysis analyseGame(const LexiconIndex& index, const LeaveValues& leaves,
                         const std::vector<TurnRecord>& turns, const std::vector<std::string>& historyLines,
                         const std::string& why) {
    std::vector<AnalysedTurn> analysed;
    for (const TurnRecord& turn : turns) {
        analysed.push_back(analyseTurn(index, leaves, turn));
    }
    GameAnalysis analysis = addedUp(std::move(analysed));
    analysis.notAnalysed = unanalysedMoves(turns, historyLines, why);
    return analysis;
}

std::string analysisTotals(const GameAnalysis& analysis) {
    return "Points joués : " + std::to_string(analysis.playedPoints) +
           " — top : " + std::to_string(analysis.topPoints) +
           " — perdus : " + std::to_string(analysis.lostPoints) + " — " +
           topShareText(analysis.playedPoints, analysis.topPoints) + " du top";
}

} // namespace lettrix
