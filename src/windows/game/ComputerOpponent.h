#pragma once

#include "engine/players/ComputerPlayer.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

class QPushButton;
class QVariantAnimation;

namespace lettrix {

class GameWindow;
class Program;

// The computer's turns in a Classic game against it. When the turn comes to the
// computer, its choice is made on a thread of its own (the window stays free to
// move and to close), then its tiles travel from its rack to their squares and
// the move goes through the game's rules as a person's would, without the
// confirmation; an exchange or a pass likewise. Its letters are never shown on
// its rack, and while it plays the player's commands wait.
class ComputerOpponent : public QObject {
    Q_OBJECT
public:
    ComputerOpponent(GameWindow& window, Program& program);
    // Waits for a choice still being made (a few milliseconds): nothing of it then
    // reaches the window or the game.
    ~ComputerOpponent() override;

    // The computer's turn is under way: thinking, or its tiles on their way.
    bool busy() const { return m_phase != Phase::Idle; }
    // Its tiles are on their way from its rack to the board.
    bool flying() const { return m_phase == Phase::Moving; }
    // Looks, once the events in hand have run, whether the computer is to play.
    void checkSoon();
    // Starts the computer's turn when it is to move and the window is free.
    void check();
    // A tile lying on the computer's rack: the player does not see it.
    bool hidesTile(int tile) const;
    // While the computer plays, the commands that act on the game or show the rack wait.
    void keepCommandsLocked();

Q_SIGNALS:
    // The computer's move went through the rules (the draw step may follow).
    void turnPlayed();

private:
    enum class Phase : std::uint8_t { Idle, Thinking, Moving };
    struct Index;
    struct Flight {
        int tile = 0;
        QPoint from;
        QPoint to;
    };

    void think();
    void chosen(std::uint64_t generation, const ComputerMove& move);
    void fly(const ComputerMove& move);
    void flightStep(double progress);
    void play(const ComputerMove& move);
    // The travelling tiles are tiles of the board again.
    void landFlights();
    void lockCommands(bool locked);
    QPushButton* command(const char* name) const;

    GameWindow& m_window;
    Program& m_program;
    QTimer m_checkTimer;
    Phase m_phase = Phase::Idle;
    // Tells a late answer from the current one.
    std::uint64_t m_generation = 0;
    std::shared_ptr<Index> m_index;
    std::thread m_worker;
    ComputerMove m_move;
    QVariantAnimation* m_flight = nullptr;
    std::vector<Flight> m_flights;
    std::vector<QPointer<QPushButton>> m_lockedExtras;
};

} // namespace lettrix
