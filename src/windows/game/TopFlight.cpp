/*
 * Animates the tiles of a newly laid top from where they stood before the turn to their squares.
 * noteTiles() has to run before the game operation: it records each tile widget's position and the
 * draw number. layTheTop() runs after the operation, puts the top's tiles back at their noted
 * places and flies them home with one animation whose progress drives step(). finish() lands the
 * tiles, restores mouse input and runs the waiting continuation.
 */
#include "windows/game/TopFlight.h"

#include "windows/base/GameModel.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"
#include "windows/game/GameSurface.h"
#include "windows/game/TileWidget.h"

#include <QVariantAnimation>
#include <algorithm>

namespace lettrix {
namespace {

// The whole flight, and the delay between two tiles leaving.
constexpr int kFlightMs = 700;
// Each later tile leaves 0.08 of the animation's progress after the one before it.
constexpr double kStagger = 0.08;

} // namespace

TopFlight::TopFlight(GameSurface& window, Program& program)
    : QObject(&window.widget()), m_window(window), m_program(program) {
    m_animation = new QVariantAnimation(this);
    m_animation->setObjectName(QStringLiteral("AnimTop"));
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(kFlightMs);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { step(value.toDouble()); });
    connect(m_animation, &QVariantAnimation::finished, this, &TopFlight::finish);
}

void TopFlight::noteTiles() {
    finish();
    for (int t = 1; t <= kTileCount; ++t) {
        m_noted[static_cast<std::size_t>(t)] = m_window.tile(t)->pos();
    }
    m_hasNotes = true;
    m_notedDraw = m_program.model().state().drawNumber;
}

void TopFlight::layTheTop(std::function<void()> then) {
    finish();
    const Game& game = m_program.model().game();
    // A top counts as just laid only if tiles were noted, the mode is Top, the draw number has
    // moved since the notes were taken and the last top draw has a top. The notes are spent either
    // way, so a later call without a fresh noteTiles() never animates.
    const bool laid = m_hasNotes && game.state().gameMode == GameMode::Top &&
                      game.state().drawNumber != m_notedDraw && game.lastTopDraw() && game.lastTopDraw()->top;
    m_hasNotes = false;
    if (!laid) {
        then();
        return;
    }
    const Table& table = game.table();
    for (const PlacedTile& placed : game.lastTopDraw()->top->tiles) {
        const int t = table.tiles.tileOnSquare(placed.square);
        if (t == 0) {
            continue;
        }
        TileWidget* widget = m_window.tile(t);
        const QPoint from = m_noted[static_cast<std::size_t>(t)];
        m_flights.push_back(Flight{t, from, widget->pos()});
        // The player watches them travel but cannot take them.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        widget->raise();
        widget->move(from);
    }
    m_then = std::move(then);
    if (m_flights.empty()) {
        finish();
        return;
    }
    m_animation->start();
}

void TopFlight::step(double progress) {
    // Each tile flies over `span` of the progress range. With 7 tiles, span = 1 - 0.08 × 6 = 0.52:
    // tile 3 leaves at 0.24, and at progress 0.5 its t is 0.5, eased to 0.75 of its path. Tile 6
    // lands exactly at 1.0.
    const double span = 1.0 - kStagger * static_cast<double>(m_flights.size() > 1 ? m_flights.size() - 1 : 0);
    for (std::size_t i = 0; i < m_flights.size(); ++i) {
        const Flight& f = m_flights[i];
        const double start = kStagger * static_cast<double>(i);
        const double t = std::clamp((progress - start) / span, 0.0, 1.0);
        // Eased: the tile leaves quickly and settles gently on its square.
        const double eased = 1.0 - (1.0 - t) * (1.0 - t);
        m_window.tile(f.tile)->move(f.from + (f.to - f.from) * eased);
    }
}

void TopFlight::finish() {
    m_animation->stop();
    for (const Flight& f : m_flights) {
        TileWidget* widget = m_window.tile(f.tile);
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        widget->move(f.to);
    }
    m_flights.clear();
    if (m_then) {
        // The continuation is moved out and cleared before the call. A continuation that notes
        // tiles or starts another flight (both call finish()) therefore cannot run it twice.
        const std::function<void()> then = std::move(m_then);
        m_then = nullptr;
        then();
    }
}

} // namespace lettrix
