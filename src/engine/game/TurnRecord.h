#pragma once

#include "engine/game/ComputerTurn.h"
#include "engine/game/MoveCount.h"
#include "engine/game/Placement.h"
#include "engine/game/Table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

// One turn as it was played, kept for the analysis of the game: the position the
// mover faced (the fixed tiles, his own rack, the letters he could not see, the
// bag) and what he did with it. Never the other player's rack apart: it is among
// the unseen letters, as the mover saw them.
struct TurnRecord {
    enum class Kind : std::uint8_t { Place, Exchange, Pass, TimeOut };
    int drawNumber = 0;
    std::string player; // the name of the mover (in Duplicate, the player credited)
    ComputerView position;
    Kind kind = Kind::Pass;
    // Place: the tiles laid, the main word, where it starts and its direction.
    Placement placed;
    // Exchange: the letters given back ('?' for a blank).
    std::string exchanged;
    int points = 0;

    bool operator==(const TurnRecord&) const = default;
};

// The move laid on the board and just counted: the tiles not yet fixed, the main
// word the count named, its first square and direction, and the count's points.
Placement countedPlacement(const Table& table, const MoveCount& count);

// The companion file of a saved game: "Nom.par" keeps the game as it always was,
// "Nom.coups" beside it keeps its turns, one line each, in UTF-8:
//   lettrix-coups 1
//   tirage;genre;points;plateau;chevalet;non vues;sac;échange permis;prime;coup;joueur
// The board is 225 characters, row after row ('.' for an empty square, a lower-case
// letter for a blank); the move is "H8 MOT" (a blank in lower case) for a word, the
// letters given back for an exchange, empty otherwise; the name comes last, whole.
inline constexpr const char* kTurnFileExtension = ".coups";
std::string turnRecordsText(const std::vector<TurnRecord>& records);

// What a companion file gave back: the turns it holds whole, and the lines that
// could not be read, each with its reason in French.
struct TurnRecordsRead {
    std::vector<TurnRecord> records;
    std::vector<std::string> problems;
};
TurnRecordsRead readTurnRecords(std::string_view text);

// "H8" / "8H" read back into a first square and a direction; none when it is not one.
struct BoardPosition {
    int square = 0;
    bool across = true;
};
std::optional<BoardPosition> parsePosition(std::string_view text);

} // namespace lettrix
