#include "engine/game/Game.h"

#include "engine/game/ManualDraw.h"

namespace lettrix {

Game::Game(Options& options, const WordList& words, RandomSource& random)
    : m_options(options), m_words(words), m_random(random) {}

int Game::start(GameMode mode, const NameBoxes& names) {
    m_state.computerPlayer = 0;
    return startGame(context(), mode, names, m_random);
}

void Game::startToOpenSaved(const NameBoxes& names) {
    m_state.computerPlayer = 0;
    startGameToOpenSaved(context(), names);
}

void Game::setComputerOpponent(int player, Strength strength) {
    m_state.computerPlayer = static_cast<std::uint8_t>(player == 1 || player == 2 ? player : 0);
    m_state.computerStrength = strength;
}

bool Game::computerToMove() const {
    return m_state.gameMode == GameMode::Classic && !m_state.gameOver && m_state.computerPlayer != 0 &&
           m_state.currentPlayer == m_state.computerPlayer;
}

ComputerTurn Game::playComputerMove(const ComputerMove& move) {
    return lettrix::playComputerMove(m_table, context(), move);
}

void Game::build() {
    buildGameWindow(context(), m_table);
}

std::optional<Message> Game::setUp() {
    return setUpGame(context(), m_table);
}

void Game::finishSetUp() {
    lettrix::finishSetUp(context(), m_table);
}

DrawOutcome Game::draw() {
    return drawStep(m_table, context(), m_random, m_placementCheck);
}

RemainingOutcome Game::remainingLetters(bool asked) {
    if (asked) {
        m_turn.remainingLettersAsked = true;
    }
    return remainingLettersStep(m_table, context());
}

Drop Game::dropOnSquare(int tile, int square) {
    return lettrix::dropOnSquare(m_table, tile, square);
}

void Game::giveBlankLetter(int tile, char letter) {
    lettrix::giveBlankLetter(m_table, tile, letter);
}

void Game::finishDrop(int tile, int square) {
    finishBoardDrop(m_table, context(), tile, square);
    lettrix::rebuildValues(m_table);
}

Drop Game::dropOnSlot(int tile, int player, int slot) {
    const Drop drop = lettrix::dropOnSlot(m_table, tile, player, slot);
    if (drop == Drop::Placed) {
        lettrix::rebuildValues(m_table);
    }
    return drop;
}

void Game::rebuildValues() {
    lettrix::rebuildValues(m_table);
}

void Game::tidyRack() {
    try {
        lettrix::tidyRack(m_table, m_state);
    } catch (...) {
        // Half-tidied: nothing can be counted or tidied before a tile moves again.
        m_table.controls.countEnabled = false;
        m_table.controls.tidyEnabled = false;
        throw;
    }
}

MoveCount Game::count() {
    return countMoveBeforeMessages(m_table, context());
}

void Game::finishRefusal(const MoveCount& count) {
    lettrix::finishRefusal(m_table, context(), count);
}

ConfirmationDialog Game::confirmation(const MoveCount& count) {
    return openConfirmation(m_state, count);
}

MoveValidation Game::confirm(const MoveCount& count, int dialogResult) {
    return confirmMove(m_table, context(), count, dialogResult);
}

MoveValidation Game::creditDuplicate(const MoveCount& count, int dialogResult) {
    return creditDuplicateMove(m_table, context(), count, dialogResult);
}

void Game::finishCount() {
    // The same tiles are counted once: the next count waits for a tile to move.
    m_table.controls.countEnabled = false;
}

bool Game::pass() {
    return passTurn(m_table, context());
}

bool Game::endIfBlockedWhenOpened() {
    if (!soloBlocked(m_table, m_state, m_placementCheck)) {
        return false;
    }
    endBlockedSolo(m_table, context());
    return true;
}

ExchangeStart Game::beginExchange() {
    return lettrix::beginExchange(m_table, context());
}

void Game::endExchangeUnchanged(const ExchangeStart& start) {
    lettrix::endExchangeUnchanged(m_table, context(), start);
}

ExchangeResult Game::answerExchange(const ExchangeStart& start, const std::string& answer) {
    return lettrix::answerExchange(m_table, context(), start, answer);
}

void Game::exchangeFailed() {
    m_table.drawShownDuringExchange.reset();
}

SecondTick Game::everySecond() {
    return lettrix::everySecond(m_table, context());
}

void Game::restartMoveClock() {
    lettrix::restartMoveClock(m_table, m_turn);
}

TimeOutOutcome Game::afterTimeLimitNotice() {
    return lettrix::afterTimeLimitNotice(m_table, context());
}

void Game::beginEnd() {
    m_table.controls.remainingEnabled = false;
    beginEndOfGame(m_state);
}

EndOfGame Game::end() {
    return endOfGame(m_table, context());
}

void Game::finishEnd() {
    finishEndOfGame(m_state);
}

std::string Game::suggestSaveName() {
    return lettrix::suggestSaveName(m_table, m_state, m_turn);
}

SavedGame Game::savedGame() {
    return savedGameOf(m_table, context());
}

void Game::markSaved(const std::string& gameName) {
    lettrix::markSaved(m_table, context(), gameName);
}

void Game::cancelSave() {
    lettrix::cancelSave(context());
}

Message Game::restore(const SavedGame& saved, const std::string& gameName, const std::string& nameInCapitals,
                      const FileStamp& stamp) {
    Message presented = restoreSavedGame(saved, gameName, nameInCapitals, stamp, m_table, context());
    // The computer plays under its own name: player 2 when it was given that place,
    // else player 1.
    m_state.computerPlayer = 0;
    if (m_state.gameMode == GameMode::Classic) {
        if (m_state.playerName2 == kComputerName) {
            m_state.computerPlayer = 2;
        } else if (m_state.playerName1 == kComputerName) {
            m_state.computerPlayer = 1;
        }
    }
    return presented;
}

std::optional<Place> Game::openManualDraw() {
    return loadManualDraw(m_table, m_state);
}

void Game::takeChosenTiles(std::string_view letters) {
    lettrix::takeChosenTiles(m_table, m_state, letters);
}

void Game::closeManualDraw(Place windowPlace) {
    lettrix::closeManualDraw(m_state, windowPlace);
}

} // namespace lettrix
