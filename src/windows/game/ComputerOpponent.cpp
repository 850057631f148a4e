#include "windows/game/ComputerOpponent.h"

#include "engine/game/Places.h"
#include "engine/players/LexiconIndex.h"
#include "engine/records/Text.h"
#include "windows/base/GameModel.h"
#include "windows/base/Guarded.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"
#include "windows/game/GameTurns.h"
#include "windows/game/GameWindow.h"
#include "windows/game/TileWidget.h"

#include <QApplication>
#include <QPushButton>
#include <QVariantAnimation>
#include <cmath>
#include <mutex>
#include <optional>

namespace lettrix {
namespace {

// The whole flight of the tiles, and the delay between two tiles leaving the rack.
constexpr int kFlightMs = 650;
constexpr double kStagger = 0.12;
// How long to wait before looking again when the window is busy with something else.
constexpr int kRetryMs = 200;

// The commands the rules enable or disable: kept disabled while the computer plays.
constexpr const char* kRuleCommands[] = {"CmdPoint", "CmdRange", "CmdEchange",
                                         "CmdPasse", "CmdEnreg", "CmdReste"};
// Other commands that would change the game or show the computer's rack.
constexpr const char* kOtherCommands[] = {"CmdOuvre", "CmdSupp", "CmdTop", "CmdCherche", "CmdPrint", "CmdOp"};

// The tile of the player's rack that lays a placed letter.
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

// What the computer did, for Info, before the line that says who plays next.
std::string summary(const std::string& name, const ComputerMove& move) {
    switch (move.kind) {
    case ComputerMove::Kind::Place:
        return name + " a posé « " + move.word + " » : " + std::to_string(move.points) + " points.";
    case ComputerMove::Kind::Exchange: {
        const std::size_t n = move.exchangeLetters.size();
        return name + " a échangé " + std::to_string(n) + (n == 1 ? " lettre." : " lettres.");
    }
    case ComputerMove::Kind::Pass:
        break;
    }
    return name + " passe son tour.";
}

} // namespace

// The letter tree of the word list, built once, on the computer's thread, the
// first time it thinks.
struct ComputerOpponent::Index {
    explicit Index(const WordList& list) : words(list) {}
    const LexiconIndex& get() {
        std::call_once(once, [this] { index.emplace(words); });
        return *index;
    }
    const WordList& words;
    std::once_flag once;
    std::optional<LexiconIndex> index;
};

ComputerOpponent::ComputerOpponent(GameWindow& window, Program& program)
    : QObject(&window), m_window(window), m_program(program),
      m_index(std::make_shared<Index>(program.state().words)) {
    m_checkTimer.setObjectName(QStringLiteral("TimOrdinateur"));
    m_checkTimer.setSingleShot(true);
    connect(&m_checkTimer, &QTimer::timeout, this, &ComputerOpponent::check);
    GameModel& model = program.model();
    // Every change that may hand the turn over: a rack shown, the scores and Info, the tiles.
    connect(&model, &GameModel::racksChanged, this, &ComputerOpponent::checkSoon);
    connect(&model, &GameModel::scoresChanged, this, &ComputerOpponent::checkSoon);
    connect(&model, &GameModel::tilesChanged, this, &ComputerOpponent::checkSoon);

    m_flight = new QVariantAnimation(this);
    m_flight->setObjectName(QStringLiteral("AnimOrdinateur"));
    m_flight->setStartValue(0.0);
    m_flight->setEndValue(1.0);
    m_flight->setDuration(kFlightMs);
    connect(m_flight, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { flightStep(value.toDouble()); });
    connect(m_flight, &QVariantAnimation::finished, this, [this] { play(m_move); });
}

ComputerOpponent::~ComputerOpponent() {
    ++m_generation;
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void ComputerOpponent::checkSoon() {
    if (m_phase == Phase::Idle && !m_checkTimer.isActive() && m_program.model().game().computerToMove()) {
        m_checkTimer.start(0);
    }
}

void ComputerOpponent::check() {
    const GameModel& model = m_program.model();
    if (m_phase != Phase::Idle || !model.game().computerToMove()) {
        return;
    }
    const int computer = model.state().computerPlayer;
    const Table& table = model.table();
    const bool rackShown = computer == 1 ? table.rack1Shown : table.rack2Shown;
    // The draw step, a question, a notice or another window first.
    const bool waiting = !m_window.isVisible() || !m_window.isEnabled() || m_window.drawPending() ||
                         QApplication::activeModalWidget() != nullptr || model.state().manualDrawOpen ||
                         model.state().openSavedAtStart || m_window.turns()->notice() != nullptr ||
                         !rackShown;
    if (waiting) {
        m_checkTimer.start(kRetryMs);
        return;
    }
    think();
}

void ComputerOpponent::think() {
    m_phase = Phase::Thinking;
    const std::uint64_t generation = ++m_generation;
    GameModel& model = m_program.model();
    // The computer's thinking is not the player's time: the move clock stops at zero.
    model.change([](Game& game) {
        game.turn().clockRunning = false;
        resetMoveClock(game.table(), game.turn());
    });
    lockCommands(true);
    const ComputerView view =
        model.change([](Game& game) { return computerView(game.table(), game.context()); });
    const Strength strength = model.state().computerStrength;
    const auto seed = static_cast<std::uint64_t>(m_program.random().next() * 9007199254740992.0);
    if (m_worker.joinable()) {
        m_worker.join();
    }
    m_worker = std::thread([this, index = m_index, view, strength, seed, generation] {
        ComputerMove move;
        try {
            move = ComputerPlayer(index->get(), strength).choose(view, seed);
        } catch (...) {
            move = ComputerMove{}; // no choice could be made: the computer passes
        }
        // Queued to this object: dropped if it is gone by then (its destructor waits for this thread).
        QMetaObject::invokeMethod(
            this, [this, generation, move] { chosen(generation, move); }, Qt::QueuedConnection);
    });
}

void ComputerOpponent::chosen(std::uint64_t generation, const ComputerMove& move) {
    if (generation != m_generation || m_phase != Phase::Thinking) {
        return;
    }
    if (!m_window.isVisible() || !m_program.model().game().computerToMove()) {
        // The window closed or the game changed while the computer was thinking.
        m_phase = Phase::Idle;
        lockCommands(false);
        return;
    }
    m_move = move;
    if (move.kind != ComputerMove::Kind::Place) {
        play(move);
        return;
    }
    fly(move);
}

void ComputerOpponent::fly(const ComputerMove& move) {
    m_phase = Phase::Moving;
    const Table& table = m_program.model().table();
    const int computer = m_program.model().state().computerPlayer;
    m_flights.clear();
    std::vector<int> taken;
    for (const PlacedTile& placed : move.tiles) {
        const int t = tileFor(table, computer, placed, taken);
        auto* widget = m_window.findChild<TileWidget*>(QStringLiteral("Jet(%1)").arg(t));
        if (t == 0 || widget == nullptr) {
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
        auto* widget = m_window.findChild<TileWidget*>(QStringLiteral("Jet(%1)").arg(f.tile));
        if (widget == nullptr) {
            continue;
        }
        const double start = kStagger * static_cast<double>(i);
        const double t = std::clamp((progress - start) / span, 0.0, 1.0);
        // Eased: the tile leaves quickly and settles gently on its square.
        const double eased = 1.0 - (1.0 - t) * (1.0 - t);
        widget->move(f.from + (f.to - f.from) * eased);
    }
}

void ComputerOpponent::landFlights() {
    for (const Flight& f : m_flights) {
        if (auto* widget = m_window.findChild<TileWidget*>(QStringLiteral("Jet(%1)").arg(f.tile))) {
            widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        }
    }
    m_flights.clear();
}

void ComputerOpponent::play(const ComputerMove& move) {
    if (!busy()) {
        return;
    }
    GameModel& model = m_program.model();
    if (m_window.isVisible() && (QApplication::activeModalWidget() != nullptr || !m_window.isEnabled())) {
        // The player is answering a question (quitting, saving) or another window holds
        // the game: the move lands once it is done.
        QTimer::singleShot(kRetryMs, this, [this] { play(m_move); });
        return;
    }
    if (!m_window.isVisible() || !model.game().computerToMove()) {
        m_phase = Phase::Idle;
        landFlights();
        lockCommands(false);
        m_window.refresh();
        return;
    }
    bool ended = false;
    guarded(m_program, location::kCountMove, [&] {
        ComputerTurn turn = model.change([&move](Game& game) { return game.playComputerMove(move); });
        ComputerMove played = move;
        if (!turn.played) {
            // Not expected: the computer offers only what the rules accept. It passes instead.
            played = ComputerMove{};
            turn = model.change([&played](Game& game) { return game.playComputerMove(played); });
        }
        model.change([&played](Game& game) {
            std::string& info = game.table().info;
            const std::string said = summary(kComputerName, played);
            info = info.empty() ? said : said + (info.starts_with(text::kCrLf) ? "" : text::kCrLf) + info;
            // After a pass no draw follows: the player's move clock starts at once.
            if (played.kind == ComputerMove::Kind::Pass) {
                game.restartMoveClock();
            }
        });
        if (played.kind == ComputerMove::Kind::Place) {
            Q_EMIT model.moveCredited(turn.points);
        }
        if (turn.startDraw) {
            m_window.startDraw();
        }
        ended = turn.endOfGame;
    });
    m_phase = Phase::Idle;
    landFlights();
    lockCommands(false);
    m_window.refresh();
    Q_EMIT turnPlayed();
    if (ended) {
        // Its pass was the second turn in a row without a word, the bag empty.
        m_window.endOfGame();
        return;
    }
    checkSoon();
}

bool ComputerOpponent::hidesTile(int tile) const {
    const GameState& state = m_program.model().state();
    const int computer = state.computerPlayer;
    if (computer == 0 || state.gameOver || state.gameMode != GameMode::Classic) {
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

QPushButton* ComputerOpponent::command(const char* name) const {
    return m_window.findChild<QPushButton*>(QString::fromLatin1(name));
}

void ComputerOpponent::keepCommandsLocked() {
    if (!busy()) {
        return;
    }
    for (const char* name : kRuleCommands) {
        if (QPushButton* b = command(name)) {
            b->setEnabled(false);
        }
    }
}

void ComputerOpponent::lockCommands(bool locked) {
    if (locked) {
        keepCommandsLocked();
        for (const char* name : kOtherCommands) {
            QPushButton* b = command(name);
            if (b != nullptr && b->isEnabled()) {
                b->setEnabled(false);
                m_lockedExtras.emplace_back(b);
            }
        }
        return;
    }
    for (const QPointer<QPushButton>& b : m_lockedExtras) {
        if (b) {
            b->setEnabled(true);
        }
    }
    m_lockedExtras.clear();
}

} // namespace lettrix
