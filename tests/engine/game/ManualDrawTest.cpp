/*
 * Tests the manual-draw window and the game steps around it. A ManualDraw gets the number of empty
 * slots, then the bag's counts through setCounters, then show. keyPressed before changeEntry makes
 * the change a checked one. Each change recounts the letter counters, the total text and whether
 * Valider is on. validate returns the chosen letters, or none with messages, and takeChosenTiles
 * moves matching tiles from the bag onto the drawing player's free slots; loadManualDraw and
 * closeManualDraw keep the window's state in the game.
 */
#include "engine/game/ManualDraw.h"

#include "engine/game/DrawStep.h"
#include "engine/game/GameSetup.h"
#include "engine/game/StandaloneGame.h"

#include <gtest/gtest.h>

namespace lettrix {
namespace {

// Tiles are numbered from 1 in letter order by the counts of fullBag: A takes 1 to 9, B starts at
// 10, E at 17 after two C and three D, and the one Z is 100, the last of the lettered tiles.
constexpr int kA = 1, kB = 10, kE = 17, kK = 47, kJ = 46, kZ = 100;

// Multi-line message texts join their lines with a carriage return and a line feed.
const std::string kNl = "\r\n";

// The counts of a full bag: the French distribution and both blanks.
std::array<int, 26> fullBag() {
    return {9, 2, 2, 3, 15, 2, 2, 2, 8, 1, 1, 5, 3, 6, 6, 2, 1, 6, 6, 6, 6, 2, 1, 1, 1, 1};
}

int k(char letter) {
    return drawCounterOf(static_cast<char32_t>(letter));
}

// The window as the hand-over leaves it once shown.
ManualDraw shown(int emptySlots, const std::array<int, 26>& letters = fullBag(), int blanks = 2) {
    ManualDraw draw(emptySlots);
    draw.setCounters(letters, blanks);
    draw.show();
    return draw;
}

// Typing one character at the end of the entry, as the text box does.
std::vector<Message> type(ManualDraw& draw, const std::string& typed) {
    // keyPressed marks the next change as typed. Only such a change is checked for refused
    // characters and for letters the bag lacks; a bare changeEntry, as in the paste test, goes in
    // unchecked.
    draw.keyPressed();
    return draw.changeEntry(draw.entry() + typed);
}

std::vector<Message> backspace(ManualDraw& draw) {
    draw.keyPressed();
    std::string text = draw.entry();
    text.pop_back();
    return draw.changeEntry(text);
}

// Seven slots and 102 tiles make 7 required. The total shows the tiles left until typing starts,
// then typed over required, emphasised, and Valider waits for 7 / 7. MOTRELE holds two E, so E's
// counter goes from 15 to 13 while its initial count stays.
TEST(ManualDraw, FirstDrawOfAGameAsksForSevenOfTheHundredAndTwoTiles) {
    ManualDraw draw = shown(7);
    EXPECT_EQ(draw.lettersLeft(), 102);
    EXPECT_EQ(draw.totalText(), "102 lettre(s) en reste.");
    EXPECT_FALSE(draw.totalEmphasised());
    EXPECT_EQ(draw.typingLimit(), 7);
    EXPECT_FALSE(draw.okEnabled());
    EXPECT_EQ(draw.counter(k('E')), 15);
    EXPECT_EQ(draw.counter(kBlankCounter), 2);
    for (const char c : std::string("MOTREL")) {
        EXPECT_TRUE(type(draw, std::string(1, c)).empty());
        EXPECT_FALSE(draw.okEnabled());
    }
    EXPECT_EQ(draw.totalText(), "6 / 7");
    EXPECT_TRUE(draw.totalEmphasised());
    type(draw, "E");
    EXPECT_TRUE(draw.okEnabled());
    EXPECT_EQ(draw.entry(), "MOTRELE");
    EXPECT_EQ(draw.totalText(), "7 / 7");
    EXPECT_EQ(draw.counter(k('E')), 13);
    EXPECT_EQ(draw.counter(k('M')), 2);
    EXPECT_EQ(draw.initialCount(k('E')), 15);
}

// e is entered and counted as E, so two E take E's counter from 15 to 13.
TEST(ManualDraw, LowerCaseLettersAreShownAndCountedInUpperCase) {
    ManualDraw draw = shown(7);
    EXPECT_TRUE(type(draw, "e").empty());
    type(draw, "E");
    EXPECT_EQ(draw.entry(), "EE");
    EXPECT_EQ(draw.counter(k('E')), 13);
    EXPECT_EQ(draw.previousLength(), 2);
}

// The refused 5 is taken out and the counters keep what the A took: 9 - 1 = 8.
TEST(ManualDraw, AnInvalidCharacterIsRefusedAndRemoved) {
    ManualDraw draw = shown(7);
    type(draw, "A");
    const std::vector<Message> messages = type(draw, "5");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], (Message{"Le caractère '' 5 '' n'est pas valide.            ", "ATTENTION",
                                    MessageIcon::Critical, MessageButtons::Ok}));
    EXPECT_EQ(draw.entry(), "A");
    EXPECT_EQ(draw.counter(k('A')), 8);
    EXPECT_EQ(draw.totalText(), "1 / 7");
    // A letter outside A..Z is refused the same way, whole.
    ASSERT_EQ(type(draw, "é").size(), 1u);
    EXPECT_EQ(draw.entry(), "A");
}

// A lone space gets its message but stays. The next checked change takes it out, so the message
// returned with the b names the space, and the entry becomes B.
TEST(ManualDraw, ASpaceAloneStaysUntilTheNextCharacterRemovesIt) {
    ManualDraw draw = shown(7);
    EXPECT_EQ(type(draw, " ").size(), 1u);
    EXPECT_EQ(draw.entry(), " ");
    const std::vector<Message> messages = type(draw, "b");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Le caractère ''   '' n'est pas valide.            ");
    EXPECT_EQ(draw.entry(), "B");
    EXPECT_EQ(draw.counter(k('B')), 1);
}

// The bag holds one K: the first takes its counter to 0 and disables its button, and the second is
// refused with a warning.
TEST(ManualDraw, MoreOfALetterThanTheBagHoldsIsRefused) {
    std::array<int, 26> letters = fullBag();
    ManualDraw draw = shown(7, letters, 2);
    type(draw, "K");
    EXPECT_EQ(draw.counter(k('K')), 0);
    EXPECT_FALSE(draw.letterEnabled(k('K')));
    const std::vector<Message> messages = type(draw, "K");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], (Message{"Vous avez  sélectionné  plus  de jetons            " + kNl +
                                        "                         '' K ''" + kNl +
                                        " qu'il n'y en a de disponibles dans le sac.",
                                    "ATTENTION", MessageIcon::Warning, MessageButtons::Ok}));
    EXPECT_EQ(draw.entry(), "K");
    EXPECT_EQ(draw.counter(k('K')), 0);
    EXPECT_EQ(draw.totalText(), "1 / 7");
}

TEST(ManualDraw, OneBlankTooManyNamesTheJoker) {
    ManualDraw draw = shown(7, fullBag(), 1);
    draw.clickLetter(kBlankCounter);
    const std::vector<Message> messages = draw.clickLetter(kBlankCounter);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Vous avez  sélectionné  plus  de jetons            " + kNl +
                                    "                       '' joker ''" + kNl +
                                    " qu'il n'y en a de disponibles dans le sac.");
    EXPECT_EQ(draw.entry(), "?");
    EXPECT_FALSE(draw.letterEnabled(kBlankCounter));
}

// Counts are rebuilt from the initial counts and the whole entry on each change. Taking Z out of
// ZA gives Z back its 1 and its button, and emptying the entry gives A back its 9.
TEST(ManualDraw, DeletingACharacterRecountsFromTheInitialCounts) {
    ManualDraw draw = shown(7);
    type(draw, "Z");
    type(draw, "A");
    EXPECT_EQ(draw.counter(k('Z')), 0);
    EXPECT_FALSE(draw.letterEnabled(k('Z')));
    draw.keyPressed();
    draw.changeEntry("A"); // the Z deleted in front of the A
    EXPECT_EQ(draw.counter(k('Z')), 1);
    EXPECT_TRUE(draw.letterEnabled(k('Z')));
    EXPECT_EQ(draw.counter(k('A')), 8);
    backspace(draw);
    EXPECT_EQ(draw.counter(k('A')), 9);
    EXPECT_EQ(draw.entry(), "");
    EXPECT_EQ(draw.totalText(), "0 / 7");
}

// Buttons may pass the required count. Valider is on only while the count equals it, so validate
// gives no letters at 3 / 2 and AB once back at 2 / 2.
TEST(ManualDraw, LetterButtonsAppendPastTheRequiredCountAndValiderWaits) {
    ManualDraw draw = shown(2);
    EXPECT_EQ(draw.typingLimit(), 2);
    draw.clickLetter(k('A'));
    draw.clickLetter(k('B'));
    EXPECT_TRUE(draw.okEnabled());
    draw.clickLetter(kBlankCounter);
    EXPECT_EQ(draw.entry(), "AB?");
    EXPECT_FALSE(draw.okEnabled());
    EXPECT_EQ(draw.counter(kBlankCounter), 1);
    EXPECT_EQ(draw.totalText(), "3 / 2");
    EXPECT_FALSE(draw.validate().letters);
    backspace(draw);
    EXPECT_TRUE(draw.okEnabled());
    EXPECT_EQ(draw.validate().letters, "AB");
}

// The required count is the smaller of the slots and the tiles left: 5 slots but 3 tiles give 3.
// Letters with no tile left, here B and the blank, are disabled.
TEST(ManualDraw, FewerTilesLeftThanEmptySlotsAsksForAllOfThem) {
    std::array<int, 26> letters{};
    letters[0] = 1; // A
    letters[4] = 2; // E
    ManualDraw draw = shown(5, letters, 0);
    EXPECT_EQ(draw.lettersLeft(), 3);
    EXPECT_EQ(draw.requiredCount(), 3);
    EXPECT_EQ(draw.totalText(), "3 lettre(s) en reste.");
    EXPECT_FALSE(draw.letterEnabled(k('B')));
    EXPECT_FALSE(draw.letterEnabled(kBlankCounter));
    type(draw, "E");
    type(draw, "A");
    type(draw, "E");
    EXPECT_TRUE(draw.okEnabled());
    EXPECT_EQ(draw.validate().letters, "EAE");
}

// With no free slot nothing is required. Valider stays off until the entry has been changed and is
// empty again, and validate then gives an empty string rather than no letters.
TEST(ManualDraw, AFullRackHasNoTypingLimitAndValiderWaitsForAnEmptyChangedEntry) {
    ManualDraw draw = shown(0);
    EXPECT_EQ(draw.requiredCount(), 0);
    EXPECT_EQ(draw.typingLimit(), 0);
    EXPECT_FALSE(draw.okEnabled());
    type(draw, "A");
    EXPECT_FALSE(draw.okEnabled());
    backspace(draw);
    EXPECT_TRUE(draw.okEnabled());
    EXPECT_EQ(draw.totalText(), "0 / 0");
    EXPECT_EQ(draw.validate().letters, "");
}

// KKA meets the 3 required, so Valider is on. validate recounts it anyway, refuses the second K
// with the same message a typed one gets, takes that K out and turns Valider off.
TEST(ManualDraw, AnUncheckedPasteCannotTakeATileTheBagLacks) {
    ManualDraw draw = shown(3);
    type(draw, "K"); // the check ran: the lock is on
    EXPECT_EQ(draw.countLock(), 1);
    EXPECT_TRUE(draw.changeEntry("KKA").empty()); // pasted with the mouse: no check
    EXPECT_TRUE(draw.okEnabled());
    const ManualDraw::Validation refused = draw.validate();
    EXPECT_FALSE(refused.letters);
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0], ManualDraw::tooManyTilesMessage('K'));
    EXPECT_EQ(draw.entry(), "KA");
    EXPECT_FALSE(draw.okEnabled());
    EXPECT_EQ(draw.counter(k('K')), 0);
}

// Only the first match is replaced, and an empty or absent oldChar leaves the text as it was. An
// all-space text stays as it is, while ' A ' loses its first space. countCharacter counts every
// match.
TEST(ManualDraw, ChangeCharacterReplacesTheFirstOccurrenceOnly) {
    struct Case {
        std::u32string text, oldChar, newChar, expected;
    };
    const Case cases[] = {
        {U"ABAB", U"A", U"", U"BAB"}, {U"ABAB", U"B", U"x", U"AxAB"}, {U"ABAB", U"", U"x", U"ABAB"},
        {U"   ", U" ", U"", U"   "},  {U"", U"A", U"", U""},          {U" A ", U" ", U"", U"A "},
        {U"ABC", U"Z", U"", U"ABC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(changeCharacter(c.text, c.oldChar, c.newChar), c.expected);
    }
    EXPECT_EQ(countCharacter(U"EEAE", U'E'), 3);
    EXPECT_EQ(countCharacter(U"", U'E'), 0);
}

// A game set up with the manual draw, its first draw step run up to the hand-over.
struct ManualGame {
    explicit ManualGame(GameMode mode) {
        state.game.gameMode = mode;
        state.game.currentPlayer = 1;
        state.game.playerName1 = "Orla";
        state.game.playerName2 = "Piet";
        state.options.manualDraw = 1;
        buildGameWindow(state, table);
        setUpGame(state, table);
        finishSetUp(state, table);
        const DrawOutcome outcome = drawStep(table, state, random);
        EXPECT_TRUE(outcome.remainingLettersStep);
        remaining = remainingLettersStep(table, state);
        EXPECT_TRUE(remaining.openManualDraw);
    }
    int onSlot(int player, int slot) const { return table.tiles.tileOnSlot(player, slot); }

    StandaloneGame state;
    Table table;
    SeededRandom random{5};
    RemainingOutcome remaining;
};

// Each letter takes its lowest-numbered tile still in the bag, and blanks go in order. The seven
// characters fill slots 1 to 7 with A 1, B 10, a blank, E 17, K 47, the other blank and J 46,
// leaving 102 - 7 = 95.
TEST(ManualDraw, ValiderPutsTheLowestNumberedTilesOnTheFreeSlots) {
    ManualGame g(GameMode::Training);
    ManualDraw draw(g.state.game.manualDrawCount);
    draw.setCounters(g.remaining.letters.counts, g.remaining.blanksInBagArea);
    draw.show();
    EXPECT_EQ(draw.lettersLeft(), 102);
    for (const char c : std::string("ab?ek?j")) {
        type(draw, std::string(1, c));
    }
    const std::optional<std::string> letters = draw.validate().letters;
    ASSERT_TRUE(letters);
    takeChosenTiles(g.table, g.state.game, *letters);
    const int expected[] = {kA, kB, kFirstBlank, kE, kK, kSecondBlank, kJ};
    for (int slot = 1; slot <= kRackSize; ++slot) {
        const int t = g.onSlot(1, slot);
        EXPECT_EQ(t, expected[slot - 1]) << slot;
        EXPECT_TRUE(g.table.tiles[t].shown);
        EXPECT_EQ(g.state.game.inBag[t], 0);
    }
    EXPECT_EQ(remainingLetters(g.table, g.state.game).total, 95);
}

// The only Z, tile 100, sits on slot 1, so Z takes nothing. E takes 18 into slot 2, as 17 is on
// slot 3, and A takes 1 into slot 4.
TEST(ManualDraw, ValiderFillsOnlyTheFreeSlotsOfPlayerTwosRack) {
    ManualGame g(GameMode::Classic);
    g.state.game.manualDrawPlayer = 2;
    // Slots 1 and 3 already hold a tile; a character with no tile left takes nothing.
    g.table.tiles[kZ].place = place::slot(2, 1);
    g.state.game.inBag[kZ] = 0;
    g.table.tiles[kE].place = place::slot(2, 3);
    g.state.game.inBag[kE] = 0;
    takeChosenTiles(g.table, g.state.game, "ZEA");
    EXPECT_EQ(g.onSlot(2, 1), kZ);
    EXPECT_EQ(g.onSlot(2, 2), kE + 1);
    EXPECT_EQ(g.onSlot(2, 3), kE);
    EXPECT_EQ(g.onSlot(2, 4), kA);
    EXPECT_EQ(g.onSlot(2, 5), 0);
    for (int slot = 1; slot <= kRackSize; ++slot) {
        EXPECT_EQ(g.onSlot(1, slot), 0);
    }
    // A full rack leaves the tile where it is.
    takeChosenTiles(g.table, g.state.game, "BBCCD");
    // Slots 5 to 7 took B 10, B 11 and C 12. The characters left over once the rack is full take
    // no tile, so D 14 still counts in the bag.
    EXPECT_EQ(g.table.tiles[13].place, place::home(13)); // the second C
    EXPECT_EQ(g.table.tiles[14].place, place::home(14)); // the first D
    EXPECT_EQ(g.state.game.inBag[14], 1);
}

// A 1 to 3 are out of the bag by inBag, while A 4 on the bag line still counts as in it. So the
// two A taken are 4 and then 5.
TEST(ManualDraw, ValiderTakesTilesPutBackOnTheBagLineButNoneLeftOfTheThreshold) {
    ManualGame g(GameMode::Duplicate);
    // A Duplicate move sent the fourth A back to the Limite2 line; the first and
    // third lie on the board, the second on the threshold itself.
    g.table.tiles[kA].place = place::onSquare(113);
    g.table.tiles[kA + 2].place = place::onSquare(114);
    g.table.tiles[kA + 1].place = Place{kManualDrawTakeFrom, 1815};
    g.table.tiles[kA + 3].place = Place{place::kBagLine, 1815};
    for (int t = kA; t <= kA + 2; ++t) {
        g.state.game.inBag[t] = 0;
    }
    takeChosenTiles(g.table, g.state.game, "AA");
    EXPECT_EQ(g.onSlot(1, 1), kA + 3);
    EXPECT_EQ(g.onSlot(1, 2), kA + 4);
    EXPECT_EQ(g.state.game.inBag[kA + 3], 0);
}

// The first load has no place to return. Closing stores one and clears the open flag, and the next
// load gives that place back.
TEST(ManualDraw, LoadingRemembersThePlaceOfTheLastClosing) {
    ManualGame g(GameMode::Training);
    GameState& game = g.state.game;
    EXPECT_FALSE(loadManualDraw(g.table, game));
    EXPECT_TRUE(game.manualDrawOpen);
    EXPECT_TRUE(game.manualDrawPlaced);
    closeManualDraw(game, Place{9000, 4500});
    EXPECT_FALSE(game.manualDrawOpen);
    EXPECT_EQ(loadManualDraw(g.table, game), (Place{9000, 4500}));
}

// Classic shows the rack of manualDrawPlayer with its tiles and hides the other rack's tiles,
// whatever was on view before; setting player 2 turns this round.
TEST(ManualDraw, ClassicShowsOnlyTheRackBeingFilled) {
    ManualGame g(GameMode::Classic);
    g.state.game.manualDrawPlayer = 1;
    // Player 2's rack holds tiles already; player 1's one tile; both were on view.
    for (int slot = 1; slot <= 3; ++slot) {
        g.table.tiles[20 + slot].place = place::slot(2, slot);
        g.table.tiles[20 + slot].shown = true;
    }
    g.table.tiles[60].place = place::slot(1, 5);
    g.table.tiles[60].shown = true;
    g.table.tiles[61].place = place::onSquare(113);
    g.table.tiles[61].shown = true;
    g.table.rack1Shown = false;
    g.table.rack2Shown = true;
    loadManualDraw(g.table, g.state.game);
    EXPECT_TRUE(g.table.rack1Shown);
    EXPECT_FALSE(g.table.rack2Shown);
    EXPECT_TRUE(g.table.tiles[60].shown);
    EXPECT_TRUE(g.table.tiles[61].shown); // the board is not touched
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_FALSE(g.table.tiles[20 + slot].shown);
    }
    g.state.game.manualDrawPlayer = 2;
    loadManualDraw(g.table, g.state.game);
    EXPECT_FALSE(g.table.rack1Shown);
    EXPECT_TRUE(g.table.rack2Shown);
    EXPECT_FALSE(g.table.tiles[60].shown);
    EXPECT_TRUE(g.table.tiles[21].shown);
}

TEST(ManualDraw, TrainingLoadingLeavesTheRacksAsTheyAre) {
    ManualGame g(GameMode::Training);
    g.table.tiles[60].place = place::slot(1, 5);
    g.table.tiles[60].shown = true;
    loadManualDraw(g.table, g.state.game);
    EXPECT_TRUE(g.table.rack1Shown);
    EXPECT_TRUE(g.table.tiles[60].shown);
}

TEST(ManualDraw, AHugePasteOfRefusedCharactersIsTakenOutWithoutDeepening) {
    // Once the rack is counted full the typing limit is 0: a paste may be any length.
    // Each refused character is taken out in turn, with its message, however many.
    ManualDraw draw = shown(0);
    const std::vector<Message> messages = draw.changeEntry(std::string(20000, '1') + "ab");
    EXPECT_EQ(messages.size(), 20000u);
    EXPECT_EQ(draw.entry(), "AB");
    EXPECT_EQ(messages.front(), ManualDraw::invalidCharacterMessage("1"));
}

} // namespace
} // namespace lettrix
