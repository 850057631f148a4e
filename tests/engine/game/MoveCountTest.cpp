/*
 * Tests countMove, which scores the tiles laid this turn. Squares are numbered from 1, fifteen to
 * a row, so square 16 starts row 2, and 113 is the centre. LaidBoard lays words, fixes them as an
 * earlier move and lays the new tiles. countMove returns the points in each direction, the main
 * word, the row and column strings, messages and info, or a refusal. An accepted count stops the
 * move clock and leaves marks for the confirmation until restoreMarks. A refusal restores the
 * marks and the clock and writes info. With the dictionary check on, unknown words bring notices
 * that shorten after two.
 */
#include "engine/game/MoveCount.h"

#include "engine/game/LaidBoard.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace lettrix {
namespace {

using testing::LaidBoard;

const std::string kNl = "\r\n";

// Joins the parts with CRLF between them, none before the first or after the last.
std::string lines(std::initializer_list<std::string> parts) {
    std::string s;
    bool first = true;
    for (const std::string& part : parts) {
        s += (first ? "" : kNl) + part;
        first = false;
    }
    return s;
}

// One word laid from a square, along a row (step 1) or down a column (step 15).
struct Lay {
    std::string letters;
    int first = 0;
    // 1 runs along a row and 15 down a column, as the square below another is 15 further on.
    int step = 1;
};

void layAll(LaidBoard& board, const std::vector<Lay>& lays) {
    for (const Lay& lay : lays) {
        board.lay(lay.letters, lay.first, lay.step);
    }
}

// Fixed words are laid and fixed as an earlier move before the new tiles go down, so only the
// move's tiles count as new; with no fixed words, fixMove is not called.
void prepare(LaidBoard& board, const std::vector<Lay>& fixed, const std::vector<Lay>& move) {
    if (!fixed.empty()) {
        layAll(board, fixed);
        board.fixMove();
    }
    layAll(board, move);
}

// The wording follows the direction of the seven tiles, and the text carries the bonus points.
Message sevenTileMessage(const std::string& word, bool horizontal, int bonus) {
    return Message{
        lines({word, "",
               horizontal ? "Vous venez de réaliser un motrelle à l'horizontal.      "
                          : "Vous venez de réaliser un motrelle à la verticale.      ",
               "Bravo !", "", "Votre score est augmenté de " + std::to_string(bonus) + " points."}),
        "Motrellographe", MessageIcon::Information, MessageButtons::Ok};
}

std::string shortNotice(std::initializer_list<std::string> words) {
    std::string s = "Le(s) mot(s):";
    for (const std::string& w : words) {
        s += kNl + w;
    }
    return s + kNl + "n'existe(nt) pas dans le dictionnaire.";
}

// The long notice is the short one followed by the rule text.
std::string longNotice(std::initializer_list<std::string> words) {
    return shortNotice(words) + kNl +
           lines({"", "Règle officielle:",
                  "''Sont admis au Motrelle tous les mots repris dans l'Officiel du Motrelle.''          ",
                  "''En cas d'erreur, le joueur reprend ses lettres et perd son tour.''", "",
                  "Cependant, Motrellographe n'applique pas systématiquement cette",
                  "règle, mais laisse au joueur le choix de valider ou non son placement.", "",
                  "Pour supprimer le contrôle automatique des mots, voir dans:",
                  "'' Options du programme'' '' Contrôle des mots par le dictionnaire''."});
}

// Dictionary notices come as information boxes titled Motrellographe, with an Ok button.
Message info(const std::string& text) {
    return Message{text, "Motrellographe", MessageIcon::Information, MessageButtons::Ok};
}

// ---------------------------------------------------------------------------
// The two moves every player knows: MOT through the centre, then S and E.

TEST(MoveCountExamples, FirstMoveThenAMoveInBothDirections) {
    LaidBoard board;
    board.state.words = WordList::fromWords({"MOT", "MOTS", "SE"});
    board.state.window.clockRunning = true;
    board.lay("MOT", 112, 1);

    // An accepted count stops the running move clock.
    MoveCount first = countMove(board.table, board.state);
    ASSERT_TRUE(first.accepted());
    EXPECT_EQ(first.horizontalPoints, 8); // (2 + 1 + 1) doubled by the centre
    EXPECT_EQ(first.verticalPoints, 0);
    EXPECT_EQ(first.total(), 8);
    EXPECT_EQ(first.mainWord, "MOT");
    EXPECT_EQ(first.rowStrings[7], "MOT");
    EXPECT_TRUE(first.messages.empty());
    EXPECT_FALSE(board.state.window.clockRunning);

    // S on 115 extends MOT, and E on 130, fifteen squares below S, makes SE in column index 9.
    board.fixMove();
    board.put('S', 115);
    board.put('E', 130);
    MoveCount second = countMove(board.table, board.state);
    ASSERT_TRUE(second.accepted());
    EXPECT_EQ(second.horizontalPoints, 5); // MOTS, the centre not doubled again
    EXPECT_EQ(second.verticalPoints, 2);   // SE; E alone in its row gives no row word
    EXPECT_EQ(second.total(), 7);
    EXPECT_EQ(second.mainWord, "MOTS");
    EXPECT_EQ(second.rowStrings[7], "MOTS");
    EXPECT_EQ(second.rowStrings[8], "E");
    EXPECT_EQ(second.columnStrings[9], "SE");
    EXPECT_EQ(second.columnStrings[6], ""); // M was counted in the row: marked 3, not in its column
    EXPECT_TRUE(second.messages.empty());
}

// Earlier tiles counted in a word are marked 3 and the new tiles 1. restoreMarks puts the grid
// back as it was before the count.
TEST(MoveCountExamples, SuccessLeavesTheMarksForTheConfirmation) {
    LaidBoard board;
    board.fixed("MOT", 112, 1);
    board.put('S', 115);
    board.put('E', 130);
    const MarkGrid before = board.table.squareMarks;

    ASSERT_TRUE(countMove(board.table, board.state).accepted());
    for (int n : {112, 113, 114}) {
        EXPECT_EQ(board.table.squareMarks[n], 3) << n;
    }
    EXPECT_EQ(board.table.squareMarks[115], 1);
    EXPECT_EQ(board.table.squareMarks[130], 1);

    restoreMarks(board.table.squareMarks);
    EXPECT_EQ(board.table.squareMarks, before);
}

TEST(MoveCountExamples, EqualMainStringsNameTheVerticalOne) {
    LaidBoard board;
    board.fixed("A", 113, 1);
    board.fixed("I", 99, 1);
    board.put('S', 114);
    const MoveCount count = countMove(board.table, board.state);
    ASSERT_TRUE(count.accepted());
    EXPECT_EQ(count.horizontalPoints, 2);
    EXPECT_EQ(count.verticalPoints, 2);
    EXPECT_EQ(count.mainWord, "IS");
}

// ON is named rather than NE, though both are worth 4; it is the leftmost of the two column words.
TEST(MoveCountExamples, EqualColumnStringsNameTheFirstColumn) {
    LaidBoard board;
    board.fixed("OU", 98, 1);
    board.lay("NE", 113, 1); // NE in row 8, ON in column 8, UE in column 9
    const MoveCount count = countMove(board.table, board.state);
    ASSERT_TRUE(count.accepted());
    EXPECT_EQ(count.horizontalPoints, 4);
    EXPECT_EQ(count.verticalPoints, 4 + 2);
    EXPECT_EQ(count.mainWord, "ON");
}

// ---------------------------------------------------------------------------
// Points by square kind.

struct ScoreCase {
    const char* name;
    std::vector<Lay> fixed;
    std::vector<Lay> move;
    int horizontal;
    int vertical;
    std::string row; // the string of the row of the move's first tile, when checked
    // Counted from 0, so row 8 is index 7.
    int rowIndex = 0;
};

class MoveScoringTest : public ::testing::TestWithParam<ScoreCase> {};

// wordCheck 2 is the setting under which CheckOffShowsNothing finds no missing words, so these
// words need no list. Each case checks the points in each direction and, when given, one row
// string.
TEST_P(MoveScoringTest, CountsThePoints) {
    const ScoreCase& c = GetParam();
    LaidBoard board;
    board.state.options.wordCheck = 2;
    prepare(board, c.fixed, c.move);
    const MoveCount count = countMove(board.table, board.state);
    ASSERT_TRUE(count.accepted()) << static_cast<int>(count.refusal);
    EXPECT_EQ(count.horizontalPoints, c.horizontal);
    EXPECT_EQ(count.verticalPoints, c.vertical);
    if (!c.row.empty()) {
        EXPECT_EQ(count.rowStrings[static_cast<std::size_t>(c.rowIndex)], c.row);
    }
}

// The products give the arithmetic: two double words multiply 7 points by 4, two triple words 8 by
// 9, and a double and a triple word 8 by 6. A premium under an earlier tile is spent, so K counts
// its plain 10.
INSTANTIATE_TEST_SUITE_P(
    Premiums, MoveScoringTest,
    ::testing::Values(
        // M on the double letter 109 is doubled in MET (row 8) and in AM (column 4).
        ScoreCase{"DoubleLetterInBothWords", {{"ET", 110, 1}}, {{"AM", 94, 15}}, 2 * 2 + 1 + 1, 1 + 2 * 2},
        // B on the triple letter 77: BOS in row 6, AB in column 2.
        ScoreCase{"TripleLetterInBothWords", {{"OS", 78, 1}}, {{"AB", 62, 15}}, 3 * 3 + 1 + 1, 1 + 3 * 3},
        // New tiles on the double words 65 and 71 around five fixed tiles.
        ScoreCase{"TwoDoubleWords", {{"EEEEE", 66, 1}}, {{"A", 65, 1}, {"S", 71, 1}}, 7 * 4, 0},
        // New tiles on the triple words 1 and 8.
        ScoreCase{"TwoTripleWords", {{"EEEEEE", 2, 1}}, {{"S", 1, 1}, {"S", 8, 1}}, 8 * 9, 0},
        // The triple word 106 and the centre 113.
        ScoreCase{"DoubleAndTripleWord", {{"EEEEEE", 107, 1}}, {{"A", 106, 1}, {"S", 113, 1}}, 8 * 6, 0},
        // K lies on the triple letter 77 since an earlier move: not tripled again.
        ScoreCase{"EarlierPremiumNotReused", {{"KA", 77, 1}}, {{"I", 79, 1}}, 10 + 1 + 1, 0},
        // A blank given L on the triple word 1 adds 0 but triples LES.
        ScoreCase{"BlankOnTripleWord", {{"ES", 2, 1}}, {{"l", 1, 1}}, (0 + 1 + 1) * 3, 0, "LES", 0},
        // A blank among the first letters: its letter is in the row string.
        ScoreCase{"BlankLetterInRowString", {}, {{"LeS", 112, 1}}, (1 + 0 + 1) * 2, 0, "LES", 7},
        // S on 15 ends row 1; square 16, joined in row 2, is not its neighbour.
        ScoreCase{
            "NoNeighbourAcrossTheEdge", {{"EEEEEEEEEEEEEE", 16, 1}}, {{"SA", 15, 15}}, 14 + 1, (1 + 1) * 3},
        // New tiles on both sides of a fixed word are one run with it: D + MOT + S.
        ScoreCase{"RunThroughAFixedWord",
                  {{"MOT", 112, 1}},
                  {{"D", 111, 1}, {"S", 115, 1}},
                  2 + 2 + 1 + 1 + 1,
                  0,
                  "DMOTS",
                  7}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// Words made only of blanks are words: counted for 0 points, not refused.
struct ZeroCase {
    const char* name;
    std::vector<Lay> fixed;
    std::vector<Lay> move;
    std::string mainWord;
};

class ZeroWordTest : public ::testing::TestWithParam<ZeroCase> {};

// Blanks count 0, so words made only of blanks total 0 and are still accepted with no notice; ET
// and ON are found through the letters the blanks were given.
TEST_P(ZeroWordTest, IsCountedForNothing) {
    const ZeroCase& c = GetParam();
    LaidBoard board;
    board.state.window.clockRunning = true;
    board.state.words = WordList::fromWords({"ET", "ON"});
    prepare(board, c.fixed, c.move);
    const MoveCount count = countMove(board.table, board.state);
    ASSERT_TRUE(count.accepted()) << static_cast<int>(count.refusal);
    EXPECT_EQ(count.total(), 0);
    EXPECT_EQ(count.mainWord, c.mainWord);
    EXPECT_TRUE(count.messages.empty());
    EXPECT_FALSE(board.state.window.clockRunning); // stopped for the confirmation
}

INSTANTIATE_TEST_SUITE_P(
    Blanks, ZeroWordTest,
    ::testing::Values(ZeroCase{"TwoBlanksAsTheFirstWord", {}, {{"et", 113, 1}}, "ET"},
                      ZeroCase{"ANewBlankBesideAFixedBlank", {{"o", 113, 1}}, {{"n", 114, 1}}, "ON"},
                      ZeroCase{"ANewBlankUnderAFixedBlank", {{"o", 113, 1}}, {{"n", 128, 1}}, "ON"}),
    [](const ::testing::TestParamInfo<ZeroCase>& info) { return std::string(info.param.name); });

// The count reads the tiles where they lie when it starts, whether or not the
// value grid has caught up with the last drop.
TEST(MoveCountExamples, CountsTheBoardAsItIsRightAfterTheLastDrop) {
    // With the value grid emptied, the count still scores MOT at 8 and writes M's 2 back into the
    // grid at 112.
    LaidBoard board;
    board.state.options.wordCheck = 2;
    board.lay("MOT", 112, 1);
    board.table.squareValues = ValueGrid{}; // as left before the drops were followed
    const MoveCount count = countMove(board.table, board.state);
    ASSERT_TRUE(count.accepted()) << static_cast<int>(count.refusal);
    EXPECT_EQ(count.total(), 8);
    EXPECT_EQ(board.table.squareValues[112], 2);
}

// ---------------------------------------------------------------------------
// The seven-tile bonus.

struct SevenCase {
    const char* name;
    std::vector<Lay> move;
    int bonus;
    int horizontal;
    int vertical;
    std::vector<Message> messages;
};

class SevenTileTest : public ::testing::TestWithParam<SevenCase> {};

// The bonus is added to the direction that holds the seven tiles, and the notice comes even for a
// bonus of 0. Six tiles, ABAISS at 8 doubled to 16, earn nothing.
TEST_P(SevenTileTest, EarnsTheBonusOncePerDirection) {
    const SevenCase& c = GetParam();
    LaidBoard board;
    board.state.options.wordCheck = 2;
    board.state.options.sevenTileBonus = static_cast<std::int16_t>(c.bonus);
    prepare(board, {}, c.move);
    const MoveCount count = countMove(board.table, board.state);
    ASSERT_TRUE(count.accepted());
    EXPECT_EQ(count.horizontalPoints, c.horizontal);
    EXPECT_EQ(count.verticalPoints, c.vertical);
    EXPECT_EQ(count.messages, c.messages);
}

// ABAISSE is worth 9, doubled by the centre.
INSTANTIATE_TEST_SUITE_P(
    Bonus, SevenTileTest,
    ::testing::Values(
        SevenCase{
            "SevenInARow", {{"ABAISSE", 110, 1}}, 50, 18 + 50, 0, {sevenTileMessage("ABAISSE", true, 50)}},
        SevenCase{"SevenInAColumn",
                  {{"ABAISSE", 68, 15}},
                  50,
                  0,
                  18 + 50,
                  {sevenTileMessage("ABAISSE", false, 50)}},
        SevenCase{"SixNever", {{"ABAISS", 110, 1}}, 50, 16, 0, {}},
        SevenCase{
            "NoticeEvenForNothing", {{"ABAISSE", 110, 1}}, 0, 18, 0, {sevenTileMessage("ABAISSE", true, 0)}}),
    [](const ::testing::TestParamInfo<SevenCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Refusals.

const Message kCentreRefusal{
    lines({"Attention,  une  des  lettres  du  premier  mot  de  la  partie  doit  obligatoirement être      "
           "      ",
           "placée sur la case centrale du plateau de jeu.      ", " ",
           " Modifiez la disposition de votre mot pour qu'une de ses lettres soit sur la case étoile."}),
    "Motrellographe", MessageIcon::Warning, MessageButtons::Ok};
// Alignment, gap and isolation refusals are critical boxes titled ATTENTION. The centre refusal is
// a warning and the nothing-counted one an information box, both titled Motrellographe.
const Message kAlignmentRefusal{
    lines({"Une des lettres de la proposition de mot n'est pas en alignement avec les autres.      ",
           "Modifiez votre placement."}),
    "ATTENTION", MessageIcon::Critical, MessageButtons::Ok};
const Message kNothingRefusal{
    "Impossible de compter les points, aucune proposition valide n'a été faite.      ", "Motrellographe",
    MessageIcon::Information, MessageButtons::Ok};
const Message kIsolatedRefusal{
    lines({"Le mot que vous venez de proposer ne doit pas être isolé des lettres déjà placées.      ",
           "Modifiez votre placement."}),
    "ATTENTION", MessageIcon::Critical, MessageButtons::Ok};
const Message kGapRefusal{
    lines({"Les lettres de votre mot doivent se suivre, sans case vide entre elles.      ",
           "Modifiez votre placement."}),
    "ATTENTION", MessageIcon::Critical, MessageButtons::Ok};
// Info texts that each refusal writes to the count and to the table.
const std::string kCentreInfo =
    "Modifiez la disposition de votre mot pour qu'une de ses lettres soit sur la case centrale.";
const std::string kPlacementInfo = "Modifiez votre placement.";
const std::string kNothingInfo =
    "Vous devez former un mot, de deux lettres minimum, lisible horizontalement ou verticalement.";

struct RefusalCase {
    const char* name;
    std::vector<Lay> fixed;
    std::vector<Lay> move;
    Refusal refusal;
    std::vector<Message> messages;
    std::string info;
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// A refusal gives no points and no main word. It puts the marks back as they were, leaves the move
// clock running and counts no missing-word notice, and its info goes both into the count and into
// the table's Info.
TEST_P(RefusalTest, RefusesAndRestores) {
    const RefusalCase& c = GetParam();
    LaidBoard board;
    board.state.window.clockRunning = true;
    prepare(board, c.fixed, c.move);
    const MarkGrid before = board.table.squareMarks;

    const MoveCount count = countMove(board.table, board.state);
    EXPECT_EQ(count.refusal, c.refusal);
    EXPECT_EQ(count.messages, c.messages);
    EXPECT_EQ(count.info, c.info);
    EXPECT_EQ(board.table.info, c.info);
    EXPECT_EQ(count.total(), 0);
    EXPECT_EQ(count.mainWord, "");
    EXPECT_EQ(board.table.squareMarks, before);
    EXPECT_TRUE(board.state.window.clockRunning);
    EXPECT_EQ(board.state.window.missingWordNotices, 0);
}

// LShape lays S on 129, under the A on 114, so the new tiles share neither a row nor a column. A
// single tile on the centre forms no word of two letters.
INSTANTIATE_TEST_SUITE_P(
    Rules, RefusalTest,
    ::testing::Values(
        RefusalCase{
            "FirstWordOffTheCentre", {}, {{"LA", 1, 1}}, Refusal::Centre, {kCentreRefusal}, kCentreInfo},
        RefusalCase{"LShape",
                    {},
                    {{"LA", 113, 1}, {"S", 129, 1}},
                    Refusal::Alignment,
                    {kAlignmentRefusal},
                    kPlacementInfo},
        RefusalCase{"OneTileOnTheCentre",
                    {},
                    {{"E", 113, 1}},
                    Refusal::NothingCounted,
                    {kNothingRefusal},
                    kNothingInfo},
        RefusalCase{"TwoTilesWithAGap",
                    {},
                    {{"E", 113, 1}, {"T", 115, 1}},
                    Refusal::Gap,
                    {kGapRefusal},
                    kPlacementInfo},
        // LE and VE on the first move: two pieces, though LEVE would be a word.
        RefusalCase{"TwoGroupsInARow",
                    {},
                    {{"LE", 112, 1}, {"VE", 115, 1}},
                    Refusal::Gap,
                    {kGapRefusal},
                    kPlacementInfo},
        // Down column 7 through MOT's M: the fixed M fills one gap, square 127 stays empty.
        RefusalCase{"GapBelowAFixedTile",
                    {{"MOT", 112, 1}},
                    {{"A", 97, 1}, {"E", 142, 1}},
                    Refusal::Gap,
                    {kGapRefusal},
                    kPlacementInfo},
        // Beside a fixed word, one square short of it on the right.
        RefusalCase{"GapAfterAFixedWord",
                    {{"MOT", 112, 1}},
                    {{"D", 111, 1}, {"S", 116, 1}},
                    Refusal::Gap,
                    {kGapRefusal},
                    kPlacementInfo},
        // Square 15 ends row 1: the fixed A there does not touch L on square 16.
        RefusalCase{"NoContactAcrossTheEdge",
                    {{"A", 15, 1}},
                    {{"LA", 16, 15}},
                    Refusal::Isolated,
                    {kIsolatedRefusal},
                    kPlacementInfo},
        RefusalCase{"Isolated",
                    {{"MOT", 112, 1}},
                    {{"LA", 1, 1}},
                    Refusal::Isolated,
                    {kIsolatedRefusal},
                    kPlacementInfo},
        // Seven tiles in two pieces: refused before any seven-tile notice.
        RefusalCase{"SevenTilesInTwoPieces",
                    {},
                    {{"ABAISS", 68, 15}, {"E", 173, 15}},
                    Refusal::Gap,
                    {kGapRefusal},
                    kPlacementInfo},
        // A,B,A(double letter),I,S,S,E(triple word) = 10 x 3: the notice comes first.
        RefusalCase{"SevenIsolatedTiles",
                    {{"MOT", 112, 1}},
                    {{"ABAISSE", 2, 1}},
                    Refusal::Isolated,
                    {sevenTileMessage("ABAISSE", true, 50), kIsolatedRefusal},
                    kPlacementInfo}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// The window shows the refusal's message before anything of the refusal is
// done: the move clock stays stopped and Info unchanged while the box is open.
TEST(RefusalOrder, NothingIsRestoredBeforeTheMessageIsClosed) {
    LaidBoard board;
    board.state.window.clockRunning = true;
    board.table.info = "Ilvan joue.";
    board.lay("LA", 113, 1);
    board.put('S', 129);
    // countMoveBeforeMessages stops at the refusal: while the message is up, the clock is stopped
    // and the mark on 113 still stands.
    MoveCount count = countMoveBeforeMessages(board.table, board.state);
    ASSERT_EQ(count.refusal, Refusal::Alignment);
    EXPECT_EQ(count.messages, std::vector<Message>{kAlignmentRefusal});
    EXPECT_FALSE(board.state.window.clockRunning);
    EXPECT_EQ(board.table.info, "Ilvan joue.");
    EXPECT_EQ(board.table.squareMarks[113], 1);

    // finishRefusal does the rest. The clock runs again, the placement info is written and the
    // marks are cleared, here to an empty grid, as no tile was fixed.
    finishRefusal(board.table, board.state, count);
    EXPECT_TRUE(board.state.window.clockRunning);
    EXPECT_EQ(board.table.info, kPlacementInfo);
    EXPECT_EQ(board.table.squareMarks, MarkGrid{});
}

// A refused count leaves nothing behind: moving the tiles and counting again
// gives what a count of the new placement alone gives.
struct RecountCase {
    const char* name;
    std::vector<Lay> fixed;
    std::vector<Lay> move;
    std::vector<std::pair<int, int>> moves; // tile moved from a square to another
    // The refusal the first count must give, before any tile is moved.
    Refusal first;
};

class RecountTest : public ::testing::TestWithParam<RecountCase> {};

// Compares every result field, so a refusal that left a trace in any of them shows up.
void expectSameCount(const MoveCount& a, const MoveCount& b) {
    EXPECT_EQ(a.refusal, b.refusal);
    EXPECT_EQ(a.messages, b.messages);
    EXPECT_EQ(a.info, b.info);
    EXPECT_EQ(a.horizontalPoints, b.horizontalPoints);
    EXPECT_EQ(a.verticalPoints, b.verticalPoints);
    EXPECT_EQ(a.mainWord, b.mainWord);
    EXPECT_EQ(a.rowStrings, b.rowStrings);
    EXPECT_EQ(a.columnStrings, b.columnStrings);
    EXPECT_EQ(a.missingWords, b.missingWords);
}

// Both boards get the same list and placement, but only one is counted and refused before both
// move the same tiles. The refused board's second count must then match a first count of the fresh
// one, marks, clock, notices and long word included.
TEST_P(RecountTest, CountsAsIfNeverRefused) {
    const RecountCase& c = GetParam();
    LaidBoard refused;
    LaidBoard fresh;
    for (LaidBoard* board : {&refused, &fresh}) {
        board->state.words = WordList::fromWords({"LA", "LAS", "NOS"});
        prepare(*board, c.fixed, c.move);
    }
    ASSERT_EQ(countMove(refused.table, refused.state).refusal, c.first);
    for (LaidBoard* board : {&refused, &fresh}) {
        for (auto [from, to] : c.moves) {
            board->moveTile(from, to);
        }
    }
    const MoveCount again = countMove(refused.table, refused.state);
    const MoveCount once = countMove(fresh.table, fresh.state);
    EXPECT_TRUE(again.accepted());
    expectSameCount(again, once);
    EXPECT_EQ(refused.table.squareMarks, fresh.table.squareMarks);
    EXPECT_EQ(refused.state.window.clockRunning, fresh.state.window.clockRunning);
    EXPECT_EQ(refused.state.window.missingWordNotices, fresh.state.window.missingWordNotices);
    EXPECT_EQ(refused.state.game.longWord, fresh.state.game.longWord);
}

// Each set of moves turns a refused placement into an accepted one: LA onto the centre, S onto 115
// to make LAS, LA laid against MOT, and VE closed up on LE to make LEVE.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RecountTest,
    ::testing::Values(
        RecountCase{"Centre", {}, {{"LA", 1, 1}}, {{1, 113}, {2, 114}}, Refusal::Centre},
        RecountCase{"Alignment", {}, {{"LA", 113, 1}, {"S", 129, 1}}, {{129, 115}}, Refusal::Alignment},
        RecountCase{"NothingCounted",
                    {{"o", 113, 1}, {"S", 128, 1}},
                    {{"N", 116, 1}},
                    {{116, 114}},
                    Refusal::NothingCounted},
        RecountCase{"Isolated", {{"MOT", 112, 1}}, {{"LA", 1, 1}}, {{1, 110}, {2, 111}}, Refusal::Isolated},
        RecountCase{"Gap", {}, {{"LE", 112, 1}, {"VE", 115, 1}}, {{115, 114}, {116, 115}}, Refusal::Gap}),
    [](const ::testing::TestParamInfo<RecountCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The dictionary check.

class WordCheckTest : public ::testing::Test {
protected:
    LaidBoard board;

    // MOT fixed; S and E make MOTS (row) and SE (column), both unknown.
    void SetUp() override {
        board.state.words = WordList::fromWords({"MOT"});
        board.fixed("MOT", 112, 1);
        board.put('S', 115);
        board.put('E', 130);
    }
};

// The first two counts give the long notice and later ones the short one, each listing MOTS and
// SE; missingWordNotices rises by one per count.
TEST_F(WordCheckTest, LongNoticeTwiceThenShort) {
    const std::vector<std::string> expected = {
        longNotice({"MOTS", "SE"}),
        longNotice({"MOTS", "SE"}),
        shortNotice({"MOTS", "SE"}),
        shortNotice({"MOTS", "SE"}),
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const MoveCount count = countMove(board.table, board.state);
        ASSERT_TRUE(count.accepted());
        EXPECT_EQ(count.total(), 7);
        EXPECT_EQ(count.missingWords, (std::vector<std::string>{"MOTS", "SE"}));
        EXPECT_EQ(count.messages, std::vector<Message>{info(expected[i])}) << "notice " << i + 1;
        EXPECT_EQ(board.state.window.missingWordNotices, i + 1);
        restoreMarks(board.table.squareMarks); // the player cancels the confirmation
    }
}

// With both words in the list no notice comes, and the notice count stays 0.
TEST_F(WordCheckTest, KnownWordsShowNothing) {
    board.state.words = WordList::fromWords({"MOTS", "SE"});
    const MoveCount count = countMove(board.table, board.state);
    EXPECT_TRUE(count.messages.empty());
    EXPECT_EQ(board.state.window.missingWordNotices, 0);
}

TEST_F(WordCheckTest, CheckOffShowsNothing) {
    board.state.options.wordCheck = 2;
    const MoveCount count = countMove(board.table, board.state);
    ASSERT_TRUE(count.accepted());
    EXPECT_TRUE(count.messages.empty());
    EXPECT_TRUE(count.missingWords.empty());
    EXPECT_EQ(board.state.window.missingWordNotices, 0);
}

// The fresh board's list lacks ABAISSE, so its notice comes after the seven-tile notice in the
// same count.
TEST_F(WordCheckTest, NoticeFollowsTheSevenTileNotice) {
    LaidBoard seven;
    seven.lay("ABAISSE", 110, 1);
    const MoveCount count = countMove(seven.table, seven.state);
    ASSERT_TRUE(count.accepted());
    EXPECT_EQ(count.messages,
              (std::vector<Message>{sevenTileMessage("ABAISSE", true, 50), info(longNotice({"ABAISSE"}))}));
}

// ABCDEFG on 106 to 112 and HIJ from 113 make a ten-letter row. It goes to longWord and is neither
// listed as missing nor noticed.
TEST(WordCheckLongWord, TenLettersAreNotLookedUp) {
    LaidBoard board;
    board.fixed("ABCDEFG", 106, 1);
    board.lay("HIJ", 113, 1);
    const MoveCount count = countMove(board.table, board.state);
    ASSERT_TRUE(count.accepted());
    EXPECT_EQ(board.state.game.longWord, "ABCDEFGHIJ");
    EXPECT_TRUE(count.missingWords.empty());
    EXPECT_TRUE(count.messages.empty());
}

// With the S on 145, row 10 and column 10 both become ten letters long; longWord holds the
// column's, in place of the row's.
TEST(WordCheckLongWord, AColumnReplacesARow) {
    LaidBoard board;
    board.fixed("EEEEEEEEE", 136, 1); // row 10, columns 1 to 9
    board.fixed("AAAAAAAAA", 10, 15); // column 10, rows 1 to 9
    board.put('S', 145);
    const MoveCount count = countMove(board.table, board.state);
    ASSERT_TRUE(count.accepted());
    EXPECT_EQ(count.rowStrings[9], "EEEEEEEEES");
    EXPECT_EQ(board.state.game.longWord, "AAAAAAAAAS");
    EXPECT_TRUE(count.messages.empty());
}

// With the check off, no long word is recorded.
TEST(WordCheckLongWord, CheckOffLeavesItAlone) {
    LaidBoard board;
    board.state.options.wordCheck = 2;
    board.fixed("ABCDEFG", 106, 1);
    board.lay("HIJ", 113, 1);
    ASSERT_TRUE(countMove(board.table, board.state).accepted());
    EXPECT_EQ(board.state.game.longWord, "");
}

// The blank's lower-case letter is looked up in upper case, so LeS is looked up as LES.
TEST(WordCheckBlank, TheGivenLetterIsLookedUp) {
    LaidBoard board;
    board.lay("LeS", 112, 1);
    const MoveCount missing = countMove(board.table, board.state);
    EXPECT_EQ(missing.missingWords, std::vector<std::string>{"LES"});

    restoreMarks(board.table.squareMarks);
    board.state.words = WordList::fromWords({"LES"});
    EXPECT_TRUE(countMove(board.table, board.state).messages.empty());
}

// The rule that a move is one run, on its own: squares in one row or column with
// the letters lying between them.
struct RunCase {
    const char* name;
    std::vector<int> squares; // the new tiles
    std::vector<int> others;  // squares holding tiles already
    bool oneRun;
};

class OneRunTest : public ::testing::TestWithParam<RunCase> {};

// The letters only mark squares as filled: E for new tiles, A for earlier ones. formsOneRun takes
// the new squares in any order and accepts an empty or one-square move.
TEST_P(OneRunTest, NewTilesAndTheTilesBetweenThemFormOneRun) {
    const RunCase& c = GetParam();
    SquareLetters letters{};
    for (int n : c.squares) {
        letters[static_cast<std::size_t>(n)] = 'E';
    }
    for (int n : c.others) {
        letters[static_cast<std::size_t>(n)] = 'A';
    }
    EXPECT_EQ(formsOneRun(c.squares, letters), c.oneRun);
}

// Earlier tiles can close the gaps: 83 to 128 runs down one column through 98 and 113.
INSTANTIATE_TEST_SUITE_P(Lines, OneRunTest,
                         ::testing::Values(RunCase{"NoTile", {}, {}, true},
                                           RunCase{"OneTile", {113}, {}, true},
                                           RunCase{"SideBySide", {114, 113}, {}, true},
                                           RunCase{"OneSquareApart", {113, 115}, {}, false},
                                           RunCase{"FilledByAFixedTile", {113, 115}, {114}, true},
                                           RunCase{"DownAColumn", {98, 113, 128}, {}, true},
                                           RunCase{"DownWithAGap", {98, 128}, {}, false},
                                           RunCase{"DownThroughFixedTiles", {83, 128}, {98, 113}, true},
                                           RunCase{"UnorderedWithAGap", {116, 112, 113}, {}, false},
                                           // Squares 15 and 16 follow each other but lie in two rows.
                                           RunCase{"AcrossTheEdge", {15, 16}, {}, false},
                                           RunCase{"NotOneLine", {1, 5, 16}, {2, 3, 4}, false}),
                         [](const ::testing::TestParamInfo<RunCase>& info) {
                             return std::string(info.param.name);
                         });

// A word of the list spelled by two pieces laid in one row is still refused:
// the row string is never looked up.
TEST(WordCheckGap, TwoPiecesSpellingAWordAreRefused) {
    // LE lies on 112 and 113 and SA on 115 and 116, with 114 empty. The gap refusal comes first,
    // so no word is listed as missing.
    LaidBoard board;
    board.state.words = WordList::fromWords({"LE", "SA", "LESA"});
    board.lay("LE", 112, 1);
    board.lay("SA", 115, 1);
    const MoveCount count = countMove(board.table, board.state);
    EXPECT_EQ(count.refusal, Refusal::Gap);
    EXPECT_TRUE(count.missingWords.empty());
    EXPECT_EQ(count.total(), 0);
}

} // namespace
} // namespace lettrix
