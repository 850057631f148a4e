#include "windows/base/GameModel.h"

namespace lettrix {

GameModel::GameModel(Game& game) : m_game(game) {
    m_shown = Shown{game.table(), game.state(), game.history().count(), game.phase(), game.turnNumber()};
}

void GameModel::lookChanged(Look what) {
    Q_EMIT appearanceChanged(what);
}

void GameModel::publish() {
    const Table& now = m_game.table();
    const GameState& state = m_game.state();
    const Table& was = m_shown.table;
    const bool tiles = now.tiles != was.tiles;
    const bool racks = now.rack1Shown != was.rack1Shown || now.rack2Shown != was.rack2Shown;
    const bool scores =
        now.scores != was.scores || now.info != was.info ||
        now.drawShownDuringExchange != was.drawShownDuringExchange || now.player2Shown != was.player2Shown ||
        now.combinedShown != was.combinedShown || now.secondRowGap != was.secondRowGap ||
        now.timingShown != was.timingShown || now.rackLetters1 != was.rackLetters1 ||
        now.rackLetters2 != was.rackLetters2 || state.playerName1 != m_shown.state.playerName1 ||
        state.playerName2 != m_shown.state.playerName2 || state.drawNumber != m_shown.state.drawNumber;
    const bool clock = now.secondsLeft != was.secondsLeft || now.moveClock != was.moveClock ||
                       now.moveTime != was.moveTime || now.gameTime != was.gameTime;
    const bool controls = now.controls != was.controls;
    const bool caption = now.caption != was.caption;
    const bool history = m_game.history().count() != m_shown.historyCount;
    const bool turn = m_game.turnNumber() != m_shown.turnNumber || m_game.phase() != m_shown.phase ||
                      state.currentPlayer != m_shown.state.currentPlayer ||
                      state.gameOver != m_shown.state.gameOver ||
                      state.computerPlayer != m_shown.state.computerPlayer;
    m_shown = Shown{now, state, m_game.history().count(), m_game.phase(), m_game.turnNumber()};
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
}

} // namespace lettrix
