#pragma once

#include "engine/game/Tiles.h"

#include <QObject>
#include <QPoint>
#include <array>
#include <functional>
#include <vector>

class QVariantAnimation;

namespace lettrix {

class GameSurface;
class Program;

// "Duplicate contre le top": once the player is done with a draw, the rules take
// his tiles back and lay the top at once; this shows it. Before the turn's
// operation the window's tiles are noted where they stand, and after it the
// tiles of the top travel from there to their squares; the next draw waits for
// them to land.
class TopFlight : public QObject {
    Q_OBJECT
public:
    TopFlight(GameSurface& window, Program& program);

    // Notes where every tile stands, before an operation that may lay the top.
    void noteTiles();
    // After the operation: when it laid a top, its tiles fly and then() runs once
    // they have landed; otherwise then() runs at once.
    void layTheTop(std::function<void()> then);
    // Lands the tiles in flight at once and goes on (tests; a window closing).
    void finish();
    bool flying() const { return !m_flights.empty(); }

private:
    struct Flight {
        int tile;
        QPoint from;
        QPoint to;
    };
    void step(double progress);

    GameSurface& m_window;
    Program& m_program;
    QVariantAnimation* m_animation = nullptr;
    std::array<QPoint, kTileCount + 1> m_noted{};
    bool m_hasNotes = false;
    int m_notedDraw = 0;
    std::vector<Flight> m_flights;
    std::function<void()> m_then;
};

} // namespace lettrix
