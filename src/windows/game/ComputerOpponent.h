#pragma once

#include "engine/game/ComputerTurn.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

class QVariantAnimation;
template <typename T> class QFutureWatcher;

namespace lettrix {

class GameSurface;
class Program;

// The computer's turns in a Classic game against it. A new turn of the game (the
// model's turn signal) that hands the move to the computer starts its choice, made
// on a task of the thread pool from a copy of what it may see, so the window stays
// free to move and to close. The choice then lands once the window is free (no
// question open): its tiles travel from its rack to their squares and the game plays
// its whole turn. Its letters are never shown on its rack; while it plays, the
// game's controls keep the player's commands waiting.
class ComputerOpponent : public QObject {
    Q_OBJECT
public:
    ComputerOpponent(GameSurface& window, Program& program);
    // A choice still being made is left to finish on its own: nothing of it then
    // reaches the window or the game, and nothing waits for it.
    ~ComputerOpponent() override;

    // The computer's turn is under way: thinking, waiting to land, or its tiles on their way.
    bool busy() const { return m_phase != Phase::Idle; }
    // Its tiles are on their way from its rack to the board.
    bool flying() const { return m_phase == Phase::Moving; }
    // A tile lying on the computer's rack: the player does not see it.
    bool hidesTile(int tile) const;

private:
    enum class Phase : std::uint8_t { Idle, Thinking, Chosen, Moving, Landed };
    // What the task hands back: the move, or why none could be chosen.
    struct Choice {
        ComputerMove move;
        std::string failure;
    };
    struct Flight {
        int tile = 0;
        QPoint from;
        QPoint to;
    };

    void turnChanged();
    void think();
    void chosen(QFutureWatcher<Choice>* watcher);
    // Goes on with the turn once the window is free: the flight, then the move.
    void resume();
    bool windowFree() const;
    bool stillToMove() const;
    void fly();
    void flightStep(double progress);
    void play();
    // Drops the choice under way; its task finishes unheard.
    void cancel();
    // The travelling tiles are tiles of the board again.
    void landFlights();
    bool eventFilter(QObject* watched, QEvent* event) override;

    GameSurface& m_window;
    Program& m_program;
    Phase m_phase = Phase::Idle;
    QPointer<QFutureWatcher<Choice>> m_watcher;
    ComputerMove m_move;
    QVariantAnimation* m_flight = nullptr;
    std::vector<Flight> m_flights;
};

} // namespace lettrix
