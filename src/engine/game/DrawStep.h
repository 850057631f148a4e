#pragma once

#include "engine/game/GameContext.h"
#include "engine/game/PlacementCheck.h"
#include "engine/game/Random.h"
#include "engine/game/Table.h"
#include "engine/records/Message.h"

#include <array>
#include <optional>
#include <string>

namespace lettrix {

// What the draw step leaves for the window to do next.
struct DrawOutcome {
    bool endOfGame = false;            // endCause is set: run the end of the game
    bool remainingLettersStep = false; // manual draw: run the remaining-letters step
    bool showWindow = false;           // first draw of the game: the window becomes visible
    bool openSavedGame = false;        // the window was built to open a saved game
};

// The draw step that runs after the set-up of a game, after every validated move
// and after every exchange: refills the racks (at random, or hands over to the
// manual draw), shows the rack of the player to move and notices the end of the
// game: an empty rack, or in Training and Duplicate an empty bag with a rack that
// the check finds no placement for (soloBlocked; never without a check).
DrawOutcome drawStep(Table& table, GameContext state, RandomSource& random,
                     const PlacementCheck* check = nullptr);

// The tiles still in the bag, letter by letter.
struct RemainingLetters {
    std::array<int, 26> counts{}; // A..Z (blanks are counted under no letter)
    int total = 0;                // blanks included
    std::string letters;          // in tile-number order
    int hiddenBlanks = 0;         // blanks in the bag or on the rack of the player not to move
    // "95 lettres plus les 2 jokers" and the like.
    std::string totalText() const;
};
RemainingLetters remainingLetters(const Table& table, const GameState& game);

// What the remaining-letters step leaves for the window.
struct RemainingOutcome {
    std::optional<Message> allDrawn; // the bag is empty and the button asked
    bool openLettersWindow = false;  // "Lettres restantes" window with the counts
    bool openManualDraw = false;     // manual draw window for manualDrawPlayer
    int blanksInBagArea = 0;         // for the manual draw window
    RemainingLetters letters;
};

// The remaining-letters step: asked by the "Lettres restantes" button
// (remainingLettersAsked 1), or by the manual draw.
RemainingOutcome remainingLettersStep(Table& table, GameContext state);

// Shows the rack of a player (its slots and the tiles on them) and hides the other.
void showRackOf(Table& table, int player);

} // namespace lettrix
