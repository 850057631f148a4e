#pragma once

#include "engine/game/Random.h"
#include "engine/records/Clock.h"
#include "engine/records/Settings.h"
#include "windows/base/DisplayScale.h"
#include "windows/base/ProgramState.h"
#include "windows/base/Prompter.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace lettrix {

class Game;
class GameModel;
class GeneratorCheck;
class LeaveValues;
class LexiconIndex;

// The help document installed with the program, and its section that tells where
// the game's files live and how to get the word list back.
inline constexpr const char* kHelpFileName = "AideMM.html";
inline constexpr const char* kHelpWordListSection = "liste-de-mots";

// The windows the program keeps loaded while hidden (the word tools, the best
// scores, the options, the print preview), one member each: a null pointer when
// the window is not loaded. Each folder of windows makes its own and casts back
// with qobject_cast.
struct KeptWindows {
    QPointer<QWidget> dictionary;     // DictionaryWindow
    QPointer<QWidget> hardWords;      // HardWordsWindow
    QPointer<QWidget> allWords;       // AllWordsWindow
    QPointer<QWidget> patternSearch;  // PatternSearchWindow
    QPointer<QWidget> bestScores;     // BestScoresWindow
    QPointer<QWidget> options;        // OptionsWindow
    QPointer<QWidget> printPreview;   // PrintPreviewWindow
    QPointer<QWidget> bestPlacements; // BestPlacementsWindow
};

// The one object main() creates: the program-wide state, the game and its model,
// the seams, and the windows that live for the whole run. Every window gets it in
// its constructor. The windows that the program itself opens (the start-up window,
// the game-type and game windows, the error, history and about windows) belong to
// the layer above every window, which derives from this class (ProgramWindows).
class Program : public QObject {
    Q_OBJECT
public:
    // dataFolders: where read-only data files are looked for after the program's
    // directory (see readOnlyDataFolders()).
    Program(ProgramState& state, Prompter& prompter, RandomSource& random, QStringList dataFolders);
    ~Program() override;

    ProgramState& state() { return m_state; }
    // The game being played. Windows change it through the model, which tells every
    // window what changed; the game itself is handed out to set up and inspect it.
    Game& game() { return *m_game; }
    GameModel& model() { return *m_model; }
    Prompter& prompter() { return m_prompter; }
    RandomSource& random() { return m_random; }
    // The word list's letter tree, one for the whole run: built once, off the GUI
    // thread, from the word list as loaded at start-up, and shared by every reader
    // (the computer, the best placements). startIndex() begins the build;
    // indexBuild() hands the build out (begun if it was not) for a thread to wait
    // on; index() waits for it.
    void startIndex();
    std::shared_future<std::shared_ptr<const LexiconIndex>> indexBuild();
    std::shared_ptr<const LexiconIndex> index();
    // The values of the letters kept on a rack, one set for the program: the
    // hand-set ones until the start-up reads the leave file. The computer opponent
    // and the analysis of a game weigh moves with them.
    std::shared_ptr<const LeaveValues> leaveValues() const { return m_leaves; }
    void setLeaveValues(LeaveValues values);
    // Today's date and the time of day (the computer's, unless a test sets its own).
    Clock& clock() { return *m_clock; }
    void setClock(Clock& clock) { m_clock = &clock; }

    // The program's directory (the user's data folder for lettrix, or the one chosen
    // on the command line).
    QString appDir() const;
    // A file the program writes or reads in its directory.
    QString appFile(const QString& name) const;
    // A read-only data file (Odmdic.ret, coucou.wav, AideMM.html): the program's
    // directory first, then the data folders. Empty when it is nowhere.
    QString dataFile(const QString& name) const;

    // The program's own choices (lettrix.ini): read at start-up
    // (a missing or damaged file gives the defaults), written whole when one changes.
    // A file that cannot be written is reported to the player over `parent`;
    // saveSettings() then returns false.
    void loadSettings();
    bool saveSettings(QWidget* parent = nullptr);
    // Where they are kept: the file main() chose, else lettrix.ini in the program's folder.
    std::filesystem::path settingsFile() const;

    // The size every window is shown at, in percent (100 to 250).
    int displayScale() const;
    // Shows every window at that size (a step of display::kScaleSteps) and
    // remembers the choice; the game window grows around its centre.
    void setDisplayScale(int percent);
    // Whether the game window fits on the screen it is on (the primary screen
    // before there is one) at that size; 100 % always does. The size menu and its
    // shortcuts offer only the sizes that fit.
    bool displayScaleFits(int percent) const;
    // The screen's area the windows may take (without the desktop's panels); a test
    // gives its own screen.
    display::Size availableArea() const;
    void setScreenArea(std::optional<display::Size> area) { m_screenArea = area; }
    // Before the first window: the size the player chose last time when it still
    // fits the screen, else the largest that fits.
    void chooseFirstDisplayScale();

    // Start-up: the start-up window.
    virtual void start() = 0;
    // The game-type window, created when needed, shown; or hidden.
    virtual void showGameTypeWindow() = 0;
    virtual void hideGameTypeWindow() = 0;
    // Builds a fresh game window for the game chosen in the game-type window.
    virtual void openGameWindow() = 0;
    // A game window exists (shown, or built and waiting for its first draw).
    virtual bool hasGameWindow() const = 0;

    // Fills the error report and opens the error window (or brings it to the front).
    // A file that could not be read or written never ends the program; a failed
    // write, a full disk or a refused permission is told in a plain message box
    // with its own text instead of the error window.
    void reportError(const char* locationCode, int errorNumber, const std::string& description,
                     bool failedWrite = false);
    void reportError(const char* locationCode, const std::exception& failure);
    void reportError(const ErrorReport& report);

    // One of the windows whose closing the error window leaves out of its count.
    void noteWindowClosed() { m_state.errorCounters.windowClosedFlag = 1; }

    // The history window: shown (created when needed), and closed with the game
    // (which empties the history).
    virtual void showHistory() = 0;
    virtual void closeHistory() = 0;

    // The windows kept loaded while hidden.
    KeptWindows& kept() { return m_kept; }
    // Unloads a kept window (it counts as a closed window for the error window).
    void closeKeptWindow(QPointer<QWidget>& window);

    // The help document in the desktop's web browser. Without a browser to show it,
    // a message says so and where the document is.
    void showHelp();
    // The help document at one of its sections; empty when it is nowhere.
    QUrl helpUrl(const QString& section = QString()) const;
    // The project's web page, and where a replacement word list is downloaded.
    // When the build sets no address, both open the help section that tells where
    // the files live and how to get the word list back.
    QUrl webPageUrl() const;
    QUrl wordListDownloadUrl() const;
    // The about window (the game window is disabled while it is open).
    virtual void showAbout() = 0;

    // A saved game named on the command line: the next opening of a saved game
    // takes it instead of asking the player for a file, once.
    void setFileToOpen(const QString& path) { m_fileToOpen = path; }
    bool hasFileToOpen() const { return !m_fileToOpen.isEmpty(); }
    QString takeFileToOpen() { return std::exchange(m_fileToOpen, QString()); }

    // Ends the program: the windows close and the event loop returns.
    void endProgram() { m_prompter.endProgram(); }
    // The program is about to end by itself (too many failures): a game not saved
    // is first offered to be saved.
    virtual void offerToSaveBeforeEnding() {}
    // The desktop session is ending (logout, SIGTERM): nobody is there to answer a
    // question. The options are written, and a game in progress that is not saved
    // goes into the recovery file, which the next start offers to open.
    virtual void sessionEnding() {}
    // "Partie interrompue.par" in the program's folder.
    QString recoveryFile() const { return appFile(QStringLiteral("Partie interrompue.par")); }

Q_SIGNALS:
    // Every window has just been resized to a new size: pictures drawn at a size
    // must be drawn again.
    void displayScaleChanged(int percent);

protected:
    // The window the others are placed from (the game window, else the game-type
    // window); none before the first window.
    virtual QWidget* anchorWindow() const = 0;
    // The error window for the report just filled: opened, or brought to the front.
    virtual void showErrorWindow() = 0;
    // Unloads every window this class keeps; the derived class closes its own
    // before (its destructor runs first).
    void closeKeptWindows();

private:
    ProgramState& m_state;
    Prompter& m_prompter;
    RandomSource& m_random;
    SystemClock m_systemClock;
    Clock* m_clock = &m_systemClock;
    std::optional<display::Size> m_screenArea;
    QStringList m_dataFolders;
    // Whether a rack can be laid anywhere: lets the rules end a blocked game.
    std::unique_ptr<GeneratorCheck> m_placementCheck;
    // Held by pointer so that a window that does not show the game (the word tools,
    // the record windows) does not compile against the rules' headers.
    std::unique_ptr<Game> m_game;
    std::unique_ptr<GameModel> m_model;
    std::shared_future<std::shared_ptr<const LexiconIndex>> m_index;
    std::shared_ptr<const LeaveValues> m_leaves;
    KeptWindows m_kept;
    QString m_fileToOpen;
};

} // namespace lettrix
