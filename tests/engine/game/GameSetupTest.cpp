/*
 * Checks the start of a game: startGame validates the name boxes and sets the mode and first
 * player, buildGameWindow resets the window's per-game values, setUpGame prepares the board and
 * may return the Classic announcement, and finishSetUp sets the caption, controls and clock. The
 * tests call them in that order on one StandaloneGame and Table. Chance comes through a
 * RandomSource, so a FixedRandom decides the Classic starter in advance and a seeded source checks
 * the split over many games.
 */
#include "engine/game/GameSetup.h"

#include "engine/game/StandaloneGame.h"

#include <deque>
#include <gtest/gtest.h>

namespace lettrix {
namespace {

// A chance that returns the numbers it is given.
class FixedRandom : public RandomSource {
public:
    explicit FixedRandom(std::deque<double> values) : m_values(std::move(values)) {}
    // Hands out the values in order, then 0.0 once they run out, so an empty list still yields a
    // number.
    double next() override {
        const double v = m_values.empty() ? 0.0 : m_values.front();
        if (!m_values.empty()) {
            m_values.pop_front();
        }
        return v;
    }

private:
    std::deque<double> m_values;
};

// The boxes are in the order Training, Classic player 1 and 2, Duplicate player 1 and 2.
NameBoxes defaultNames() {
    return {"Ilvan", "Orla", "Piet", "Marceu", "Soline"};
}

TEST(GameSetup, EmptyNameStopsTheStartAndNamesTheBoxToFocus) {
    struct Case {
        GameMode mode;
        NameBoxes names;
        int focus;
    };
    // startGame returns 0 on success, else the box to focus counted within the mode: 1 for its
    // first name, 2 for its second.
    const Case cases[] = {
        {GameMode::Training, {"", "a", "b", "c", "d"}, 1},
        {GameMode::Classic, {"x", "", "b", "c", "d"}, 1},
        {GameMode::Classic, {"x", "a", "", "c", "d"}, 2},
        {GameMode::Duplicate, {"x", "a", "b", "", "d"}, 1},
        {GameMode::Duplicate, {"x", "a", "b", "c", ""}, 2},
        {GameMode::Training, {" ", "", "", "", ""}, 0},
    };
    for (const Case& c : cases) {
        StandaloneGame state;
        FixedRandom random({0.2});
        EXPECT_EQ(startGame(state, c.mode, c.names, random), c.focus);
        // A refused start leaves the mode at None.
        EXPECT_EQ(state.game.gameMode, c.focus == 0 ? c.mode : GameMode::None);
    }
}

TEST(GameSetup, NamesAreCutToTenCharactersButRememberedWhole) {
    StandaloneGame state;
    FixedRandom random({});
    NameBoxes names = defaultNames();
    names.duplicate1 = "Bartholoméus Ier"; // 16 characters, one accented
    ASSERT_EQ(startGame(state, GameMode::Duplicate, names, random), 0);
    // The game name keeps ten characters, the accented letter counting as one, while the options
    // keep the whole text.
    EXPECT_EQ(state.game.playerName1, "Bartholomé");
    EXPECT_EQ(state.game.playerName2, "Soline");
    EXPECT_EQ(state.options.duplicateName1, "Bartholoméus Ier");
    EXPECT_EQ(state.game.currentPlayer, 1);
}

TEST(GameSetup, ClassicFirstPlayerIsDrawnAtRandom) {
    struct Case {
        double r;
        int player;
        const char* starter;
    };
    // Values below 0.5 give player 1 the start, values from 0.5 up player 2.
    const Case cases[] = {{0.0, 1, "Orla"}, {0.4999, 1, "Orla"}, {0.5, 2, "Piet"}, {0.9999, 2, "Piet"}};
    for (const Case& c : cases) {
        StandaloneGame state;
        FixedRandom random({c.r});
        ASSERT_EQ(startGame(state, GameMode::Classic, defaultNames(), random), 0);
        EXPECT_EQ(state.game.currentPlayer, c.player);
        Table table;
        buildGameWindow(state, table);
        // Only Classic returns an announcement; it names the starter, who is also stored as first
        // player and given the turn.
        const auto announcement = setUpGame(state, table);
        ASSERT_TRUE(announcement.has_value());
        EXPECT_EQ(announcement->text,
                  std::string("\r\n    Après tirage aléatoire par l'ordinateur,      \r\n\r\n    ") +
                      c.starter + " commence la partie.");
        EXPECT_EQ(announcement->title, "");
        EXPECT_EQ(announcement->icon, MessageIcon::Information);
        EXPECT_EQ(state.game.firstPlayerName, c.starter);
        EXPECT_EQ(state.window.turnPlayer, c.player);
        EXPECT_EQ(table.info, std::string(c.starter) +
                                  " commence la partie.\r\nPour composer un mot, faire glisser les jetons du "
                                  "chevalet vers le tableau de jeu.");
    }
}

TEST(GameSetup, ClassicStartsAboutEquallyOftenWithEachPlayer) {
    // A fixed seed makes the 2000 starts repeat exactly; the bounds ask for 45 to 55 percent with
    // player 1.
    SeededRandom random(12345);
    int first = 0;
    for (int game = 0; game < 2000; ++game) {
        StandaloneGame state;
        ASSERT_EQ(startGame(state, GameMode::Classic, defaultNames(), random), 0);
        first += state.game.currentPlayer == 1;
    }
    EXPECT_GT(first, 900);
    EXPECT_LT(first, 1100);
}

TEST(GameSetup, EachKindOfGameSetsItsCaptionLabelsAndButtons) {
    struct Case {
        GameMode mode;
        const char* caption;
        bool player2, combined, exchange, pass;
        int gap;
    };
    // Training hides player 2 and the combined score and allows only exchange; Classic allows
    // exchange and pass, Duplicate neither; count, tidy and save stay off in all three.
    const Case cases[] = {
        {GameMode::Training, "Motrellographe - Mode Entraînement", false, false, true, false, 295},
        {GameMode::Classic, "Motrellographe - Mode Classique", true, true, true, true, 585},
        {GameMode::Duplicate, "Motrellographe - Mode Duplicate", true, true, false, false, 585},
    };
    for (const Case& c : cases) {
        StandaloneGame state;
        // 0.1 gives player 1 the start when the mode is Classic.
        FixedRandom random({0.1});
        ASSERT_EQ(startGame(state, c.mode, defaultNames(), random), 0);
        Table table;
        buildGameWindow(state, table);
        EXPECT_EQ(setUpGame(state, table).has_value(), c.mode == GameMode::Classic);
        // Nothing runs while the Classic announcement is open.
        EXPECT_FALSE(state.window.clockRunning);
        // finishSetUp shows the kind of game and starts the clock at draw 1, with every tile back
        // in the bag and hidden.
        finishSetUp(state, table);
        EXPECT_EQ(table.caption, c.caption);
        EXPECT_EQ(table.player2Shown, c.player2);
        EXPECT_EQ(table.combinedShown, c.combined);
        EXPECT_EQ(table.controls.exchangeEnabled, c.exchange);
        EXPECT_EQ(table.controls.passEnabled, c.pass);
        EXPECT_FALSE(table.controls.countEnabled);
        EXPECT_FALSE(table.controls.tidyEnabled);
        EXPECT_FALSE(table.controls.saveEnabled);
        EXPECT_EQ(table.secondRowGap, c.gap);
        EXPECT_EQ(state.game.drawNumber, 1);
        EXPECT_TRUE(state.window.clockRunning);
        for (int t = 1; t <= kTileCount; ++t) {
            EXPECT_EQ(state.game.inBag[t], 1);
            EXPECT_FALSE(table.tiles[t].shown);
        }
    }
}

TEST(GameSetup, BuildingAWindowResetsTheStartValuesAndKeepsTheOthers) {
    StandaloneGame state;
    // Sets values a new window must reset next to values it must keep.
    state.window.wordOnBoard = true;
    state.window.movesPlayer1 = 4;
    state.window.gameDuration = "01:02:03";
    state.window.missingWordNotices = 3;
    state.window.endCause = EndCause::Player1EmptiedRack;
    state.window.leftoverLetters = "BE";
    state.game.unsavedChanges = true;
    state.game.historyCount = 12;
    state.game.gameOver = true;
    Table table;
    buildGameWindow(state, table);
    EXPECT_FALSE(state.window.wordOnBoard);
    EXPECT_EQ(state.window.movesPlayer1, 0);
    EXPECT_EQ(state.window.gameDuration, "00:00:00");
    EXPECT_EQ(state.window.missingWordNotices, 0);
    // The end cause and leftover letters survive the build, while move counts, duration, notices
    // and the game's save, history and over flags are reset.
    EXPECT_EQ(state.window.endCause, EndCause::Player1EmptiedRack);
    EXPECT_EQ(state.window.leftoverLetters, "BE");
    EXPECT_FALSE(state.game.unsavedChanges);
    EXPECT_EQ(state.game.historyCount, 0);
    EXPECT_FALSE(state.game.gameOver);
}

TEST(GameSetup, TimingOffHidesTheCountdown) {
    StandaloneGame state;
    Table table;
    state.options.timingOn = 0;
    // Each build reads the timing option again: 0 hides the countdown, 1 shows it.
    buildGameWindow(state, table);
    EXPECT_FALSE(table.timingShown);
    state.options.timingOn = 1;
    buildGameWindow(state, table);
    EXPECT_TRUE(table.timingShown);
}

TEST(GameSetup, ManualDrawShowsTheRackToFill) {
    struct Case {
        GameMode mode;
        bool rack1, rack2;
    };
    const Case cases[] = {{GameMode::Training, true, false},
                          {GameMode::Classic, false, true},
                          {GameMode::Duplicate, true, false}};
    for (const Case& c : cases) {
        StandaloneGame state;
        // 0.7 makes player 2 start in Classic, so his rack is the one shown to fill; Training and
        // Duplicate show rack 1.
        FixedRandom random({0.7});
        state.options.manualDraw = 1;
        ASSERT_EQ(startGame(state, c.mode, defaultNames(), random), 0);
        Table table;
        buildGameWindow(state, table);
        setUpGame(state, table);
        // The game keeps the manual-draw option as it stood at its start.
        EXPECT_EQ(state.window.manualDrawGame, 1);
        EXPECT_EQ(table.rack1Shown, c.rack1);
        EXPECT_EQ(table.rack2Shown, c.rack2);
    }
}

TEST(GameSetup, OpeningASavedGameFromTheGameTypeWindow) {
    StandaloneGame state;
    state.options.manualDraw = 1;
    // Opening a saved game starts in Training with the manual-draw option switched off.
    startGameToOpenSaved(state, defaultNames());
    EXPECT_TRUE(state.game.openSavedAtStart);
    EXPECT_EQ(state.game.gameMode, GameMode::Training);
    EXPECT_EQ(state.options.manualDraw, 0);
    Table table;
    // Emptying the bag first shows that set-up leaves it to the saved game: tile 5 stays out.
    state.game.inBag.fill(0);
    buildGameWindow(state, table);
    setUpGame(state, table);
    finishSetUp(state, table);
    EXPECT_EQ(state.game.inBag[5], 0); // the saved game sets the bag
    // The caption names no mode and the clock does not start.
    EXPECT_EQ(table.caption, "Motrellographe");
    EXPECT_FALSE(state.window.clockRunning);
}

} // namespace
} // namespace lettrix
