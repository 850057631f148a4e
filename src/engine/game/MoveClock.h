#pragma once

#include "engine/game/GameContext.h"
#include "engine/game/Table.h"

#include <string>

namespace lettrix {

// The move clock, the game clock and the time limit, driven by the window's
// once-a-second timer (TimerEpie) and by the two one-shot timers that follow the
// time-limit notice (TimDepTps, TimDepasseTps).

inline constexpr const char* kAlarmSound = "coucou.wav";

// What the alarm leaves for the window: show the notice TimeLimitNotice (one at a
// time: while it is open a later alarm only plays the sound again) and play
// kAlarmSound without waiting when playSound is set.
struct TimeLimitAlarm {
    bool playSound = false;
};

// What one second of TimerEpie leaves for the window.
struct SecondTick {
    bool alarm = false;     // the time limit was reached and the alarm's changes are made
    bool playSound = false; // with the alarm, when the sound is on
};

// The whole work of TimerEpie, in order: clockTick, the time-limit test (and the
// alarm's own changes when it holds), then the clock displays.
SecondTick everySecond(Table& table, GameContext state);

// clockTick: when the move clock runs, the seconds left (LblDecTps) and one
// second more on the move clock; then one second more on the game duration when
// the game clock runs (gameClockRuns); one second more on the computer's turn
// while it is the computer's.
void clockTick(Table& table, GameContext state);

// The computer is to move in a Classic game against it that is on screen and not
// over: its turn, during which the move clock (the human's) stands still.
bool computersTurn(const Table& table, const GameState& game);
// The game duration counts the whole game until it is over: while the move clock
// runs, and during the computer's whole turn. Only the move clock and the time
// limit are the human's.
bool gameClockRuns(const Table& table, GameContext state);

// The time-limit test: the minutes and seconds of the move clock equal the limit
// (the hours take no part), the options window is closed, timing is on and the
// game is not over. A limit of "00:00" means no limit.
bool timeLimitReached(const Table& table, GameContext state);

// The alarm's changes: Info (in Classic, who ran out of time) and "000".
TimeLimitAlarm timeLimitAlarm(Table& table, GameContext state);

// TimDepTps, 1.1 s after the notice, the options window or the manual draw
// window closes: the move clock starts again from zero.
void restartMoveClock(Table& table, GameWindowState& window);

// What TimDepasseTps leaves for the window.
struct TimeOutOutcome {
    bool passed = false;               // Classic: the player out of time passed his turn
    bool remainingLettersStep = false; // Classic manual draw: run remainingLettersStep()
    bool enableWindow = true;          // the game window is enabled again
    bool endOfGame = false;            // Classic: the game is blocked and ended; run its end
    bool startDraw = false;            // Top: the draw ended with 0 points; the next draw follows
};

// TimDepasseTps, 1.1 s after the notice closes: in Classic with timeLimitPass 1
// the player who ran out of time passes (tiles back to the rack, the time-out
// line, the turn to the other player); when that blocks the game, it ends
// (endClassicIfBlocked). In "Duplicate contre le top" the game carries the draw
// to its end itself (Game::afterTimeLimitNotice).
TimeOutOutcome afterTimeLimitNotice(Table& table, GameContext state);

// "hh:mm:ss" one second later, counted as a time of day ("23:59:59" gives
// "00:00:00"). A text that is not a time counts as "00:00:00".
std::string nextSecond(const std::string& hhmmss);

} // namespace lettrix
