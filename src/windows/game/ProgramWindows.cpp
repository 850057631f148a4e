/*
 * Creates and holds the program's own windows, each in a QPointer that becomes null when its
 * window is deleted elsewhere, so every method checks the pointer before using it or creates the
 * window anew. The error and about windows are only raised when asked for again, while history is
 * refreshed on every showing. The first showing of the game-type window offers, once per run, to
 * resume a game that sessionEnding saved to the recovery file.
 */
#include "windows/game/ProgramWindows.h"

#include "engine/records/Text.h"
#include "windows/base/GameModel.h"
#include "windows/game/GameTypeWindow.h"
#include "windows/game/GameWindow.h"
#include "windows/game/StartUpWindow.h"
#include "windows/records/AboutWindow.h"
#include "windows/records/ErrorWindow.h"
#include "windows/records/HistoryWindow.h"
#include "windows/records/SavedGames.h"

#include <QFile>
#include <QFileInfo>

namespace lettrix {

// Deleting through data() does nothing for windows already gone, as their pointers are then null.
// closeKeptWindows runs after all of them.
ProgramWindows::~ProgramWindows() {
    // The game window first: closing it may still reach the others.
    delete m_gameWindow.data();
    delete m_gameType.data();
    delete m_error.data();
    delete m_about.data();
    delete m_history.data();
    closeKeptWindows();
}

GameTypeWindow* ProgramWindows::gameTypeWindow() const {
    return m_gameType;
}

GameWindow* ProgramWindows::gameWindow() const {
    return m_gameWindow;
}

ErrorWindow* ProgramWindows::errorWindow() const {
    return m_error;
}

HistoryWindow* ProgramWindows::historyWindow() const {
    return m_history;
}

void ProgramWindows::start() {
    auto* splash = new StartUpWindow(*this);
    splash->show();
}

void ProgramWindows::showGameTypeWindow() {
    if (!m_gameType) {
        m_gameType = new GameTypeWindow(*this);
    }
    // Once, at the start: a game the end of the last session interrupted may go on.
    if (!m_recoveryOffered) {
        m_recoveryOffered = true;
        // A file named on the command line takes priority, so recovery is offered only without
        // one. A refusal deletes the recovery file and its turn file.
        if (!hasFileToOpen() && QFileInfo(recoveryFile()).isFile()) {
            const Message question{
                std::string("La dernière partie a été interrompue par la fin de la session, "
                            "avant d'être enregistrée.") +
                    text::kCrLf + text::kCrLf + "Reprendre la partie interrompue ?",
                kProgramTitle, MessageIcon::Question, MessageButtons::YesNo};
            if (prompter().message(nullptr, question) == MessageAnswer::Yes) {
                setFileToOpen(recoveryFile());
            } else {
                QFile::remove(recoveryFile());
                QFile::remove(turnFileOf(recoveryFile()));
            }
        }
    }
    if (hasFileToOpen()) {
        // The game named on the command line: opened as its button would, without the
        // choice of a game; should it fail, this window comes back with the report.
        m_gameType->openSavedGame();
        return;
    }
    m_gameType->show();
}

void ProgramWindows::hideGameTypeWindow() {
    if (m_gameType) {
        m_gameType->hide();
    }
}

void ProgramWindows::openGameWindow() {
    m_gameWindow = new GameWindow(*this);
}

void ProgramWindows::offerToSaveBeforeEnding() {
    // Nothing is asked without a game window or unsaved changes, or once the game is over.
    if (!m_gameWindow || !model().state().unsavedChanges || model().state().gameOver) {
        return;
    }
    const Message question{"Voulez-vous enregistrer la partie avant de quitter ?      ", kProgramTitle,
                           MessageIcon::Question, MessageButtons::YesNo};
    if (prompter().message(m_gameWindow, question) == MessageAnswer::Yes) {
        saveGame(*this, *m_gameWindow);
    }
}

void ProgramWindows::sessionEnding() {
    if (!m_gameWindow) {
        return;
    }
    m_gameWindow->writeOptionsQuietly();
    const GameState& game = model().state();
    // A recovery file is written only for an unfinished game with unsaved changes and a drawNumber
    // above 0. showGameTypeWindow offers it at the next start.
    if (game.unsavedChanges && !game.gameOver && game.drawNumber > 0) {
        saveForRecovery(*this, *m_gameWindow, recoveryFile());
    }
}

bool ProgramWindows::hasGameWindow() const {
    return !m_gameWindow.isNull();
}

QWidget* ProgramWindows::anchorWindow() const {
    if (m_gameWindow) {
        return m_gameWindow;
    }
    // Without a game window the game-type window is the anchor; the result is null when neither
    // exists.
    return m_gameType;
}

void ProgramWindows::showErrorWindow() {
    if (m_error) {
        m_error->raise();
        return;
    }
    m_error = new ErrorWindow(*this);
    m_error->show();
}

void ProgramWindows::showHistory() {
    if (!m_history) {
        m_history = new HistoryWindow(*this);
    }
    m_history->refreshLines();
    m_history->show();
    m_history->raise();
}

void ProgramWindows::closeHistory() {
    // The model's history is cleared even when no history window is open. noteWindowClosed runs
    // only when a window was deleted.
    model().change([](Game& game) { game.clearHistory(); });
    if (m_history) {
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
    m_about = new AboutWindow(*this, m_gameWindow.data());
    m_about->show();
}

} // namespace lettrix
