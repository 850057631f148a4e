#pragma once

#include "engine/game/GameContext.h"
#include "engine/game/Placement.h"
#include "engine/game/Table.h"
#include "engine/records/History.h"
#include "engine/records/Message.h"

#include <optional>
#include <string>

namespace lettrix {

// One draw of "Duplicate contre le top" once the player is done: his word (or
// none), the top found for the rack, and what the two columns gain.

// How the player ended the draw.
enum class TopAnswer : std::uint8_t {
    Word,    // a counted, confirmed move
    Pass,    // "Passer": nothing validated
    TimeOut, // the time limit ran out
};

struct TopDraw {
    std::string rack; // the letters of the draw, '?' for a blank
    TopAnswer answer = TopAnswer::Word;
    std::string playerWord;
    int playerPoints = 0;
    std::optional<Placement> top; // none: the rack could be laid nowhere
    std::string moveTime = "00:00";
};

inline constexpr const char* kTopName = "Top";
// The time limit of a draw when the options set none.
inline constexpr const char* kTopDefaultTimeLimit = "03:00";

// "87,5 %": the player's points as a share of the top's, one decimal. A top of 0
// points gives "0,0 %".
std::string topShareText(int playerTotal, int topTotal);
// The share and the négatif of the score table from its two totals.
void refreshTopShare(ScoreBoard& scores);

// "Top : MOT en H4, 38 points — vous : 24".
std::string topInfo(const TopDraw& draw);
// The history line of a draw: the draw number, the rack, the top (word, position,
// points), the player's word ("(passe)", "(temps)") and points, the time taken.
std::string topHistoryLine(int drawNumber, const TopDraw& draw);

// Credits the draw: the player's points to player 1's column, the top's to the
// top's, the averages per draw, the share and the négatif, the history line and
// Info; the draw number goes up. The top's tiles must already lie fixed on the
// board.
void creditTopDraw(Table& table, GameContext state, const TopDraw& draw);

// The column headings over the history of this kind of game, each where its field
// starts in topHistoryLine: the draw, its letters, the top's word, place and points,
// the player's word and points, the time.
inline constexpr HistoryHeading kTopHistoryHeadings[] = {
    {" Tir", 0}, {"Tirage", 5}, {"Top", 13}, {"Place", 23},
    {"Pts", 29}, {"Vous", 34},  {"Pts", 44}, {"Temps", 49},
};

// The question before "Passer" in this kind of game (OK / Cancel, Cancel the default).
Message topPassQuestion();
// The sentence added to the missing-word notice: such a move scores nothing here.
inline constexpr const char* kTopMissingWordNote = "En Duplicate contre le top, ce coup vaut 0 point.";

} // namespace lettrix
