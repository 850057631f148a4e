#pragma once

#include "engine/game/Board.h"
#include "engine/game/Table.h"

#include <optional>
#include <vector>

namespace lettrix {

// Playing from the keyboard: a cursor on the board, a letter typed lays the
// matching tile of the rack there. These functions only decide; the window applies
// each decision with the same drops as a mouse drag (dropOnSquare, giveBlankLetter,
// finishBoardDrop; dropOnSlot to take a tile back), so the board, the count and
// the history are the same whichever way the tiles came.

// Where the next typed letter goes, and which way the word runs.
struct KeyCursor {
    int square = kCentreSquare; // 1..225, row by row from the top-left
    bool across = true;         // false: down
    bool operator==(const KeyCursor&) const = default;
};

enum class Arrow { Left, Right, Up, Down };

// One square in that direction; the cursor stays put at the board's edge.
KeyCursor moveCursor(KeyCursor cursor, Arrow arrow);
// Space, or a second click on the cursor's square: across becomes down and back.
KeyCursor toggleDirection(KeyCursor cursor);

// The board letter a typed character stands for: 'A'..'Z' for a letter a-z or A-Z,
// and for the accented letters of a French keyboard (é è ê ë à â ä ç î ï ô ö ù û ü
// ÿ, in either case) their plain letter. None for anything else (œ, æ, a digit, a
// sign): no single tile carries it.
std::optional<char> typedLetter(char32_t typed);

// What a typed letter does.
struct KeyPlacement {
    int tile = 0;     // the tile to move, from the rack
    int fromSlot = 0; // the rack slot it leaves (1..7)
    int square = 0;   // the square it goes to
    // A blank standing for the typed letter (the letter to give it, without asking).
    std::optional<char> blankLetter;
    // The cursor once the tile lies there: on the next free square along the word,
    // or on the last square of the line when none is left before the edge.
    KeyCursor cursorAfter;
    bool operator==(const KeyPlacement&) const = default;
};

// The placement of a typed letter for the rack of player rackPlayer (1 or 2): the
// cursor's square, or when a tile already covers it the next free square in the
// cursor's direction; a tile of that letter from the rack (the leftmost), else a
// blank of the rack given that letter. None when the character is no letter, no
// free square is left before the board's edge, or the rack holds neither.
std::optional<KeyPlacement> placeTypedLetter(const Table& table, int rackPlayer, KeyCursor cursor,
                                             char32_t typed);

// What Backspace does: the tile goes back to the rack and the cursor to its square.
struct KeyTakeBack {
    int tile = 0;
    int slot = 0;   // the slot it came from when still free, else the rack's first free slot
    int square = 0; // the square it leaves
    bool operator==(const KeyTakeBack&) const = default;
};

// The tiles the keyboard has laid during the move, in the order they were typed,
// so that Backspace takes back the last one first. A tile that no longer lies where
// the keyboard put it (dragged away, tidied back to the rack, fixed by a count) is
// forgotten.
class KeyboardMove {
public:
    // Call once the placement has been applied to the table.
    void placed(const KeyPlacement& placement);
    // The last tile laid from the keyboard still where it was put, if any.
    std::optional<int> lastPlacedTile(const Table& table) const;
    // Backspace for the rack of player rackPlayer: the last such tile, the slot to
    // drop it on and the square it leaves. Tiles no longer where the keyboard put them
    // are forgotten first; the one returned is forgotten once the caller has moved it
    // off the board. None when no keyboard tile is left on the board or the rack has
    // no free slot.
    std::optional<KeyTakeBack> takeBack(const Table& table, int rackPlayer);
    // A new move (after a count, "Ranger les jetons", a new game).
    void clear() { m_laid.clear(); }
    bool empty() const { return m_laid.empty(); }

private:
    struct Laid {
        int tile;
        int fromSlot;
        int square;
    };
    static bool stillLaid(const Table& table, const Laid& laid);
    std::vector<Laid> m_laid;
};

} // namespace lettrix
