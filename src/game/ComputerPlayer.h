#pragma once

#include "game/GameContext.h"
#include "game/LeaveValues.h"
#include "game/MoveGenerator.h"
#include "game/Strength.h"
#include "game/Table.h"
#include "game/Turns.h"
#include "words/LexiconIndex.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

// "Débutant", "Amateur", "Expert", "Champion".
const char* strengthName(Strength strength);
// The strength of one of those names (as a settings file keeps it), none for any other text.
std::optional<Strength> strengthFromName(std::string_view name);
// The name the computer plays under (10 characters, as a name box allows).
inline constexpr const char* kComputerName = "Ordinateur";
// The computer's name with its strength, as a best-score line shows it: "Ordinateur (Expert)".
std::string computerNameWithStrength(Strength strength);

// What the computer sees of a game when its turn comes: the fixed tiles, its own
// rack, the letters it cannot see and whether the rules let it exchange. Copied
// out of the game on the thread that owns the game, so the choice may run
// anywhere else. The other player's rack is never shown apart: it is among the
// unseen letters with the bag (and is all of them once the bag is empty).
struct ComputerView {
    BoardLetters board;
    std::string rack;             // 'A'..'Z', '?' for a blank
    bool exchangeAllowed = false; // the "Echanger lettres" button is usable
    int bagTiles = 0;             // tiles still in the bag
    int sevenTileBonus = 50;
    // Every tile neither on the board nor on this rack: the bag and the other
    // rack together, 'A'..'Z' and '?' for a blank, in A-Z order (blanks last).
    std::string unseen;
};

// The computer's view of the game for the player to move.
ComputerView computerView(const Table& table, GameContext state);

// What the computer decided.
struct ComputerMove {
    enum class Kind : std::uint8_t { Place, Exchange, Pass };
    Kind kind = Kind::Pass;
    // Place: the tiles to lay, as a drag would lay them, the word and its points.
    std::vector<PlacedTile> tiles;
    std::string word;
    int points = 0;
    // Exchange: the letters to give back, as typed in the exchange question
    // ('?' for a blank).
    std::string exchangeLetters;
    // The points of the best placement of the same rack (0 when none), for
    // measuring how close a strength plays to the top.
    int topPoints = 0;
};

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

// What playing a computer's move through the game's own operations gave.
struct ComputerTurn {
    bool played = false;    // the move went through (false: the count refused it, the move is undone)
    bool startDraw = false; // run the draw step next, as after any move or exchange
    int points = 0;         // the points credited
};

// Plays a decided move for the player to move, the way the window plays a
// person's: the tiles are dropped one by one on their squares (a blank given its
// letter), the move counted and credited at once (the computer needs no
// confirmation), or the exchange answered with its letters, or the turn passed.
// The draw step that follows is the caller's.
ComputerTurn playComputerMove(Table& table, GameContext state, const ComputerMove& move);

} // namespace lettrix
