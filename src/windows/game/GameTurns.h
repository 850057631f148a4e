#pragma once

#include "engine/game/Turns.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace lettrix {

class GameSurface;
class TimeLimitNotice;
class Program;

// The turns of the game window: counting a move and its confirmation, passing,
// exchanging letters, and the clocks with the time-limit notice. It asks the
// player through the program's prompter and hands the answers to the rules.
class GameTurns : public QObject {
    Q_OBJECT
public:
    GameTurns(GameSurface& window, Program& program);
    // A time-limit notice still open goes with the game window.
    ~GameTurns() override;

    void countPoints(); // "Compter les points"
    void pass();        // "Passer son tour"
    void exchange();    // "Echanger lettres"
    void resign();      // "Abandonner la partie", Classic only

    // The work of the timers, callable directly.
    void everySecond();  // TimerEpie
    void restartClock(); // TimDepTps, 1.1 s after the notice
    void afterNotice();  // TimDepasseTps, 1.1 s after the notice

    // Starts TimDepTps: 1.1 s from now the move clock starts again from zero
    // (after the options window or the manual draw window closes).
    void restartClockSoon();
    // TimDepTps is running: the move clock will start again.
    bool clockRestartPending() const { return m_clockRestartTimer.isActive(); }

    TimeLimitNotice* notice() const;

private:
    void confirm(const ConfirmationDialog& texts);
    void showNotice();
    // Before an operation that may lay the top: where the tiles stand, for its flight.
    void noteTilesAgainstTheTop();

    GameSurface& m_window;
    Program& m_program;
    QTimer m_clockRestartTimer;
    QTimer m_afterNoticeTimer;
    QPointer<TimeLimitNotice> m_notice;
};

} // namespace lettrix
