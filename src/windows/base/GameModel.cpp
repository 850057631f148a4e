/*
 * Keeps a snapshot of what observers were last told: the table, the state, the history count, the
 * turn phase and number, and the last credit number. After each operation, publish compares the
 * game with that snapshot part by part and emits only the signals whose part differs. The
 * constructor takes the snapshot from the game as it stands, so publish reports only changes made
 * later.
 */
#include "windows/base/GameModel.h"

namespace lettrix {

GameModel::GameModel(Game& game) : m_game(game) {
    m_shown = Shown{game.table(), game.state(),      game.history().count(),
                    game.phase(), game.turnNumber(), game.lastCredit().number};
}

void GameModel::lookChanged(Look what) {
    Q_EMIT appearanceChanged(what);
}

namespace {

// Compares one base-class slice of Table, so each signal depends only on that part's own equality
// operator.
template <class Part> bool partChanged(const Table& now, const Table& was) {
    return static_cast<const Part&>(now) != static_cast<const Part&>(was);
}

} // namespace

void GameModel::publish() {
    const Table& now = m_game.table();
    const GameState& state = m_game.state();
    const Table& was = m_shown.table;
    const bool tiles = partChanged<TileLayout>(now, was);
    const bool racks = partChanged<RackSlots>(now, was);
    // Names and the draw number live in GameState, not Table, but they belong to the score table's
    // signal.
    const bool scores = partChanged<ScoreTexts>(now, was) || state.playerName1 != m_shown.state.playerName1 ||
                        state.playerName2 != m_shown.state.playerName2 ||
                        state.drawNumber != m_shown.state.drawNumber;
    const bool clock = partChanged<ClockTexts>(now, was);
    const bool controls = partChanged<CommandStates>(now, was);
    const bool caption = partChanged<WindowFrame>(now, was);
    const bool history = m_game.history().count() != m_shown.historyCount;
    const bool turn = m_game.turnNumber() != m_shown.turnNumber || m_game.phase() != m_shown.phase ||
                      state.currentPlayer != m_shown.state.currentPlayer ||
                      state.gameOver != m_shown.state.gameOver ||
                      state.computerPlayer != m_shown.state.computerPlayer;
    const CreditedMove credit = m_game.lastCredit();
    const bool credited = credit.number != m_shown.creditNumber;
    // The snapshot is replaced before any signal is emitted, so a slot that reads the model or
    // triggers another publish compares against the new state.
    m_shown = Shown{now, state, m_game.history().count(), m_game.phase(), m_game.turnNumber(), credit.number};
    if (tiles) {
        Q_EMIT tilesChanged();
    }
    if (racks) {
        Q_EMIT racksChanged();
    }
    if (scores) {
        Q_EMIT scoresChanged();
    }
    if (clock) {
        Q_EMIT clockChanged();
    }
    if (controls) {
        Q_EMIT controlsChanged();
    }
    if (caption) {
        Q_EMIT captionChanged();
    }
    if (history) {
        Q_EMIT historyChanged();
    }
    if (turn) {
        Q_EMIT turnChanged();
    }
    // A credit is detected by its changed number, not its points, so two successive credits with
    // equal points each emit moveCredited.
    if (credited) {
        Q_EMIT moveCredited(credit.points);
    }
}

} // namespace lettrix
