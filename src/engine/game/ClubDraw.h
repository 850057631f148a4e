#pragma once

#include "engine/game/GameState.h"
#include "engine/game/Random.h"
#include "engine/game/Table.h"

#include <string_view>

namespace lettrix {

// The draw of "Duplicate contre le top", as clubs draw: up to the 15th draw a rack
// holds at least two vowels and two consonants, afterwards at least one of each.
// A blank stands for either. A rack that fails goes back to the bag whole, the
// letters kept from the last draw with it, and seven letters are drawn afresh.
// Y counts as a vowel.

inline constexpr int kClubDrawsWithTwoOfEach = 15;

bool isClubVowel(char letter);
// How many vowels and how many consonants the rack of a draw must hold.
int clubMinimum(int drawNumber);
// Whether a rack ('A'..'Z', '?' for a blank) is one the draw accepts.
bool clubRackValid(std::string_view rack, int drawNumber);
// Whether some rack the draw accepts can still be made from these letters (those
// of the rack and of the bag together): a full rack of seven, or all the letters
// when fewer are left.
bool clubRackPossible(std::string_view letters, int drawNumber);

// What the club draw did.
enum class ClubDrawResult : std::uint8_t {
    Drawn,   // the rack of player 1 holds a rack the draw accepts
    Empty,   // nothing left to draw and nothing on the rack
    NoValid, // the letters left cannot make a rack the draw accepts: the game ends
};

// Fills the rack of player 1 to seven tiles from the bag at random, again and again
// until the rack is one the draw accepts. The tiles of a refused rack go back to
// their places in the bag.
ClubDrawResult clubDraw(Table& table, GameState& game, RandomSource& random);

// A draw that can be laid nowhere while the bag still holds letters: every tile of
// player 1's rack goes back to its place in the bag.
void returnRackToBag(Table& table, GameState& game);
bool bagIsEmpty(const GameState& game);

// The letters of player 1's rack ('?' for a blank), in slot order.
std::string rackLettersOf(const Table& table);

} // namespace lettrix
