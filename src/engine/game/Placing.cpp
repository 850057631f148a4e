/*
 * Moves tiles between the rack and the board during a move. A drop on a square goes through
 * dropOnSquare, then, for a blank, checkBlankLetter and giveBlankLetter, and then finishBoardDrop
 * for marks, Info text and buttons; dropOnSlot takes a tile back to a rack. tidyRack recomputes
 * the value grid and sends each unvalidated tile, blanks included, to the first free slots of the
 * rack of the player to move.
 */
#include "engine/game/Placing.h"

#include "engine/records/Text.h"

#include <cctype>

namespace lettrix {
namespace {

// Only Left is compared, so any tile whose Left matches this slot's Left takes the slot, whatever
// its Top.
bool slotIsFree(const Table& table, int player, int k) {
    const int left = place::slot(player, k).left;
    for (int t = 1; t <= kTileCount; ++t) {
        if (table.tiles[t].place.left == left) {
            return false;
        }
    }
    return true;
}

int firstFreeSlot(const Table& table, int player) {
    for (int k = 1; k <= kRackSize; ++k) {
        if (slotIsFree(table, player, k)) {
            return k;
        }
    }
    return 0;
}

} // namespace

Drop dropOnSquare(Table& table, int tile, int square) {
    // Bounds are checked before indexing, and a tile whose movable flag is false is never moved.
    if (tile < 1 || tile > kTileCount || square < 1 || square > kSquareCount || !table.tiles[tile].movable) {
        return Drop::Ignored;
    }
    const int occupant = table.tiles.tileOnSquare(square);
    if (occupant != 0) {
        return Drop::Ignored;
    }
    table.tiles[tile].place = place::onSquare(square);
    // The blank's place is already set at this point; the caller asks for its letter before
    // calling finishBoardDrop.
    return isBlank(tile) ? Drop::NeedsBlankLetter : Drop::Placed;
}

void finishBoardDrop(Table& table, GameContext state, int tile, int square) {
    Tile& t = table.tiles[tile];
    const SquareKind kind = squareKind(square);
    if (kind == SquareKind::Plain) {
        t.mark.reset();
    } else {
        t.mark = kind;
    }
    // Once a word lies on the board, Info is cleared except in Classic, where it keeps its text;
    // before the first word, Info tells the player how to validate.
    if (state.window.wordOnBoard) {
        if (state.game.gameMode != GameMode::Classic) {
            table.info.clear();
        }
    } else {
        table.info = "Une fois que le mot est formé sur le tableau, validez-le en cliquant sur ''Compter les "
                     "points''.";
    }
    table.controls.countEnabled = true;
    table.controls.tidyEnabled = true;
    // Saving is switched off while tiles of an uncounted move lie on the board.
    table.controls.saveEnabled = false;
}

BlankLetterAnswer checkBlankLetter(const std::string& answer) {
    const std::string nl = text::kCrLf;
    const std::string again = "Mauvaise saisie de lettre, recommencez.";
    if (answer.empty()) {
        return {std::nullopt, Message{again, kProgramTitle, MessageIcon::Critical}};
    }
    // Only one ASCII letter passes: "e" gives 'E'. The 0x80 test keeps out single bytes that
    // isalpha may accept in some locales, and a multi-byte letter such as "é" fails the size test.
    if (answer.size() == 1 && std::isalpha(static_cast<unsigned char>(answer[0])) &&
        static_cast<unsigned char>(answer[0]) < 0x80) {
        return {static_cast<char>(std::toupper(static_cast<unsigned char>(answer[0]))), std::nullopt};
    }
    return {std::nullopt, Message{"''" + answer + "''" + nl + again, kProgramTitle, MessageIcon::Critical}};
}

void giveBlankLetter(Table& table, int tile, char letter) {
    if (isBlank(tile)) {
        table.tiles[tile].letter = letter;
    }
}

Drop dropOnSlot(Table& table, int tile, int player, int slot) {
    if (tile < 1 || tile > kTileCount || slot < 1 || slot > kRackSize || !table.tiles[tile].movable) {
        return Drop::Ignored;
    }
    const int occupant = table.tiles.tileOnSlot(player, slot);
    if (occupant != 0) {
        return Drop::Ignored;
    }
    table.tiles[tile].place = place::slot(player, slot);
    // Every tile now on that rack loses its square mark, not just the dropped one.
    for (int k = 1; k <= kRackSize; ++k) {
        const int t = table.tiles.tileOnSlot(player, k);
        if (t != 0) {
            table.tiles[t].mark.reset();
        }
    }
    table.tiles.resetBlank(tile);
    return Drop::Placed;
}

void rebuildValues(Table& table) {
    table.squareValues = table.tiles.values();
}

int rackOfPlayerToMove(const GameState& game) {
    // Only Classic with player 2 to move uses rack 2; Training, Duplicate and Top always use rack
    // 1.
    return game.gameMode == GameMode::Classic && game.currentPlayer == 2 ? 2 : 1;
}

void tidyRack(Table& table, const GameState& game) {
    // The tiles as they lie now, even right after a drop.
    rebuildValues(table);
    const int rack = rackOfPlayerToMove(game);
    for (int n = 1; n <= kSquareCount; ++n) {
        // A square with a value but no mark holds a tile of this move; fixed tiles carry a mark (9
        // from rebuildBoard) and stay.
        if (table.squareMarks[n] == 0 && table.squareValues[static_cast<std::size_t>(n)] != 0) {
            table.squareValues[static_cast<std::size_t>(n)] = 0;
            const int t = table.tiles.tileOnSquare(n);
            const int k = firstFreeSlot(table, rack);
            // With a full rack, k is 0 and the tile stays where it is.
            if (t != 0 && k != 0) {
                table.tiles[t].place = place::slot(rack, k);
                table.tiles[t].mark.reset();
            }
        }
    }
    // Blanks are worth 0, so the value grid does not show them: they go back in a step of their own.
    for (int t = kFirstBlank; t <= kSecondBlank; ++t) {
        Tile& blank = table.tiles[t];
        // blankLabelEnabled is false for a blank that lay on the board when the game was opened
        // (restoreTiles), so such a blank stays.
        if (place::inBoardArea(blank.place) && blank.blankLabelEnabled) {
            const int k = firstFreeSlot(table, rack);
            if (k != 0) {
                blank.place = place::slot(rack, k);
                blank.mark.reset();
                table.tiles.resetBlank(t);
            }
        }
    }
    // Nothing is left to count or tidy.
    table.controls.countEnabled = false;
    table.controls.tidyEnabled = false;
}

} // namespace lettrix
