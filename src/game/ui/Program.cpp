/*
 * Implements Program, which owns the top-level windows and gives them the shared state, the
 * prompter, the random source and file lookup. The game-type, error, history and about windows are
 * built on first need and reused; the destructor deletes them together with the kept windows
 * stored by name. Every kind of error goes through one reportError, which fills the shared error
 * state before showing FrmErr.
 */
#include "game/ui/Program.h"

#include "game/ui/FrmADem.h"
#include "game/ui/FrmBDema.h"
#include "game/ui/FrmMotrel.h"
#include "game/ui/ProgramFolder.h"
#include "lettrix/Version.h"
#include "records/RuntimeError.h"
#include "records/TextFile.h"
#include "records/ui/FrmAp.h"
#include "records/ui/FrmErr.h"
#include "records/ui/FrmRec.h"

#include <QDir>
#include <QFileInfo>

namespace lettrix {

// m_game is built from the state's options and words with the same random source.
Program::Program(ProgramState& state, Prompter& prompter, RandomSource& random, QStringList dataFolders)
    : m_state(state), m_prompter(prompter), m_random(random), m_dataFolders(std::move(dataFolders)),
      m_game(state.options, state.words, random) {}

Program::~Program() {
    delete m_gameWindow;
    delete m_gameType;
    delete m_error;
    delete m_about;
    delete m_history;
    for (auto& [name, window] : m_kept) {
        delete window;
    }
}

FrmBDema* Program::gameTypeWindow() const {
    return m_gameType;
}
FrmMotrel* Program::gameWindow() const {
    return m_gameWindow;
}
FrmErr* Program::errorWindow() const {
    return m_error;
}
FrmRec* Program::historyWindow() const {
    return m_history;
}

QString Program::appDir() const {
    return QString::fromStdString(m_state.appDir.string());
}

QString Program::appFile(const QString& name) const {
    return QDir(appDir()).filePath(name);
}

QString Program::dataFile(const QString& name) const {
    // The application folder is put ahead of the data folders in the search list.
    return findDataFile(QStringList{appDir()} + m_dataFolders, name);
}

void Program::start() {
    auto* splash = new FrmADem(*this);
    splash->show();
}

void Program::showGameTypeWindow() {
    if (!m_gameType) {
        m_gameType = new FrmBDema(*this);
    }
    m_gameType->show();
}

void Program::hideGameTypeWindow() {
    if (m_gameType) {
        m_gameType->hide();
    }
}

void Program::openGameWindow() {
    m_gameWindow = new FrmMotrel(*this);
}

void Program::reportError(const char* locationCode, int errorNumber, const std::string& description,
                          bool failedWrite) {
    // The state is overwritten before the window check, so it holds the latest report while an
    // open window is only raised.
    m_state.error.errorDescription = description;
    m_state.error.errorNumber = errorNumber;
    m_state.error.locationCode = locationCode;
    m_state.error.failedWrite = failedWrite;
    if (m_error) {
        m_error->raise();
        return;
    }
    m_error = new FrmErr(*this);
    m_error->show();
}

void Program::reportError(const ErrorReport& report) {
    reportError(report.locationCode.c_str(), report.errorNumber, report.errorDescription, report.failedWrite);
}

void Program::reportError(const char* locationCode, const std::exception& failure) {
    // The error number follows the type: a RuntimeError keeps its own number and text and is a
    // failed write when it is a WriteError, bad_alloc maps to out of memory, and any other
    // exception to invalid call.
    if (const auto* known = dynamic_cast<const RuntimeError*>(&failure)) {
        reportError(locationCode, known->number(), known->what(),
                    dynamic_cast<const WriteError*>(&failure) != nullptr);
    } else if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) {
        reportError(locationCode, errnum::kOutOfMemory, describeError(errnum::kOutOfMemory));
    } else {
        reportError(locationCode, errnum::kInvalidCall, describeError(errnum::kInvalidCall));
    }
}

void Program::showHistory() {
    if (!m_history) {
        m_history = new FrmRec(*this);
    }
    m_history->refreshLines();
    m_history->show();
    m_history->raise();
}

void Program::closeHistory() {
    // History and its count are cleared together in one model change, even when no history window
    // is open.
    m_model.change([](Game& game) {
        game.history().clear();
        game.state().historyCount = 0;
    });
    if (m_history) {
        delete m_history;
        noteWindowClosed();
    }
}

QPointer<QWidget>& Program::keptWindow(const QString& name) {
    // operator[] inserts an empty entry for a new name, so callers can assign the window through
    // the returned reference.
    return m_kept[name];
}

void Program::closeKeptWindow(const QString& name) {
    const auto found = m_kept.find(name);
    // An unknown name, or a window already gone, does nothing.
    if (found != m_kept.end() && found->second) {
        delete found->second;
        noteWindowClosed();
    }
}

void Program::showHelp() {
    const QUrl help = helpUrl();
    // Without a help file the request is dropped.
    if (!help.isEmpty()) {
        m_prompter.openUrl(help);
    }
}

QUrl Program::helpUrl(const QString& section) const {
    const QString help = dataFile(QString::fromLatin1(kHelpFileName));
    // An empty path from dataFile means no help file was found, so an empty URL results.
    if (help.isEmpty()) {
        return {};
    }
    QUrl url = QUrl::fromLocalFile(QFileInfo(help).absoluteFilePath());
    if (!section.isEmpty()) {
        url.setFragment(section);
    }
    return url;
}

namespace {

QUrl configuredOr(const char* address, const QUrl& fallback) {
    const QString text = QString::fromUtf8(address).trimmed();
    // A blank or whitespace-only configured address falls back to the help section.
    return text.isEmpty() ? fallback : QUrl(text);
}

} // namespace

QUrl Program::webPageUrl() const {
    return configuredOr(version::kWebPage, helpUrl(QString::fromLatin1(kHelpWordListSection)));
}

QUrl Program::wordListDownloadUrl() const {
    return configuredOr(version::kWordListDownload, helpUrl(QString::fromLatin1(kHelpWordListSection)));
}

void Program::showAbout() {
    if (m_about) {
        m_about->raise();
        return;
    }
    QWidget* game = m_gameWindow;
    // The game window is disabled while About is open; FrmAp gets null when there is no game
    // window.
    if (game) {
        game->setEnabled(false);
    }
    m_about = new FrmAp(*this, game);
    m_about->show();
}

} // namespace lettrix
