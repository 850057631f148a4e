/*
 * Tests the one-second tick and what follows a time-limit notice. While the clock runs,
 * everySecond advances the move clock and writes the move time, game time and seconds left to the
 * table. It reports an alarm when the clock's minutes and seconds reach the limit. timeLimitAlarm
 * writes the notice, restartMoveClock zeroes the clock, and afterTimeLimitNotice decides whether a
 * Classic player passes. The fixture shares one table and one game, whose Training defaults each
 * test changes before ticking.
 */
#include "engine/game/MoveClock.h"

#include "engine/game/Placing.h"
#include "engine/game/StandaloneGame.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace lettrix {
namespace {

class MoveClockTest : public ::testing::Test {
protected:
    Table table;
    StandaloneGame state;

    void SetUp() override {
        state.game.gameMode = GameMode::Training;
        state.game.playerName1 = "Orla";
        state.game.playerName2 = "Piet";
        state.options.timingOn = 1;
        state.options.timeLimit = "03:00";
        state.window.clockRunning = true;
    }
    void setClock(int h, int m, int s) {
        state.window.clockHours = h;
        state.window.clockMinutes = m;
        state.window.clockSeconds = s;
    }
    // Runs `n` seconds; returns the number of alarms.
    int run(int n) {
        int alarms = 0;
        for (int i = 0; i < n; ++i) {
            alarms += everySecond(table, state).alarm;
        }
        return alarms;
    }
};

// A limit of 03:00 is 180 seconds. One tick leaves 179 and 178 more leave 001, padded to three
// digits, and the 180th tick alarms. No sound is asked for while soundOn is left as the fixture
// has it.
TEST_F(MoveClockTest, ThreeMinuteLimitCountsDownAndAlarmsAtThreeMinutes) {
    EXPECT_EQ(run(1), 0);
    EXPECT_EQ(table.secondsLeft, "179");
    EXPECT_TRUE(table.timingShown);
    EXPECT_EQ(table.moveClock, "00:00:01");
    EXPECT_EQ(table.moveTime, "00:01");
    EXPECT_EQ(table.gameTime, "00:00:01");
    EXPECT_EQ(run(178), 0);
    EXPECT_EQ(table.secondsLeft, "001");
    EXPECT_EQ(table.moveClock, "00:02:59");
    const SecondTick tick = everySecond(table, state);
    EXPECT_TRUE(tick.alarm);
    EXPECT_FALSE(tick.playSound);
    EXPECT_EQ(table.secondsLeft, "000");
    EXPECT_EQ(table.moveClock, "00:03:00");
    EXPECT_EQ(table.moveTime, "03:00");
    // The clock goes on counting past the limit; no second alarm within the hour.
    EXPECT_EQ(run(60), 0);
    EXPECT_EQ(table.secondsLeft, "000");
    EXPECT_EQ(table.moveTime, "04:00");
}

// 20:00 is 1200 seconds, so one tick leaves 1199, written in four digits.
TEST_F(MoveClockTest, LongLimitShowsFourDigits) {
    state.options.timeLimit = "20:00";
    run(1);
    EXPECT_EQ(table.secondsLeft, "1199");
}

// Conditions under which the limit of three minutes is reached without a notice.
struct Quiet {
    const char* what;
    int timingOn;
    const char* limit;
    // 1 holds the time limit, as the options window does while open; it is read as
    // state.window.timeLimitHeld.
    int optionsWindowOpen;
    int gameOver;
    const char* secondsLeft; // after the tick that reaches 03:00
    bool timingShown;
    const char* moveTime;
};

// googletest calls PrintTo to show a parameter, so a failure names the case by its what text.
void PrintTo(const Quiet& q, std::ostream* os) {
    *os << q.what;
}

class QuietClockTest : public MoveClockTest, public ::testing::WithParamInterface<Quiet> {};

// The clock starts one second short of 03:00, so a single tick reaches it, and Info keeping its
// text shows that no notice was written. The cases differ in what the tick still shows: game over
// leaves the move time at 00:00, and a 03:01 limit leaves 001.
TEST_P(QuietClockTest, NoAlarm) {
    const Quiet& q = GetParam();
    state.options.timingOn = static_cast<std::uint8_t>(q.timingOn);
    state.options.timeLimit = q.limit;
    state.window.timeLimitHeld = q.optionsWindowOpen == 1;
    state.game.gameOver = q.gameOver == 1;
    table.info = "avant";
    setClock(0, 2, 59);
    EXPECT_FALSE(everySecond(table, state).alarm);
    EXPECT_EQ(table.moveClock, "00:03:00");
    EXPECT_EQ(table.secondsLeft, q.secondsLeft);
    EXPECT_EQ(table.timingShown, q.timingShown);
    EXPECT_EQ(table.moveTime, q.moveTime);
    EXPECT_EQ(table.info, "avant");
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, QuietClockTest,
    ::testing::Values(Quiet{"timing off", 0, "03:00", 0, 0, "000", false, "03:00"},
                      Quiet{"options window open", 1, "03:00", 1, 0, "000", true, "03:00"},
                      Quiet{"game over", 1, "03:00", 0, 1, "000", false, "00:00"},
                      Quiet{"other limit", 1, "03:01", 0, 0, "001", true, "03:00"},
                      Quiet{"limit 00:00 is no limit", 1, "00:00", 0, 0, "000", true, "03:00"}));

// The limit 00:00 is no limit. A stopped clock reading 00:00:00 gets no alarm, and neither do 3700
// running seconds, past an hour.
TEST_F(MoveClockTest, LimitZeroNeverAlarmsEvenOnAStoppedClock) {
    state.options.timeLimit = "00:00";
    state.window.clockRunning = false;
    table.moveClock = "00:00:00";
    EXPECT_EQ(run(5), 0);
    state.window.clockRunning = true;
    EXPECT_EQ(run(3700), 0);
}

// 01:03:00 alarms because only minutes and seconds are compared, and the move time drops the hour.
TEST_F(MoveClockTest, HoursAreIgnored) {
    setClock(1, 2, 59);
    EXPECT_TRUE(everySecond(table, state).alarm);
    EXPECT_EQ(table.moveClock, "01:03:00");
    EXPECT_EQ(table.moveTime, "03:00");
}

// The carry runs with timing off too: 00:59:59 plus a second is 01:00:00.
TEST_F(MoveClockTest, MinutesAndHoursCarry) {
    state.options.timingOn = 0;
    setClock(0, 59, 59);
    run(1);
    EXPECT_EQ(table.moveClock, "01:00:00");
    EXPECT_EQ(table.moveTime, "00:00");
}

// A stopped clock at 03:00 alarms on the tick, while neither the move clock nor the game duration
// moves.
TEST_F(MoveClockTest, StoppedClockStillMeetsTheTest) {
    // A count stops the clock; the test looks at the clock all the same.
    state.window.clockRunning = false;
    setClock(0, 3, 0);
    table.moveClock = "00:03:00";
    table.secondsLeft = "012";
    table.gameTime = "00:10:00";
    state.window.gameDuration = "00:10:00";
    EXPECT_TRUE(everySecond(table, state).alarm);
    EXPECT_EQ(table.moveClock, "00:03:00");
    EXPECT_EQ(state.window.gameDuration, "00:10:00");
}

TEST_F(MoveClockTest, StoppedClockLeavesSecondsLeftAlone) {
    state.window.clockRunning = false;
    table.secondsLeft = "042";
    run(1);
    EXPECT_EQ(table.secondsLeft, "042");
    EXPECT_EQ(table.moveClock, "00:00:00");
}

// While the manual draw window is open the countdown reads 000 and is hidden, though timing is on.
TEST_F(MoveClockTest, ManualDrawWindowHidesTheCountdown) {
    state.game.manualDrawOpen = true;
    run(1);
    EXPECT_EQ(table.secondsLeft, "000");
    EXPECT_FALSE(table.timingShown);
}

// The game time wraps at 24 hours, and text that does not read as a time counts as 00:00:00.
TEST(GameDurationTest, WrapsAfterMidnight) {
    EXPECT_EQ(nextSecond("00:00:00"), "00:00:01");
    EXPECT_EQ(nextSecond("00:00:59"), "00:01:00");
    EXPECT_EQ(nextSecond("00:59:59"), "01:00:00");
    EXPECT_EQ(nextSecond("23:59:59"), "00:00:00");
    EXPECT_EQ(nextSecond("x"), "00:00:01");
}

// Two ticks from 23:59:58 wrap to 00:00:00; with the clock stopped the duration stays there.
TEST_F(MoveClockTest, GameDurationRunsWithTheMoveClock) {
    state.window.gameDuration = "23:59:58";
    run(2);
    EXPECT_EQ(table.gameTime, "00:00:00");
    state.window.clockRunning = false;
    run(2);
    EXPECT_EQ(table.gameTime, "00:00:00");
}

// Once the game is over its duration stays as shown: a save made a minute later
// writes the same duration (a finished game opened again keeps its own too).
TEST_F(MoveClockTest, AFinishedGameKeepsItsDuration) {
    state.window.gameDuration = "00:18:27";
    run(1);
    ASSERT_EQ(table.gameTime, "00:18:28");
    state.game.gameOver = true;
    run(60);
    EXPECT_EQ(state.window.gameDuration, "00:18:28");
    EXPECT_EQ(table.gameTime, "00:18:28");
}

// In Training with sound on, the alarm asks for the sound and empties Info.
TEST_F(MoveClockTest, AlarmInTraining) {
    state.options.soundOn = 1;
    table.info = "avant";
    setClock(0, 2, 59);
    const SecondTick tick = everySecond(table, state);
    EXPECT_TRUE(tick.alarm);
    EXPECT_TRUE(tick.playSound);
    EXPECT_EQ(table.info, "");
}

// Classic writes a notice with turnPlayer's name, Piet for player 2. It asks for no sound and
// zeroes the seconds left.
TEST_F(MoveClockTest, AlarmInClassicNamesThePlayerToMove) {
    state.game.gameMode = GameMode::Classic;
    state.window.turnPlayer = 2;
    const TimeLimitAlarm alarm = timeLimitAlarm(table, state);
    EXPECT_FALSE(alarm.playSound);
    EXPECT_EQ(table.info, "Piet:\r\ndépassement du temps imparti.");
    EXPECT_EQ(table.secondsLeft, "000");
}

// Restarting sets the clock running from 00:00:00 whatever it showed, so one tick gives 00:00:01.
TEST_F(MoveClockTest, RestartFromZero) {
    state.window.clockRunning = false;
    setClock(0, 3, 12);
    table.moveClock = "00:03:12";
    restartMoveClock(table, state.window);
    EXPECT_TRUE(state.window.clockRunning);
    EXPECT_EQ(table.moveClock, "00:00:00");
    run(1);
    EXPECT_EQ(table.moveClock, "00:00:01");
}

// ---------------------------------------------------------------------------
// After the notice: the Classic time-out pass.

class TimeOutTest : public MoveClockTest {
protected:
    // Player 2 is to move in Classic's third draw. Tile 10 is on slot 1, tile 11 was laid on
    // square 113 this turn, and tile 20 is on player 1's rack; rebuildValues brings the value grid
    // in line with these places.
    void SetUp() override {
        MoveClockTest::SetUp();
        GameState& g = state.game;
        g.gameMode = GameMode::Classic;
        g.firstPlayerName = "Orla";
        g.drawNumber = 3;
        g.currentPlayer = 2;
        state.window.turnPlayer = 2;
        table.rack2Shown = true;
        table.tiles[10].place = place::slot(2, 1);
        table.tiles[11].place = place::onSquare(113); // laid during the turn
        table.tiles[20].place = place::slot(1, 1);
        rebuildValues(table);
    }
};

// The pass writes one history line with the draw number in two digits and returns tile 11 to the
// first free slot of rack 2. It moves to draw 4 and player 1, shows rack 1 with its tiles and
// hides rack 2's.
TEST_F(TimeOutTest, PlayerOutOfTimePasses) {
    const TimeOutOutcome out = afterTimeLimitNotice(table, state);
    EXPECT_TRUE(out.passed);
    EXPECT_FALSE(out.remainingLettersStep);
    EXPECT_TRUE(out.enableWindow);
    ASSERT_EQ(state.history.count(), 1);
    EXPECT_EQ(state.history.lines()[0], " 03  Piet a dépassé son temps de réflexion.");
    EXPECT_EQ(state.game.historyCount, 1);
    EXPECT_EQ(table.tiles[11].place, place::slot(2, 2));
    EXPECT_EQ(state.game.drawNumber, 4);
    EXPECT_EQ(state.game.currentPlayer, 1);
    EXPECT_EQ(state.window.turnPlayer, 1);
    EXPECT_EQ(table.info, "\r\nOrla joue.");
    EXPECT_TRUE(table.rack1Shown);
    EXPECT_FALSE(table.rack2Shown);
    EXPECT_TRUE(table.tiles[20].shown);
    EXPECT_FALSE(table.tiles[10].shown);
}

// Without the pass option the manual draw is called for and player 2 keeps the turn; tile 11 goes
// back to slot 2, leaving slot 3 free.
TEST_F(TimeOutTest, NoPassWithoutTheOption) {
    state.options.timeLimitPass = 0;
    state.options.manualDraw = 1;
    const TimeOutOutcome out = afterTimeLimitNotice(table, state);
    EXPECT_FALSE(out.passed);
    EXPECT_TRUE(out.remainingLettersStep);
    EXPECT_EQ(state.history.count(), 0);
    EXPECT_EQ(state.game.currentPlayer, 2);
    // The tile laid this turn is back on the rack before the manual draw fills its slots:
    // no player ever holds more than seven tiles.
    EXPECT_EQ(table.tiles[11].place, place::slot(2, 2));
    EXPECT_NE(table.tiles.tileOnSlot(2, 1), 0);
    EXPECT_EQ(table.tiles.tileOnSlot(2, 3), 0);
}

// With the random draw and no pass, nothing further is done and tile 11 stays on its square.
TEST_F(TimeOutTest, WithTheRandomDrawTheLaidTilesStay) {
    state.options.timeLimitPass = 0;
    state.options.manualDraw = 0;
    const TimeOutOutcome out = afterTimeLimitNotice(table, state);
    EXPECT_FALSE(out.passed);
    EXPECT_FALSE(out.remainingLettersStep);
    EXPECT_EQ(table.tiles[11].place, place::onSquare(113));
}

// Training and Duplicate never pass and never call for the remaining-letters step, manual draw or
// not.
TEST_F(TimeOutTest, NoPassOutsideClassic) {
    for (GameMode mode : {GameMode::Training, GameMode::Duplicate}) {
        state.game.gameMode = mode;
        state.options.manualDraw = 1;
        const TimeOutOutcome out = afterTimeLimitNotice(table, state);
        EXPECT_FALSE(out.passed);
        EXPECT_FALSE(out.remainingLettersStep);
        EXPECT_EQ(state.history.count(), 0);
    }
}

} // namespace
} // namespace lettrix
