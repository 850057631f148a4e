/*
 * Lets a player lay rack tiles by keyboard. An arrow moves a cursor that holds a square and a
 * direction. A typed letter is matched to a movable rack tile, or else to a blank, and aimed at
 * the first free square from the cursor. These functions only compute what to place or take back
 * and leave the table to the caller. KeyboardMove learns of each placement only through placed,
 * and it keeps the tiles laid that way so the newest one still on the board can be taken back.
 */
#include "engine/game/KeyboardPlacement.h"

#include "engine/game/Places.h"
#include "engine/game/Tiles.h"

namespace lettrix {
namespace {

// Squares are numbered 1..kSquareCount, and 0 stands for no square.
bool onBoard(int square) {
    return square >= 1 && square <= kSquareCount;
}

// The next square along the cursor's direction, or 0 past the board's edge.
int nextSquare(int square, bool across) {
    // At the last column, or on the last row, the result is 0, which every caller treats as
    // running off the board.
    if (across) {
        return squareColumn(square) < kBoardSize ? square + 1 : 0;
    }
    return squareRow(square) < kBoardSize ? square + kBoardSize : 0;
}

bool covered(const Table& table, int square) {
    return table.tiles.tileOnSquare(square) != 0;
}

bool slotIsFree(const Table& table, int player, int k) {
    // As a drop on a slot sees it: no tile at that Left, whatever its Top.
    return table.tiles.tileOnSlotByLeft(player, k) == 0;
}

} // namespace

KeyCursor moveCursor(KeyCursor cursor, Arrow arrow) {
    // A cursor off the board, such as square 0, goes to the centre square whatever the arrow.
    if (!onBoard(cursor.square)) {
        cursor.square = kCentreSquare;
        return cursor;
    }
    const int row = squareRow(cursor.square);
    const int column = squareColumn(cursor.square);
    switch (arrow) {
    case Arrow::Left:
        // At an edge the cursor stays where it is; it never wraps to the other side.
        cursor.square = squareAt(row, column > 1 ? column - 1 : column);
        break;
    case Arrow::Right:
        cursor.square = squareAt(row, column < kBoardSize ? column + 1 : column);
        break;
    case Arrow::Up:
        cursor.square = squareAt(row > 1 ? row - 1 : row, column);
        break;
    case Arrow::Down:
        cursor.square = squareAt(row < kBoardSize ? row + 1 : row, column);
        break;
    }
    return cursor;
}

KeyCursor toggleDirection(KeyCursor cursor) {
    cursor.across = !cursor.across;
    return cursor;
}

// Lower case is raised, and French accented letters give their plain letter: 'é' and 'Ë' both give
// 'E'. Any other key gives nullopt and is ignored.
std::optional<char> typedLetter(char32_t typed) {
    if (typed >= U'a' && typed <= U'z') {
        return static_cast<char>(typed - U'a' + 'A');
    }
    if (typed >= U'A' && typed <= U'Z') {
        return static_cast<char>(typed);
    }
    switch (typed) {
    case U'à':
    case U'â':
    case U'ä':
    case U'À':
    case U'Â':
    case U'Ä':
        return 'A';
    case U'ç':
    case U'Ç':
        return 'C';
    case U'é':
    case U'è':
    case U'ê':
    case U'ë':
    case U'É':
    case U'È':
    case U'Ê':
    case U'Ë':
        return 'E';
    case U'î':
    case U'ï':
    case U'Î':
    case U'Ï':
        return 'I';
    case U'ô':
    case U'ö':
    case U'Ô':
    case U'Ö':
        return 'O';
    case U'ù':
    case U'û':
    case U'ü':
    case U'Ù':
    case U'Û':
    case U'Ü':
        return 'U';
    case U'ÿ':
    case U'Ÿ':
        return 'Y';
    default:
        return std::nullopt;
    }
}

std::optional<KeyPlacement> placeTypedLetter(const Table& table, int rackPlayer, KeyCursor cursor,
                                             char32_t typed) {
    const std::optional<char> letter = typedLetter(typed);
    // Only racks 1 and 2 exist, and an off-board cursor places nothing.
    if (!letter || !onBoard(cursor.square) || (rackPlayer != 1 && rackPlayer != 2)) {
        return std::nullopt;
    }
    int square = cursor.square;
    // Covered squares along the direction are skipped. If the edge comes first, square becomes 0
    // and nothing is placed.
    while (square != 0 && covered(table, square)) {
        square = nextSquare(square, cursor.across);
    }
    if (square == 0) {
        return std::nullopt;
    }

    int tile = 0;
    int fromSlot = 0;
    int blank = 0;
    int blankSlot = 0;
    // The loop stops at the first movable tile with the letter. The first movable blank is only
    // remembered, so a real tile is used even when a blank sits in an earlier slot.
    for (int k = 1; k <= kRackSize && tile == 0; ++k) {
        const int t = table.tiles.tileOnSlot(rackPlayer, k);
        if (t == 0 || !table.tiles[t].movable) {
            continue;
        }
        if (isBlank(t)) {
            if (blank == 0) {
                blank = t;
                blankSlot = k;
            }
        } else if (tileFace(t) == *letter) {
            tile = t;
            fromSlot = k;
        }
    }
    std::optional<char> blankLetter;
    // The blank stands in only when no real tile matches, and blankLetter carries the letter it
    // stands for.
    if (tile == 0) {
        if (blank == 0) {
            return std::nullopt;
        }
        tile = blank;
        fromSlot = blankSlot;
        blankLetter = *letter;
    }

    // The cursor moves on past the squares already covered; the new tile covers its own.
    KeyCursor after = cursor;
    after.square = square;
    // The new cursor is the next uncovered square past the one filled. If the edge comes first, it
    // stays on the last square reached, which is the filled square itself when that square is at
    // the edge.
    for (int next = nextSquare(square, cursor.across); next != 0; next = nextSquare(next, cursor.across)) {
        after.square = next;
        if (!covered(table, next)) {
            break;
        }
    }
    return KeyPlacement{tile, fromSlot, square, blankLetter, after};
}

bool KeyboardMove::stillLaid(const Table& table, const Laid& laid) {
    const Tile& tile = table.tiles[laid.tile];
    // A tile counts only while it is still movable and on its square. One that was dragged away,
    // or fixed when the move was validated, no longer counts.
    return tile.movable && tile.place == place::onSquare(laid.square);
}

void KeyboardMove::placed(const KeyPlacement& placement) {
    // A placement with a tile or square out of range is not recorded.
    if (placement.tile >= 1 && placement.tile <= kTileCount && onBoard(placement.square)) {
        m_laid.push_back({placement.tile, placement.fromSlot, placement.square});
    }
}

std::optional<int> KeyboardMove::lastPlacedTile(const Table& table) const {
    // Searches newest first. Entries no longer laid are skipped but kept, since this method is
    // const; takeBack is what drops them.
    for (auto laid = m_laid.rbegin(); laid != m_laid.rend(); ++laid) {
        if (stillLaid(table, *laid)) {
            return laid->tile;
        }
    }
    return std::nullopt;
}

std::optional<KeyTakeBack> KeyboardMove::takeBack(const Table& table, int rackPlayer) {
    // Stale entries are dropped from the end, so the back is the newest tile still laid.
    while (!m_laid.empty() && !stillLaid(table, m_laid.back())) {
        m_laid.pop_back();
    }
    if (m_laid.empty() || (rackPlayer != 1 && rackPlayer != 2)) {
        return std::nullopt;
    }
    const Laid last = m_laid.back();
    int slot = 0;
    // The slot the tile came from is preferred if it is free; otherwise the first free slot is
    // used, and with none free nothing is taken back.
    if (last.fromSlot >= 1 && last.fromSlot <= kRackSize && slotIsFree(table, rackPlayer, last.fromSlot)) {
        slot = last.fromSlot;
    }
    for (int k = 1; k <= kRackSize && slot == 0; ++k) {
        if (slotIsFree(table, rackPlayer, k)) {
            slot = k;
        }
    }
    if (slot == 0) {
        return std::nullopt;
    }
    // Remembered until it has left the board: the next call forgets it.
    return KeyTakeBack{last.tile, slot, last.square};
}

} // namespace lettrix
