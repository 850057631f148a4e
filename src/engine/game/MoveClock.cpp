/*
 * Keeps the game window's clocks once a second: the move clock while it runs, the game duration
 * while the game goes on, and the computer's seconds on its turn. everySecond runs one tick in a
 * fixed order: clockTick advances the clocks, timeLimitReached compares the advanced move clock
 * with the limit from the options, then showClocks writes the times shown. The clock fields of
 * GameWindowState and the display strings of Table are shared by all these steps. After the
 * time-limit notice, afterTimeLimitNotice may pass a Classic turn and start the manual draw.
 */
#include "engine/game/MoveClock.h"

#include "engine/game/EndOfGame.h"
#include "engine/game/HistoryLine.h"
#include "engine/game/Placing.h"
#include "engine/game/TopTurn.h"
#include "engine/game/Turns.h"
#include "engine/records/Text.h"

#include <cstdio>

namespace lettrix {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

std::string clockText(int hours, int minutes, int seconds) {
    return text::twoDigits(hours) + ":" + text::twoDigits(minutes) + ":" + text::twoDigits(seconds);
}

std::string firstTwo(const std::string& s) {
    return s.substr(0, 2);
}
std::string lastTwo(const std::string& s) {
    // A string shorter than two characters is returned whole, so a short limit string still gives
    // something to compare.
    return s.size() < 2 ? s : s.substr(s.size() - 2);
}

// The limit of a move as the options give it ("mm:ss"). In "Duplicate contre le
// top" a draw has a limit even when the options set none: three minutes.
std::string limitOf(GameContext state) {
    const std::string& set = state.options.timeLimit;
    if (state.game.gameMode == GameMode::Top && firstTwo(set) == "00" && lastTwo(set) == "00") {
        return kTopDefaultTimeLimit;
    }
    return set;
}
std::string limitMinutes(GameContext state) {
    return firstTwo(limitOf(state));
}
std::string limitSeconds(GameContext state) {
    return lastTwo(limitOf(state));
}

bool timingDisplayed(GameContext state) {
    return state.options.timingOn == 1 && !state.game.gameOver && !state.game.manualDrawOpen;
}

void showSecondsLeft(Table& table, GameContext state) {
    if (!timingDisplayed(state)) {
        table.timingShown = false;
        table.secondsLeft = "000";
        return;
    }
    table.timingShown = true;
    const GameWindowState& w = state.window;
    // The move clock is advanced just after this in clockTick, so subtracting one gives the
    // seconds left once this tick is counted: a limit "01:30" with the clock at 0:20 gives 90 - 20
    // - 1 = 69.
    const int left = 60 * text::leadingNumber(limitMinutes(state)) +
                     text::leadingNumber(limitSeconds(state)) - (60 * w.clockMinutes + w.clockSeconds) - 1;
    if (left < 1) {
        table.secondsLeft = "000";
    } else {
        std::string digits = std::to_string(left);
        // Padded to three digits: 69 becomes "069" and 5 becomes "005"; four or more digits stay
        // as they are.
        table.secondsLeft = std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
    }
}

void advanceMoveClock(Table& table, GameWindowState& w) {
    // Seconds carry into minutes and minutes into hours; the hours have no upper bound here.
    if (++w.clockSeconds >= 60) {
        w.clockSeconds = 0;
        if (++w.clockMinutes >= 60) {
            w.clockMinutes = 0;
            ++w.clockHours;
        }
    }
    table.moveClock = clockText(w.clockHours, w.clockMinutes, w.clockSeconds);
}

void showClocks(Table& table, GameContext state) {
    if (state.game.gameOver) {
        table.timingShown = false;
        table.moveTime = "00:00";
        return;
    }
    const GameWindowState& w = state.window;
    table.moveTime = text::twoDigits(w.clockMinutes) + ":" + text::twoDigits(w.clockSeconds);
    table.gameTime = w.gameDuration;
}

} // namespace

std::string nextSecond(const std::string& hhmmss) {
    int h = 0;
    int m = 0;
    int s = 0;
    char tail = 0;
    // The count is 3 only for exactly "hh:mm:ss" with nothing after it. Any other text, or a
    // negative field, counts from zero, so the result is "00:00:01".
    if (std::sscanf(hhmmss.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &tail) != 3 || h < 0 || m < 0 || s < 0) {
        h = m = s = 0;
    }
    // Wraps at a day: "23:59:59" gives "00:00:00".
    const int next = (h * 3600 + m * 60 + s + 1) % kSecondsPerDay;
    return clockText(next / 3600, next / 60 % 60, next % 60);
}

bool computersTurn(const Table& table, const GameState& game) {
    return game.gameMode == GameMode::Classic && game.computerPlayer != 0 &&
           game.currentPlayer == game.computerPlayer && !game.gameOver && !game.manualDrawOpen &&
           table.visible;
}

bool gameClockRuns(const Table& table, GameContext state) {
    // A finished game keeps the duration it showed when it ended, also in the saved file.
    return !state.game.gameOver && (state.window.clockRunning || computersTurn(table, state.game));
}

void clockTick(Table& table, GameContext state) {
    GameWindowState& w = state.window;
    // The seconds left are shown from the clock as it stands before the advance.
    if (w.clockRunning) {
        showSecondsLeft(table, state);
        advanceMoveClock(table, w);
    }
    if (gameClockRuns(table, state)) {
        w.gameDuration = nextSecond(w.gameDuration);
    }
    // Counts separately from the game duration, for as long as the computer's turn lasts.
    if (computersTurn(table, state.game)) {
        ++w.computerTurnSeconds;
    }
}

bool timeLimitReached(const Table& table, GameContext state) {
    const Options& o = state.options;
    if (state.window.timeLimitHeld || o.timingOn == 0 || state.game.gameOver) {
        return false;
    }
    // A limit of "00:00" is no limit.
    if (limitMinutes(state) == "00" && limitSeconds(state) == "00") {
        return false;
    }
    // Only the minutes and seconds are compared, by exact text: a limit "01:30" matches the clock
    // "00:01:30" on that one tick.
    const std::string& clock = table.moveClock;
    // "hh:mm:ss": the minutes and seconds are the last five characters.
    return clock.size() >= 8 && clock.substr(clock.size() - 5, 2) == limitMinutes(state) &&
           clock.substr(clock.size() - 2) == limitSeconds(state);
}

TimeLimitAlarm timeLimitAlarm(Table& table, GameContext state) {
    const GameState& g = state.game;
    TimeLimitAlarm alarm;
    alarm.playSound = state.options.soundOn == 1;
    // Outside a Classic game the info stays empty; only the countdown is zeroed.
    table.info.clear();
    table.secondsLeft = "000";
    if (g.gameMode == GameMode::Classic) {
        const int player = state.window.turnPlayer;
        // A turn player other than 1 or 2 leaves the name empty, so the info begins with ":".
        const std::string name = player == 1 || player == 2 ? playerName(g, player) : std::string();
        table.info = name + ":" + text::kCrLf + "dépassement du temps imparti.";
    }
    return alarm;
}

SecondTick everySecond(Table& table, GameContext state) {
    SecondTick tick;
    // The tick comes first so the limit check sees the clock this second reaches.
    clockTick(table, state);
    if (timeLimitReached(table, state)) {
        tick.alarm = true;
        tick.playSound = timeLimitAlarm(table, state).playSound;
    }
    showClocks(table, state);
    return tick;
}

void restartMoveClock(Table& table, GameWindowState& window) {
    window.clockRunning = true;
    resetMoveClock(table, window);
}

TimeOutOutcome afterTimeLimitNotice(Table& table, GameContext state) {
    GameState& g = state.game;
    TimeOutOutcome outcome;
    const bool classic = g.gameMode == GameMode::Classic;
    // The turn passes on a timeout only in a Classic game with the option set. The rack is tidied
    // before the history line and the turn change, and the end of the game is checked afterwards.
    if (classic && state.options.timeLimitPass == 1) {
        tidyRack(table, g);
        appendHistoryLine(state, HistoryLine::timeOut(g.drawNumber, playerName(g, g.currentPlayer)));
        giveTurnAfterPass(table, state);
        outcome.passed = true;
        outcome.endOfGame = endClassicIfBlocked(table, state);
    }
    // No remaining-letters step follows once the game has ended. When the turn was passed, the
    // rack was already tidied above.
    outcome.remainingLettersStep = classic && state.options.manualDraw == 1 && !outcome.endOfGame;
    if (outcome.remainingLettersStep && !outcome.passed) {
        // The manual draw fills the empty slots of the rack: the tiles laid this turn
        // go back to it first, or the player would hold them and a full rack besides.
        tidyRack(table, g);
    }
    return outcome;
}

} // namespace lettrix
