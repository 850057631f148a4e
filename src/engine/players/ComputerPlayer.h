#pragma once

#include "engine/game/ComputerTurn.h"
#include "engine/game/GameContext.h"
#include "engine/game/Strength.h"
#include "engine/game/Table.h"
#include "engine/game/Turns.h"
#include "engine/players/LeaveValues.h"
#include "engine/players/LexiconIndex.h"
#include "engine/players/MoveGenerator.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

// The choice of one strength. Holds nothing that changes: one player may be asked
// from several threads at once, as long as the index lives. The same view and
// seed always give the same move.
class ComputerPlayer {
public:
    // The leave values are those in use when the player is made, unless given.
    ComputerPlayer(const LexiconIndex& index, Strength strength,
                   std::shared_ptr<const LeaveValues> leaves = nullptr)
        : m_index(&index), m_strength(strength), m_leaves(leaves ? std::move(leaves) : leaveValuesInUse()) {}

    Strength strength() const { return m_strength; }
    ComputerMove choose(const ComputerView& view, std::uint64_t seed) const;

private:
    ComputerMove championChoice(const ComputerView& view) const;

    const LexiconIndex* m_index;
    Strength m_strength;
    std::shared_ptr<const LeaveValues> m_leaves;
};

// The best move by equity, as the champion ranks moves before the end of the
// game: the points now plus what the letters kept are worth (half as much once
// fewer than seven tiles are left in the bag), every placement against the best
// exchange when the rules allow one. It sees only what the view holds: the board,
// the mover's rack and the letters he cannot see.
struct EquityChoice {
    std::optional<Placement> placement;  // the best placement by equity
    std::optional<std::string> exchange; // or the letters to give back
    double equity = 0;                   // of the move chosen; 0 for a pass
    std::optional<Placement> top;        // the highest-scoring placement (none: the rack cannot be laid)
};
EquityChoice bestByEquity(const MoveGenerator& generator, const LeaveValues& leaves,
                          const ComputerView& view);

// The move of a player who always takes the highest score and thinks of nothing
// else: the best placement; with none, every tile exchanged when the rules allow,
// else a pass.
ComputerMove highestScoreMove(const LexiconIndex& index, const ComputerView& view);

// How much a set of letters kept on the rack is worth for the next moves, in
// points: blanks and an S help, doubled letters, hard letters and a bad balance
// of vowels and consonants hurt.
double leaveValue(std::string_view letters);

// The rack that remains after a placement: the rack without the placement's tiles.
std::string rackAfter(std::string_view rack, const std::vector<PlacedTile>& tiles);

} // namespace lettrix
