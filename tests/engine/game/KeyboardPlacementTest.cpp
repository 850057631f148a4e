// Playing from the keyboard: typed letters lay the rack's tiles along the cursor's
// line through the same drops as the mouse, skipping covered squares, using a
// blank for a missing letter, and Backspace takes the tiles back in reverse order.
#include "engine/game/KeyboardPlacement.h"

#include "LaidBoard.h"
#include "engine/game/Placing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lettrix {
namespace {

using testing::LaidBoard;

// A fixed word laid before the move.
struct Fixed {
    const char* word;
    int row;
    int column;
    bool across;
};

// What typing does on a board: the letters along a line afterwards.
struct TypingCase {
    const char* name;
    std::vector<Fixed> fixed;
    const char* rack; // slots 1..7 from the left, '?' a blank, '.' an empty slot
    int rackPlayer;
    KeyCursor start;
    std::u32string typed;
    // The line read from the start square in the cursor's direction: '.' an empty
    // square, a blank's letter in lower case.
    std::string line;
    std::string refused; // '1' under each typed character that changed nothing
    int cursorEnd;       // the cursor's square at the end
};

class Typing : public ::testing::Test {
protected:
    // Puts tiles on a player's rack, from the bag (after any fixed word).
    void setRack(std::string_view letters, int player) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (letters[i] == '.') {
                continue;
            }
            for (int t = 1; t <= kTileCount; ++t) {
                const bool fits = letters[i] == '?' ? isBlank(t) : tileFace(t) == letters[i];
                if (fits && b.table.tiles[t].place == place::home(t)) {
                    b.table.tiles[t].place = place::slot(player, static_cast<int>(i) + 1);
                    break;
                }
            }
        }
    }

    // Applies a placement as the window does: the same drop as a mouse drag.
    void apply(const KeyPlacement& p) {
        const Drop drop = dropOnSquare(b.table, p.tile, p.square);
        ASSERT_EQ(drop, p.blankLetter ? Drop::NeedsBlankLetter : Drop::Placed);
        if (p.blankLetter) {
            giveBlankLetter(b.table, p.tile, *p.blankLetter);
        }
        rebuildValues(b.table);
        move.placed(p);
    }

    // Types each character; returns '1' for each one refused.
    std::string type(std::u32string_view typed, int player) {
        std::string refused;
        for (const char32_t c : typed) {
            const auto p = placeTypedLetter(b.table, player, cursor, c);
            refused += p ? '0' : '1';
            if (p) {
                apply(*p);
                cursor = p->cursorAfter;
            }
        }
        return refused;
    }

    std::string line(int first, bool across) const {
        std::string out;
        for (int n = first; n != 0;) {
            const int t = b.table.tiles.tileOnSquare(n);
            if (t == 0) {
                out += '.';
            } else {
                const char c = b.table.tiles[t].letter;
                out += isBlank(t) ? static_cast<char>(c - 'A' + 'a') : c;
            }
            if (across) {
                n = squareColumn(n) < kBoardSize ? n + 1 : 0;
            } else {
                n = squareRow(n) < kBoardSize ? n + kBoardSize : 0;
            }
        }
        return out;
    }

    LaidBoard b;
    KeyCursor cursor;
    KeyboardMove move;
};

const TypingCase kTypingCases[] = {
    {"WordAcross",
     {},
     "MAISONE",
     1,
     {squareAt(8, 4), true},
     U"maison",
     "MAISON......",
     "000000",
     squareAt(8, 10)},
    {"WordDown",
     {},
     "NOSIAME",
     1,
     {squareAt(3, 8), false},
     U"MAISON",
     "MAISON.......",
     "000000",
     squareAt(9, 8)},
    // The A and the second S are on the board already: the cursor jumps them.
    {"CoveredSquaresSkipped",
     {{"A", 8, 5, true}, {"S", 8, 8, true}},
     "MISON",
     1,
     {squareAt(8, 4), true},
     U"mison",
     "MAISSON.....",
     "00000",
     squareAt(8, 11)},
    // Typing on a covered square lays the letter on the next free one.
    {"StartOnACoveredSquare",
     {{"LE", 8, 4, true}},
     "S",
     1,
     {squareAt(8, 4), true},
     U"s",
     "LES.........",
     "0",
     squareAt(8, 7)},
    // At the edge the cursor stays on the last square; one more letter has nowhere to go.
    {"BoardEdgeAcross", {}, "ABCD", 1, {squareAt(8, 13), true}, U"abcd", "ABC", "0001", squareAt(8, 15)},
    {"BoardEdgeDown", {}, "ABCD", 1, {squareAt(13, 2), false}, U"abcd", "ABC", "0001", squareAt(15, 2)},
    // Only covered squares up to the edge: nothing to fill.
    {"CoveredUpToTheEdge",
     {{"LE", 8, 14, true}},
     "S",
     1,
     {squareAt(8, 14), true},
     U"s",
     "LE",
     "1",
     squareAt(8, 14)},
    // The last free square of the line is filled; the covered ones after it keep the cursor at the edge.
    {"CoveredAfterTheLastFreeSquare",
     {{"LE", 8, 14, true}},
     "S",
     1,
     {squareAt(8, 13), true},
     U"s",
     "SLE",
     "0",
     squareAt(8, 15)},
    {"BlankForAMissingLetter",
     {},
     "MAIS?N",
     1,
     {squareAt(8, 4), true},
     U"maison",
     "MAISoN......",
     "000000",
     squareAt(8, 10)},
    // A lettered tile is used before the blank; the second E then takes the blank.
    {"LetteredTileBeforeTheBlank",
     {},
     "?TE",
     1,
     {squareAt(8, 4), true},
     U"tee",
     "TEe.........",
     "000",
     squareAt(8, 7)},
    {"TwoBlanks", {}, "??", 1, {squareAt(8, 4), true}, U"zyx", "zy..........", "001", squareAt(8, 6)},
    // Accented letters lay their plain letter; the rack holds no Y for the ÿ.
    {"Accents",
     {},
     "ECUAEIO",
     1,
     {squareAt(8, 1), true},
     U"éçÙàÊîôÿ",
     "ECUAEIO........",
     "00000001",
     squareAt(8, 8)},
    {"LettersNoTileCarries",
     {},
     "OEAE",
     1,
     {squareAt(8, 4), true},
     U"œæ1 -",
     "............",
     "11111",
     squareAt(8, 4)},
    // A letter missing from the rack with no blank changes nothing; the next letter still goes.
    {"AbsentLetterWithoutBlank",
     {},
     "MAIS",
     1,
     {squareAt(8, 4), true},
     U"mxa",
     "MA..........",
     "010",
     squareAt(8, 6)},
    // Player 2's rack only: player 1's tiles stay where they are.
    {"SecondPlayersRack", {}, "OU", 2, {squareAt(8, 4), true}, U"ou", "OU..........", "00", squareAt(8, 6)},
};

void PrintTo(const TypingCase& c, std::ostream* out) {
    *out << c.name;
}

class TypingCases : public Typing, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingCases, LayTheRacksTilesAlongTheCursorsLine) {
    const TypingCase& c = GetParam();
    for (const Fixed& f : c.fixed) {
        b.fixed(f.word, squareAt(f.row, f.column), f.across ? 1 : kBoardSize);
    }
    setRack(c.rack, c.rackPlayer);
    if (c.rackPlayer == 2) {
        setRack("XYZ", 1); // never used for player 2
    }
    const Table before = b.table;
    cursor = c.start;
    EXPECT_EQ(type(c.typed, c.rackPlayer), c.refused);
    EXPECT_EQ(line(c.start.square, c.start.across), c.line);
    EXPECT_EQ(cursor.square, c.cursorEnd);
    EXPECT_EQ(cursor.across, c.start.across);
    // Every tile that moved came from the player's rack, and every tile on the
    // board is where a drop would put it.
    for (int t = 1; t <= kTileCount; ++t) {
        const Tile& now = b.table.tiles[t];
        if (now.place != before.tiles[t].place) {
            EXPECT_NE(place::slotExactly(c.rackPlayer, before.tiles[t].place), 0) << "tile " << t;
            EXPECT_NE(place::squareOf(now.place), 0) << "tile " << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboard, TypingCases, ::testing::ValuesIn(kTypingCases),
                         [](const ::testing::TestParamInfo<TypingCase>& info) { return info.param.name; });

TEST_F(Typing, ARefusedLetterLeavesTheTableAsItWas) {
    setRack("MAIS", 1);
    cursor = {squareAt(8, 4), true};
    const std::optional<KeyPlacement> none = placeTypedLetter(b.table, 1, cursor, U'q');
    EXPECT_FALSE(none.has_value());
    // A cursor off the board or a rack that does not exist refuses too.
    EXPECT_FALSE(placeTypedLetter(b.table, 1, {0, true}, U'm').has_value());
    EXPECT_FALSE(placeTypedLetter(b.table, 1, {226, true}, U'm').has_value());
    EXPECT_FALSE(placeTypedLetter(b.table, 3, cursor, U'm').has_value());
}

TEST_F(Typing, ThePlacementNamesTheTileItsSlotAndTheBlanksLetter) {
    setRack("AB?", 1);
    cursor = {squareAt(8, 8), false};
    const auto b1 = placeTypedLetter(b.table, 1, cursor, U'b');
    ASSERT_TRUE(b1.has_value());
    EXPECT_EQ(b1->tile, b.table.tiles.tileOnSlot(1, 2));
    EXPECT_EQ(b1->fromSlot, 2);
    EXPECT_EQ(b1->square, squareAt(8, 8));
    EXPECT_FALSE(b1->blankLetter.has_value());
    EXPECT_EQ(b1->cursorAfter, (KeyCursor{squareAt(9, 8), false}));
    const auto w = placeTypedLetter(b.table, 1, cursor, U'W');
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->tile, kFirstBlank);
    EXPECT_EQ(w->fromSlot, 3);
    EXPECT_EQ(w->blankLetter, 'W');
}

TEST_F(Typing, BackspaceTakesTheTilesBackInReverseOrder) {
    setRack("SIAM?", 1);
    cursor = {squareAt(8, 4), true};
    ASSERT_EQ(type(U"maisn", 1), "00000"); // the N is the blank
    EXPECT_EQ(line(squareAt(8, 4), true), "MAISn.......");
    const std::vector<int> expectedSlots = {5, 1, 2, 3, 4}; // n (blank), s, i, a, m
    for (int i = 0; i < 5; ++i) {
        const int square = squareAt(8, 8 - i);
        EXPECT_EQ(move.lastPlacedTile(b.table), b.table.tiles.tileOnSquare(square));
        const auto back = move.takeBack(b.table, 1);
        ASSERT_TRUE(back.has_value()) << i;
        EXPECT_EQ(back->square, square);
        EXPECT_EQ(back->tile, b.table.tiles.tileOnSquare(square));
        EXPECT_EQ(back->slot, expectedSlots[static_cast<std::size_t>(i)]);
        ASSERT_EQ(dropOnSlot(b.table, back->tile, 1, back->slot), Drop::Placed);
    }
    EXPECT_FALSE(move.takeBack(b.table, 1).has_value());
    EXPECT_FALSE(move.lastPlacedTile(b.table).has_value());
    EXPECT_TRUE(move.empty());
    EXPECT_EQ(line(squareAt(8, 4), true), "............");
    // The rack is as it was, the blank a blank again.
    EXPECT_EQ(b.table.tiles[kFirstBlank].letter, '?');
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(tileFace(b.table.tiles.tileOnSlot(1, k)), "SIAM?"[k - 1]) << k;
    }
}

TEST_F(Typing, BackspaceForgetsTilesNoLongerWhereTheKeyboardPutThem) {
    setRack("MAIS", 1);
    cursor = {squareAt(8, 4), true};
    ASSERT_EQ(type(U"mais", 1), "0000");
    // The S dragged back to the rack, the I dragged to another square.
    ASSERT_EQ(dropOnSlot(b.table, b.table.tiles.tileOnSquare(squareAt(8, 7)), 1, 7), Drop::Placed);
    ASSERT_EQ(dropOnSquare(b.table, b.table.tiles.tileOnSquare(squareAt(8, 6)), squareAt(1, 1)),
              Drop::Placed);
    const auto back = move.takeBack(b.table, 1);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->square, squareAt(8, 5));
    // Its slot is free: the A goes back where it came from.
    EXPECT_EQ(back->slot, 2);
    ASSERT_EQ(dropOnSlot(b.table, back->tile, 1, back->slot), Drop::Placed);
    // A tile fixed by a count is never taken back.
    b.fixMove();
    EXPECT_FALSE(move.takeBack(b.table, 1).has_value());
    EXPECT_TRUE(move.empty());
}

TEST_F(Typing, BackspaceUsesTheFirstFreeSlotWhenItsOwnIsTaken) {
    setRack("MAE", 1);
    cursor = {squareAt(8, 4), true};
    ASSERT_EQ(type(U"m", 1), "0");
    // The player drags the E into the M's old slot.
    ASSERT_EQ(dropOnSlot(b.table, b.table.tiles.tileOnSlot(1, 3), 1, 1), Drop::Placed);
    const auto back = move.takeBack(b.table, 1);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->slot, 3);
    // A full rack has no room: nothing is taken back, and the tile is still remembered.
    setRack("..BCDFG", 1);
    EXPECT_FALSE(move.takeBack(b.table, 1).has_value());
    EXPECT_FALSE(move.empty());
}

TEST(KeyboardCursor, ArrowsMoveOneSquareAndStopAtTheEdges) {
    struct Case {
        int row, column;
        Arrow arrow;
        int toRow, toColumn;
    };
    const Case cases[] = {
        {8, 8, Arrow::Left, 8, 7},      {8, 8, Arrow::Right, 8, 9},    {8, 8, Arrow::Up, 7, 8},
        {8, 8, Arrow::Down, 9, 8},      {1, 1, Arrow::Left, 1, 1},     {1, 1, Arrow::Up, 1, 1},
        {15, 15, Arrow::Right, 15, 15}, {15, 15, Arrow::Down, 15, 15}, {3, 15, Arrow::Right, 3, 15},
        {3, 1, Arrow::Left, 3, 1},      {1, 7, Arrow::Up, 1, 7},       {15, 7, Arrow::Down, 15, 7},
        {3, 15, Arrow::Down, 4, 15},    {4, 1, Arrow::Up, 3, 1},
    };
    for (const Case& c : cases) {
        for (const bool across : {true, false}) {
            const KeyCursor moved = moveCursor({squareAt(c.row, c.column), across}, c.arrow);
            EXPECT_EQ(moved, (KeyCursor{squareAt(c.toRow, c.toColumn), across}))
                << c.row << "," << c.column << " arrow " << static_cast<int>(c.arrow);
        }
    }
    EXPECT_EQ(toggleDirection({squareAt(2, 3), true}), (KeyCursor{squareAt(2, 3), false}));
    EXPECT_EQ(toggleDirection(toggleDirection({squareAt(2, 3), true})), (KeyCursor{squareAt(2, 3), true}));
}

TEST(KeyboardLetters, AccentedLettersCountAsTheirPlainLetter) {
    const std::pair<std::u32string_view, char> groups[] = {
        {U"aàâäAÀÂÄ", 'A'}, {U"cçCÇ", 'C'},     {U"eéèêëEÉÈÊË", 'E'}, {U"iîïIÎÏ", 'I'},
        {U"oôöOÔÖ", 'O'},   {U"uùûüUÙÛÜ", 'U'}, {U"yÿYŸ", 'Y'},       {U"zZ", 'Z'},
    };
    for (const auto& [typed, letter] : groups) {
        for (const char32_t c : typed) {
            EXPECT_EQ(typedLetter(c), letter) << static_cast<unsigned>(c);
        }
    }
    for (const char32_t c : std::u32string_view(U"œŒæÆß0 ?-'\u00A0ñá@[`{")) {
        EXPECT_FALSE(typedLetter(c).has_value()) << static_cast<unsigned>(c);
    }
}

} // namespace
} // namespace lettrix
