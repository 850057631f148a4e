#pragma once

#include "engine/game/GameState.h"
#include "engine/game/Table.h"

#include <array>

namespace lettrix {

// The letters the player to move cannot see, as club players track them: the bag,
// and in Classic the other player's rack too. Letter by letter, with the vowels
// (A E I O U Y), the consonants and the blanks.
struct UnseenLetters {
    std::array<int, 26> counts{}; // A..Z, blanks apart
    int blanks = 0;
    int vowels = 0;
    int consonants = 0;
    int inBag = 0; // of all these, how many are in the bag

    int total() const { return vowels + consonants + blanks; }
};

bool isVowel(char upperCaseLetter);

// Seen by `player` (1 or 2; in Training and Duplicate, player 1's rack is the one rack).
UnseenLetters unseenLetters(const Table& table, const GameState& game, int player);

} // namespace lettrix
