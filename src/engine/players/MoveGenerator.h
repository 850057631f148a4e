#pragma once

#include "engine/game/Placement.h"
#include "engine/game/Table.h"
#include "engine/players/LexiconIndex.h"

#include <array>
#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

struct GeneratorOptions {
    int sevenTileBonus = 50; // the option of the same name
};

// Finds the placements of a rack on a board: every placement of tiles in one
// unbroken run along a row or a column (fixed tiles included) that the count
// accepts and whose words are all in the list, with exactly the count's points
// (premiums of the new tiles only, a blank worth 0 but keeping its square's word
// premium, the seven-tile bonus). On an empty board the first word covers the
// centre square; afterwards a placement touches a fixed tile. A blank gives one
// placement for each letter it can stand for. A word of blanks only is a
// placement worth 0.
//
// Two groups of new tiles with an empty square between them are never offered,
// even when the letters of the line run together happen to spell a word that
// the count would then look up: on the board they are two separate pieces.
//
// Every call works on its own data: several may run at once (a window may search
// on a worker thread) as long as the index lives.
//
// The rack is written with 'A'..'Z' for lettered tiles and '?' for blanks
// (lower case is read as upper case; anything else is ignored).
class MoveGenerator {
public:
    explicit MoveGenerator(const LexiconIndex& index) : m_index(&index) {}

    // Every placement, best first.
    std::vector<Placement> all(const BoardLetters& board, std::string_view rack,
                               const GeneratorOptions& options = {}) const;
    // The n best, best first.
    std::vector<Placement> top(const BoardLetters& board, std::string_view rack, std::size_t n,
                               const GeneratorOptions& options = {}) const;
    // The best placement, none when the rack cannot be laid anywhere.
    std::optional<Placement> best(const BoardLetters& board, std::string_view rack,
                                  const GeneratorOptions& options = {}) const;
    // How many placements there are, without building them.
    std::size_t count(const BoardLetters& board, std::string_view rack,
                      const GeneratorOptions& options = {}) const;

private:
    const LexiconIndex* m_index;
};

} // namespace lettrix
