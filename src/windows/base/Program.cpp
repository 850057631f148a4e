/*
 * Runs the program-wide services that every window reaches through one object. The constructor
 * builds the game, its rule check and its model, and the word index is started on a worker thread
 * at most once. It applies and remembers the display size, finds the settings, help and data
 * files, and turns a failure into either a plain message or the error window. Settings live in the
 * shared ProgramState, so a save writes whatever m_state.settings holds at that moment. The
 * derived class supplies the anchor window and the error window.
 */
#include "windows/base/Program.h"

#include "engine/game/Game.h"
#include "engine/game/Places.h"
#include "engine/players/GeneratorCheck.h"
#include "engine/players/LeaveValues.h"
#include "engine/players/LexiconIndex.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/Settings.h"
#include "engine/records/Text.h"
#include "engine/records/TextFile.h"
#include "lettrix/Version.h"
#include "windows/base/DisplayScale.h"
#include "windows/base/GameModel.h"
#include "windows/base/ProgramFolder.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowScale.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <utility>

namespace lettrix {

// Members are built in declaration order: the placement check, then the game, then the model that
// reads *m_game. That order in the class must stay. Destruction runs the other way, so the check
// outlives the game that points at it.
Program::Program(ProgramState& state, Prompter& prompter, RandomSource& random, QStringList dataFolders)
    : m_state(state), m_prompter(prompter), m_random(random), m_dataFolders(std::move(dataFolders)),
      m_placementCheck(std::make_unique<GeneratorCheck>(state.words)),
      m_game(std::make_unique<Game>(state.options, state.words, random)),
      m_model(std::make_unique<GameModel>(*m_game)),
      m_leaves(std::make_shared<const LeaveValues>(LeaveValues::builtIn())) {
    // One GeneratorCheck serves both as the rule that ends a blocked game and as the top finder.
    // The game only gets raw pointers, and Program keeps ownership.
    m_game->setPlacementCheck(m_placementCheck.get());
    m_game->setTopFinder(m_placementCheck.get());
}

void Program::startIndex() {
    // A valid shared future means the build has already begun, so a repeated call starts nothing.
    if (m_index.valid()) {
        return;
    }
    // The word list is loaded once, before any game, and never changes afterwards.
    // The shipped list's index is the one carried by the program (ready at once);
    // another list gets its own, built on a worker thread.
    m_index = std::async(std::launch::async, [&words = std::as_const(m_state.words)] {
                  return std::shared_ptr<const LexiconIndex>(
                      std::make_shared<LexiconIndex>(LexiconIndex::ofList(words)));
              }).share();
}

std::shared_future<std::shared_ptr<const LexiconIndex>> Program::indexBuild() {
    startIndex();
    return m_index;
}

std::shared_ptr<const LexiconIndex> Program::index() {
    // Blocks the calling thread until the index is built; an exception thrown by the build is
    // rethrown here.
    return indexBuild().get();
}

void Program::setLeaveValues(LeaveValues values) {
    // Readers that already took the old shared pointer keep the old values; only later calls to
    // leaveValues() see the new set.
    m_leaves = std::make_shared<const LeaveValues>(std::move(values));
}

Program::~Program() {
    closeKeptWindows();
}

void Program::closeKeptWindows() {
    for (QPointer<QWidget>* window :
         {&m_kept.dictionary, &m_kept.hardWords, &m_kept.allWords, &m_kept.patternSearch, &m_kept.bestScores,
          &m_kept.options, &m_kept.printPreview, &m_kept.bestPlacements}) {
        // Deleting a null pointer does nothing, so a window never loaded is skipped; a deleted
        // widget resets its QPointer to null.
        delete window->data();
    }
}

int Program::displayScale() const {
    // The size applied right now, which can differ from the remembered settings value after
    // chooseFirstDisplayScale() picked a smaller size that fits.
    return twips::scalePercent();
}

namespace {

// The game window at 100 %, plus room for its frame and the desktop's panels.
constexpr display::Size kGameWindow100{twips::normalPx(place::kGameWindowWidth),
                                       twips::normalPx(place::kGameWindowHeight)};
constexpr int kScreenMargin = 80;

display::Size screenArea(const QWidget* window) {
    // The anchor window's screen comes first, else the primary screen; with no screen at all, a
    // fixed 1024 by 768 area is assumed.
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return {1024, 768};
    }
    const QRect area = screen->availableGeometry();
    return {area.width(), area.height()};
}

} // namespace

display::Size Program::availableArea() const {
    if (m_screenArea) {
        return *m_screenArea;
    }
    return screenArea(anchorWindow());
}

bool Program::displayScaleFits(int percent) const {
    // 100 % passes whatever the screen, so displayScaleFits(100) is true even on an area too small
    // for the game window.
    return display::isScaleStep(percent) &&
           (percent == display::kNormalScale ||
            display::fits(kGameWindow100, percent, availableArea(), kScreenMargin));
}

void Program::setDisplayScale(int percent) {
    if (!display::isScaleStep(percent)) {
        return;
    }

    // Resizing and remembering are checked separately. If chooseFirstDisplayScale() showed 100 %
    // while the settings still hold a larger size, choosing 100 % resizes nothing but still saves
    // it.
    if (percent != twips::scalePercent()) {
        rescaleWindows(percent, anchorWindow());
        Q_EMIT displayScaleChanged(percent);
    }
    if (m_state.settings.displayScale != percent) {
        m_state.settings.displayScale = percent;
        saveSettings(anchorWindow());
    }
}

void Program::chooseFirstDisplayScale() {
    // Settings are read first so the remembered size is known. The fitting size is applied without
    // being saved, so the player's own choice stays in the file, and no anchor is passed because
    // no window exists yet.
    loadSettings();
    useScaledStyle();
    rescaleWindows(
        display::fittingScale(m_state.settings.displayScale, kGameWindow100, availableArea(), kScreenMargin),
        nullptr);
}

QString Program::appDir() const {
    return QString::fromStdString(m_state.appDir.string());
}

QString Program::appFile(const QString& name) const {
    return QDir(appDir()).filePath(name);
}

QString Program::dataFile(const QString& name) const {
    return findDataFile(QStringList{appDir()} + m_dataFolders, name);
}

std::filesystem::path Program::settingsFile() const {
    if (!m_state.settingsFile.empty()) {
        return m_state.settingsFile;
    }
    return appFile(QString::fromLatin1(kSettingsFileName)).toStdString();
}

void Program::loadSettings() {
    m_state.settings = readSettings(settingsFile());
}

bool Program::saveSettings(QWidget* parent) {
    // Any std::exception from writeSettings becomes a message over parent; false tells the caller
    // the choices were not written.
    try {
        writeSettings(settingsFile(), m_state.settings);
        return true;
    } catch (const std::exception& failure) {
        m_prompter.message(parent, Message{std::string("Impossible d'enregistrer le fichier ") +
                                               kSettingsFileName + "." + text::kCrLf + failure.what(),
                                           kProgramTitle, MessageIcon::Critical, MessageButtons::Ok});
        return false;
    }
}

void Program::reportError(const char* locationCode, int errorNumber, const std::string& description,
                          bool failedWrite) {
    // The report is filled before anything is shown, so both isToldPlainly() and the error window
    // read this failure.
    m_state.error.errorDescription = description;
    m_state.error.errorNumber = errorNumber;
    m_state.error.locationCode = locationCode;
    m_state.error.failedWrite = failedWrite;
    if (isToldPlainly(m_state.error)) {
        // The player's disk or rights, not the program: told as what it is.
        m_prompter.message(anchorWindow(),
                           Message{description, kProgramTitle, MessageIcon::Critical, MessageButtons::Ok});
        return;
    }
    showErrorWindow();
}

void Program::reportError(const ErrorReport& report) {
    reportError(report.locationCode.c_str(), report.errorNumber, report.errorDescription, report.failedWrite);
}

void Program::reportError(const char* locationCode, const std::exception& failure) {
    // Failures are sorted in this order: a RuntimeError keeps its own number and text, marked as a
    // failed write when it is a WriteError; bad_alloc becomes the out-of-memory number; anything
    // else becomes the invalid-call number.
    if (const auto* known = dynamic_cast<const RuntimeError*>(&failure)) {
        reportError(locationCode, known->number(), known->what(),
                    dynamic_cast<const WriteError*>(&failure) != nullptr);
    } else if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) {
        reportError(locationCode, errnum::kOutOfMemory, describeError(errnum::kOutOfMemory));
    } else {
        reportError(locationCode, errnum::kInvalidCall, describeError(errnum::kInvalidCall));
    }
}

void Program::closeKeptWindow(QPointer<QWidget>& window) {
    // Only a loaded window counts as closed; deleting it nulls the QPointer, so a second call does
    // nothing.
    if (window) {
        delete window.data();
        noteWindowClosed();
    }
}

void Program::showHelp() {
    const QUrl help = helpUrl();
    // With no help file the address is empty and nothing is shown. A failed opening falls through
    // to a message naming the file's native path.
    if (help.isEmpty() || m_prompter.openUrl(help)) {
        return;
    }
    const std::string file = QDir::toNativeSeparators(help.toLocalFile()).toStdString();
    m_prompter.message(anchorWindow(),
                       Message{"Aucun navigateur Web n'est installé pour afficher l'aide." +
                                   std::string(text::kCrLf) + "Elle se trouve dans le fichier " + file + ".",
                               kProgramTitle, MessageIcon::Information, MessageButtons::Ok});
}

QUrl Program::helpUrl(const QString& section) const {
    const QString help = dataFile(QString::fromLatin1(kHelpFileName));
    if (help.isEmpty()) {
        return {};
    }
    // The absolute path keeps the address valid whatever the current directory is.
    QUrl url = QUrl::fromLocalFile(QFileInfo(help).absoluteFilePath());
    if (!section.isEmpty()) {
        url.setFragment(section);
    }
    return url;
}

namespace {

QUrl configuredOr(const char* address, const QUrl& fallback) {
    // The build-time address is trimmed, so one made only of spaces counts as unset and the
    // fallback is used.
    const QString text = QString::fromUtf8(address).trimmed();
    return text.isEmpty() ? fallback : QUrl(text);
}

} // namespace

QUrl Program::webPageUrl() const {
    return configuredOr(version::kWebPage, helpUrl(QString::fromLatin1(kHelpWordListSection)));
}

QUrl Program::wordListDownloadUrl() const {
    return configuredOr(version::kWordListDownload, helpUrl(QString::fromLatin1(kHelpWordListSection)));
}

} // namespace lettrix
