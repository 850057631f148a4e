#include "windows/game/ComputerOpponent.h"

#include "engine/game/Places.h"
#include "engine/players/ComputerPlayer.h"
#include "engine/players/LexiconIndex.h"
#include "windows/base/GameModel.h"
#include "windows/base/Guarded.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"
#include "windows/game/GameSurface.h"
#include "windows/game/TileWidget.h"

#include <QApplication>
#include <QEvent>
#include <QFutureWatcher>
#include <QPromise>
#include <QVariantAnimation>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <stdexcept>

namespace lettrix {
namespace {

// The whole flight of the tiles, and the delay between two tiles leaving the rack.
constexpr int kFlightMs = 650;
constexpr double kStagger = 0.12;

// The tile of the player's rack that lays a placed letter (for its flight only:
// the game lays the move itself).
int tileFor(const Table& table, int player, const PlacedTile& placed, const std::vector<int>& taken) {
    for (int k = 1; k <= kRackSize; ++k) {
        const int t = table.tiles.tileOnSlot(player, k);
        if (t == 0 || std::find(taken.begin(), taken.end(), t) != taken.end()) {
            continue;
        }
        if (placed.blank ? isBlank(t) : !isBlank(t) && table.tiles[t].letter == placed.letter) {
            return t;
        }
    }
    return 0;
}

} // namespace

ComputerOpponent::ComputerOpponent(GameSurface& window, Program& program)
    : QObject(&window.widget()), m_window(window), m_program(program) {
    // Queued: the change that handed over the turn is over, and its window has caught up.
    connect(&program.model(), &GameModel::turnChanged, this, &ComputerOpponent::turnChanged,
            Qt::QueuedConnection);
    // A question closed, a notice gone, the window shown: a chosen move may land.
    m_window.widget().installEventFilter(this);

    m_flight = new QVariantAnimation(this);
    m_flight->setObjectName(QStringLiteral("AnimOrdinateur"));
    m_flight->setStartValue(0.0);
    m_flight->setEndValue(1.0);
    m_flight->setDuration(kFlightMs);
    connect(m_flight, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { flightStep(value.toDouble()); });
    connect(m_flight, &QVariantAnimation::finished, this, [this] {
        m_phase = Phase::Landed;
        resume();
    });
}

ComputerOpponent::~ComputerOpponent() {
    // The window is going: only the task is let go (the watcher goes with this object).
    if (m_watcher) {
        m_watcher->disconnect(this);
        m_watcher->future().cancel();
    }
}

bool ComputerOpponent::stillToMove() const {
    const Game& game = m_program.model().game();
    return game.computerToMove() && game.phase() == TurnPhase::Laying;
}

bool ComputerOpponent::windowFree() const {
    return m_window.widget().isVisible() && m_window.widget().isEnabled() &&
           QApplication::activeModalWidget() == nullptr;
}

void ComputerOpponent::turnChanged() {
    if (!stillToMove()) {
        // Another game, or the turn went elsewhere: what was being prepared is of no use.
        if (m_phase == Phase::Thinking || m_phase == Phase::Chosen) {
            cancel();
        }
        return;
    }
    if (m_phase == Phase::Idle) {
        think();
    }
}

void ComputerOpponent::think() {
    m_phase = Phase::Thinking;
    GameModel& model = m_program.model();
    model.change([](Game& game) { game.holdClockForComputer(); });
    const ComputerView view = model.game().computerView();
    const Strength strength = model.state().computerStrength;
    const auto seed = static_cast<std::uint64_t>(m_program.random().next() * 9007199254740992.0);
    auto* watcher = new QFutureWatcher<Choice>(this);
    m_watcher = watcher;
    connect(watcher, &QFutureWatcher<Choice>::finished, this, [this, watcher] { chosen(watcher); });
    // The task owns copies of all it reads: it may outlive this object.
    watcher->setFuture(
        QtConcurrent::run([index = m_program.indexBuild(), view, strength, seed](QPromise<Choice>& promise) {
            Choice choice;
            try {
                const std::shared_ptr<const LexiconIndex> words = index.get();
                if (promise.isCanceled()) {
                    return;
                }
                choice.move = ComputerPlayer(*words, strength).choose(view, seed);
            } catch (const std::exception& failure) {
                choice.failure = failure.what();
            }
            promise.addResult(choice);
        }));
}

void ComputerOpponent::chosen(QFutureWatcher<Choice>* watcher) {
    watcher->deleteLater();
    if (watcher != m_watcher || m_phase != Phase::Thinking || watcher->future().resultCount() == 0) {
        return;
    }
    Choice choice = watcher->result();
    if (!choice.failure.empty()) {
        // The player is told; the computer passes so that the game goes on.
        m_program.reportError(location::kCountMove, std::runtime_error(choice.failure));
        choice.move = ComputerMove{};
    }
    m_move = choice.move;
    m_phase = Phase::Chosen;
    resume();
}

void ComputerOpponent::resume() {
    if (m_phase != Phase::Chosen && m_phase != Phase::Landed) {
        return;
    }
    if (!stillToMove()) {
        cancel();
        return;
    }
    // The player is answering a question (quitting, saving) or another window holds
    // the game: the move lands once it is done (see eventFilter).
    if (!windowFree()) {
        return;
    }
    if (m_phase == Phase::Chosen && m_move.kind == ComputerMove::Kind::Place) {
        fly();
        return;
    }
    play();
}

bool ComputerOpponent::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::WindowUnblocked:
    case QEvent::Show:
        if (m_phase == Phase::Chosen || m_phase == Phase::Landed) {
            QMetaObject::invokeMethod(this, &ComputerOpponent::resume, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ComputerOpponent::fly() {
    m_phase = Phase::Moving;
    const Table& table = m_program.model().table();
    const int computer = m_program.model().state().computerPlayer;
    m_flights.clear();
    std::vector<int> taken;
    for (const PlacedTile& placed : m_move.tiles) {
        const int t = tileFor(table, computer, placed, taken);
        TileWidget* widget = t != 0 ? m_window.tile(t) : nullptr;
        if (widget == nullptr) {
            continue;
        }
        taken.push_back(t);
        const Place to = place::onSquare(placed.square);
        m_flights.push_back(Flight{t, widget->pos(), twips::point(to.left, to.top)});
        // The player watches them travel but cannot take them.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        widget->raise();
        widget->show();
    }
    m_flight->stop();
    m_flight->start();
}

void ComputerOpponent::flightStep(double progress) {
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

void ComputerOpponent::landFlights() {
    for (const Flight& f : m_flights) {
        m_window.tile(f.tile)->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    m_flights.clear();
}

void ComputerOpponent::play() {
    GameModel& model = m_program.model();
    const ComputerMove move = m_move;
    m_phase = Phase::Idle;
    landFlights();
    bool ended = false;
    guarded(m_program, location::kCountMove, [&] {
        const ComputerTurn turn = model.change([&move](Game& game) { return game.playComputerMove(move); });
        if (turn.startDraw) {
            m_window.startDraw();
        }
        ended = turn.endOfGame;
    });
    m_window.refresh();
    if (ended) {
        // Its pass was the second turn in a row without a word, the bag empty.
        m_window.endOfGame();
    }
}

void ComputerOpponent::cancel() {
    if (m_watcher) {
        m_watcher->disconnect(this);
        m_watcher->future().cancel();
        m_watcher->deleteLater();
        m_watcher = nullptr;
    }
    m_flight->stop();
    const bool moving = !m_flights.empty();
    landFlights();
    m_phase = Phase::Idle;
    if (moving) {
        m_window.refresh();
    }
}

bool ComputerOpponent::hidesTile(int tile) const {
    const GameState& state = m_program.model().state();
    const int computer = state.computerPlayer;
    // Once the game has ended its letters are shown: their value has just changed hands.
    if (computer == 0 || state.gameOver || state.gameMode != GameMode::Classic ||
        m_program.model().turn().endCause != EndCause::None) {
        return false;
    }
    for (const Flight& f : m_flights) {
        if (f.tile == tile) {
            return false;
        }
    }
    const Table& table = m_program.model().table();
    for (int k = 1; k <= kRackSize; ++k) {
        if (table.tiles.tileOnSlot(computer, k) == tile) {
            return true;
        }
    }
    return false;
}

} // namespace lettrix
