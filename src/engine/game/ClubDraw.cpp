/*
 * Enforces the club draw's minimum of vowels and consonants by counting the kinds of letter in a
 * string. It draws player 1's rack by filling it at random, sending a refused rack back whole, and
 * trying again. clubDraw first checks with clubRackPossible that the rack and bag letters together
 * can give an accepted rack, so the retry loop never starts on a hopeless bag. The inBag flags in
 * the game state are the shared record of which tiles lie in the bag.
 */
#include "engine/game/ClubDraw.h"

#include "engine/game/Places.h"

#include <algorithm>
#include <string>

namespace lettrix {
namespace {

// More than enough: a possible rack comes out of a few hundred tries in the worst
// bag a game can leave.
constexpr int kMaxTries = 100000;

struct Kinds {
    int vowels = 0;
    int consonants = 0;
    int blanks = 0;
};

// Characters other than '?' and 'A'..'Z' are not counted at all.
Kinds kindsOf(std::string_view letters) {
    Kinds k;
    for (const char c : letters) {
        if (c == '?') {
            ++k.blanks;
        } else if (isClubVowel(c)) {
            ++k.vowels;
        } else if (c >= 'A' && c <= 'Z') {
            ++k.consonants;
        }
    }
    return k;
}

// The blanks make up for the missing vowels and consonants.
bool enoughOfEach(const Kinds& k, int minimum) {
    // Each missing vowel or consonant costs one blank. With a minimum of 2, one vowel, four
    // consonants and one blank give a shortfall of 1, which the blank covers; no vowel and one
    // blank give a shortfall of 2 and fail.
    return std::max(0, minimum - k.vowels) + std::max(0, minimum - k.consonants) <= k.blanks;
}

char rackFace(const Table& table, int t) {
    return isBlank(t) ? '?' : table.tiles[t].letter;
}

void putBack(Table& table, GameState& game, int t) {
    Tile& tile = table.tiles[t];
    tile.place = place::home(t);
    tile.shown = false;
    tile.mark.reset();
    table.tiles.resetBlank(t);
    game.inBag[static_cast<std::size_t>(t)] = 1;
}

} // namespace

bool isClubVowel(char letter) {
    return std::string_view("AEIOUY").find(letter) != std::string_view::npos;
}

int clubMinimum(int drawNumber) {
    return drawNumber <= kClubDrawsWithTwoOfEach ? 2 : 1;
}

bool clubRackValid(std::string_view rack, int drawNumber) {
    return enoughOfEach(kindsOf(rack), clubMinimum(drawNumber));
}

bool clubRackPossible(std::string_view letters, int drawNumber) {
    const Kinds k = kindsOf(letters);
    // The rack that can be made holds seven letters or, with fewer left, all of them, and it needs
    // room for the minimum of both kinds. With three letters left after draw 15 the minimum is 1,
    // and 3 ≥ 2 passes.
    const int size = std::min(kRackSize, k.vowels + k.consonants + k.blanks);
    const int minimum = clubMinimum(drawNumber);
    return size >= 2 * minimum && enoughOfEach(k, minimum);
}

void returnRackToBag(Table& table, GameState& game) {
    for (int k = 1; k <= kRackSize; ++k) {
        if (const int t = table.tiles.tileOnSlot(1, k); t != 0) {
            putBack(table, game, t);
        }
    }
}

bool bagIsEmpty(const GameState& game) {
    return std::none_of(game.inBag.begin() + 1, game.inBag.end(), [](std::uint8_t in) { return in == 1; });
}

std::string rackLettersOf(const Table& table) {
    std::string rack;
    for (int k = 1; k <= kRackSize; ++k) {
        if (const int t = table.tiles.tileOnSlot(1, k); t != 0) {
            rack += rackFace(table, t);
        }
    }
    return rack;
}

ClubDrawResult clubDraw(Table& table, GameState& game, RandomSource& random) {
    std::string available = rackLettersOf(table);
    int inBag = 0;
    for (int t = 1; t <= kTileCount; ++t) {
        if (game.inBag[static_cast<std::size_t>(t)] == 1) {
            available += tileFace(t);
            ++inBag;
        }
    }
    if (available.empty()) {
        return ClubDrawResult::Empty;
    }
    if (!clubRackPossible(available, game.drawNumber)) {
        return ClubDrawResult::NoValid;
    }
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        // Counted afresh on each try: the first try keeps the letters left from the last move, and
        // later tries start from the rack emptied below.
        int onRack = static_cast<int>(rackLettersOf(table).size());
        while (onRack < kRackSize && inBag > 0) {
            // A pick that lands on a tile outside the bag is simply repeated.
            const int t = random.pick(kTileCount);
            if (game.inBag[static_cast<std::size_t>(t)] != 1) {
                continue;
            }
            for (int k = 1; k <= kRackSize; ++k) {
                if (table.tiles.tileOnSlot(1, k) == 0) {
                    table.tiles[t].place = place::slot(1, k);
                    break;
                }
            }
            game.inBag[static_cast<std::size_t>(t)] = 0;
            --inBag;
            ++onRack;
        }
        if (clubRackValid(rackLettersOf(table), game.drawNumber)) {
            return ClubDrawResult::Drawn;
        }
        // Refused: the whole rack goes back, and seven letters are drawn afresh.
        for (int k = 1; k <= kRackSize; ++k) {
            if (const int t = table.tiles.tileOnSlot(1, k); t != 0) {
                putBack(table, game, t);
                // The letters kept from the last draw go back too, so inBag grows by every tile
                // taken off the rack.
                ++inBag;
            }
        }
    }
    return ClubDrawResult::NoValid;
}

} // namespace lettrix
