/*
 * Implements ProgramWindows, which owns the top-level windows through QPointer members that read
 * null once their window is deleted: the game, game-type, error, history and about windows, plus
 * the kept windows. Single windows are built on first need and then raised or shown again. It also
 * offers to save an unsaved game before the program ends.
 */
#include "game/ui/ProgramWindows.h"

#include "game/ui/FrmADem.h"
#include "game/ui/FrmBDema.h"
#include "game/ui/FrmMotrel.h"
#include "records/ui/FrmAp.h"
#include "records/ui/FrmErr.h"
#include "records/ui/FrmRec.h"
#include "records/ui/SavedGames.h"

namespace lettrix {

ProgramWindows::~ProgramWindows() {
    // The game window first: closing it may still reach the others.
    delete m_gameWindow.data();
    delete m_gameType.data();
    delete m_error.data();
    delete m_about.data();
    delete m_history.data();
    closeKeptWindows();
}

FrmBDema* ProgramWindows::gameTypeWindow() const {
    return m_gameType;
}

FrmMotrel* ProgramWindows::gameWindow() const {
    return m_gameWindow;
}

FrmErr* ProgramWindows::errorWindow() const {
    return m_error;
}

FrmRec* ProgramWindows::historyWindow() const {
    return m_history;
}

void ProgramWindows::start() {
    auto* splash = new FrmADem(*this);
    splash->show();
}

void ProgramWindows::showGameTypeWindow() {
    if (!m_gameType) {
        m_gameType = new FrmBDema(*this);
    }
    m_gameType->show();
}

void ProgramWindows::hideGameTypeWindow() {
    if (m_gameType) {
        m_gameType->hide();
    }
}

void ProgramWindows::openGameWindow() {
    m_gameWindow = new FrmMotrel(*this);
}

void ProgramWindows::offerToSaveBeforeEnding() {
    // No question is asked without a game window, with nothing unsaved, or once the game is over.
    if (!m_gameWindow || !model().state().unsavedChanges || model().state().gameOver) {
        return;
    }
    const Message question{"Voulez-vous enregistrer la partie avant de quitter ?      ", kProgramTitle,
                           MessageIcon::Question, MessageButtons::YesNo};
    // Only Yes saves; No ends without saving.
    if (prompter().message(m_gameWindow, question) == MessageAnswer::Yes) {
        saveGame(*this, *m_gameWindow);
    }
}

QWidget* ProgramWindows::anchorWindow() const {
    // The game window comes first; without it the game-type window is returned, which may be null.
    if (m_gameWindow) {
        return m_gameWindow;
    }
    return m_gameType;
}

void ProgramWindows::showErrorWindow() {
    // A second request only raises the window already open.
    if (m_error) {
        m_error->raise();
        return;
    }
    m_error = new FrmErr(*this);
    m_error->show();
}

void ProgramWindows::showHistory() {
    if (!m_history) {
        m_history = new FrmRec(*this);
    }
    m_history->refreshLines();
    m_history->show();
    m_history->raise();
}

void ProgramWindows::closeHistory() {
    // History and its count are cleared even when no history window is open.
    model().change([](Game& game) {
        game.history().clear();
        game.state().historyCount = 0;
    });
    if (m_history) {
        // noteWindowClosed runs only when a window was actually deleted.
        delete m_history.data();
        noteWindowClosed();
    }
}

void ProgramWindows::showAbout() {
    if (m_about) {
        m_about->raise();
        return;
    }
    // The game window waits while it is open.
    m_about = new FrmAp(*this, m_gameWindow.data());
    m_about->show();
}

} // namespace lettrix
