/*
 * Counts the tiles hidden from `player`: every tile the bag holds and, in Classic, each tile on
 * the other player's rack. Each tile is flagged once in `hidden` before the tally, so it is
 * counted a single time by letter, as a blank, and as vowel or consonant, with Y taken as a vowel.
 */
#include "engine/game/Unseen.h"

#include "engine/game/Tiles.h"

namespace lettrix {

bool isVowel(char upperCaseLetter) {
    switch (upperCaseLetter) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'Y':
        return true;
    default:
        return false;
    }
}

UnseenLetters unseenLetters(const Table& table, const GameState& game, int player) {
    const int other = player == 1 ? 2 : 1;
    // Indexed by tile number 1..kTileCount; slot 0 stays unused.
    std::array<bool, kTileCount + 1> hidden{};
    UnseenLetters unseen;
    for (int t = 1; t <= kTileCount; ++t) {
        if (game.inBag[static_cast<std::size_t>(t)] == 1) {
            hidden[static_cast<std::size_t>(t)] = true;
            ++unseen.inBag;
        }
    }
    if (game.gameMode == GameMode::Classic) {
        for (int k = 1; k <= kRackSize; ++k) {
            // A slot reading 0 holds no tile and is skipped.
            if (const int t = table.tiles.tileOnSlot(other, k); t != 0) {
                hidden[static_cast<std::size_t>(t)] = true;
            }
        }
    }
    // `inBag` was already counted in the first loop, so rack tiles add to the totals but never to
    // `inBag`.
    for (int t = 1; t <= kTileCount; ++t) {
        if (!hidden[static_cast<std::size_t>(t)]) {
            continue;
        }
        if (isBlank(t)) {
            ++unseen.blanks;
            continue;
        }
        const char letter = tileFace(t);
        ++unseen.counts[static_cast<std::size_t>(letter - 'A')];
        ++(isVowel(letter) ? unseen.vowels : unseen.consonants);
    }
    return unseen;
}

} // namespace lettrix
