/*
 * Tests of the start-up window built on the fixture's program and state. Building the window
 * already loads the options and reports a failed load through the scripted prompter. loadingStep()
 * then carries start-up on to the game-type window, the word list and, on failure, the error
 * window. Each test sets state before building the window, and flushes deferred deletions after
 * loadingStep() so that windows closed during it are gone before the checks. The last test covers
 * the single-instance lock on its own.
 */
#include "engine/records/Options.h"
#include "windows/base/SingleInstance.h"
#include "windows/game/GameWindowFixture.h"
#include "windows/game/StartUpWindow.h"
#include "windows/records/ErrorWindow.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace lettrix {
namespace {

class StartUpTest : public GameWindowFixture {
protected:
    // No parent is given here. The options load happens in the constructor, so tests check
    // prompter messages right after this call.
    StartUpWindow* splash() {
        auto* window = new StartUpWindow(program);
        return window;
    }
};

TEST_F(StartUpTest, WithoutAnOptionFileTheDefaultsComeAfterTheMessage) {
    // A non-default name, so the later equality with Options{} proves the defaults replaced the
    // state rather than leaving it as it was.
    state.options.soloName = "Autre";
    StartUpWindow* window = splash();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.lastMessage().text, QStringLiteral("Impossible de charger le fichier Option.ret."));
    EXPECT_EQ(prompter.lastMessage().icon, MessageIcon::Critical);
    EXPECT_EQ(prompter.lastMessage().title, QStringLiteral("Motrellographe"));
    EXPECT_EQ(state.options, Options{});
    EXPECT_TRUE(game.state().beforeGameWindow);
    window->loadingStep();
    // Runs pending deleteLater calls so the start-up window closed by loadingStep() is really
    // destroyed before the game-type window is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(program.gameTypeWindow(), nullptr);
    EXPECT_TRUE(program.gameTypeWindow()->isVisible());
    EXPECT_EQ(part<QLineEdit>(program.gameTypeWindow(), QStringLiteral("TxtJ1"))->text(), "Orla");
    EXPECT_EQ(state.errorCounters.windowClosedFlag, 1); // the start-up window closed
    // The word list was found in the data folder.
    EXPECT_TRUE(state.words.contains("ABATTRE"));
    EXPECT_EQ(program.errorWindow(), nullptr);
}

TEST_F(StartUpTest, AFolderMadeByThisStartBeginsWithTheDefaultsWithoutAnyMessage) {
    // A new player: main() has just made the program's folder, which holds nothing yet.
    state.appDirCreated = true;
    // As in the first test, a non-default value lets the Options{} check show that the defaults
    // were applied.
    state.options.soloName = "Autre";
    StartUpWindow* window = splash();
    // With appDirCreated set, a missing option file is expected and gives no message, unlike the
    // first test.
    EXPECT_EQ(prompter.messages().size(), 0u);
    EXPECT_EQ(state.options, Options{});
    window->loadingStep();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(prompter.messages().size(), 0u);
    EXPECT_EQ(program.errorWindow(), nullptr);
    ASSERT_NE(program.gameTypeWindow(), nullptr);
    EXPECT_EQ(part<QLineEdit>(program.gameTypeWindow(), QStringLiteral("TxtJSeul"))->text(), "Ilvan");
}

TEST_F(StartUpTest, TheFolderChosenAtStartIsKeptAndSavedGamesStartInTheirOwnFolder) {
    QTemporaryDir games;
    // Set before start-up so the test can check that loadingStep() leaves the save folder as it
    // was while appDir becomes the fixture's folder().
    game.state().saveFolder = games.path().toStdString();
    splash()->loadingStep();
    EXPECT_EQ(QString::fromStdString(state.appDir.string()), folder());
    EXPECT_EQ(QString::fromStdString(game.state().saveFolder), games.path());
}

TEST_F(StartUpTest, AReadableOptionFileIsUsedSilently) {
    Options saved;
    saved.classicName1 = "Anne";
    // The option file is written into the fixture's folder before the window exists, so the
    // constructor finds and reads it.
    writeOptions((folder() + QStringLiteral("/option.ret")).toStdString(), saved);
    splash()->loadingStep();
    EXPECT_EQ(prompter.messages().size(), 0u);
    EXPECT_EQ(state.options.classicName1, "Anne");
}

// Uses no fixture. The current folder becomes an empty temporary one and the data folder list is
// empty, so neither the option file nor the word list can be found.
TEST(StartUpWordList, AMissingWordListIsAnnouncedThenReported) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    {
        ProgramState state;
        ScriptedPrompter prompter;
        SeededRandom random(1);
        ProgramWindows program(state, prompter, random, {}); // no data folder: nothing to find
        auto* window = new StartUpWindow(program);
        window->loadingStep();
        const auto messages = prompter.messages();
        // The first message is the options failure; index 1 is the dictionary failure checked
        // below.
        ASSERT_EQ(messages.size(), 2u); // the options, then the word list
        EXPECT_EQ(messages[1].title, QStringLiteral("Motrel"));
        EXPECT_EQ(messages[1].text,
                  QStringLiteral("Erreur n° 53 - 101\r\nImpossible de charger le dictionnaire. "));
        EXPECT_EQ(messages[1].icon, MessageIcon::Critical);
        EXPECT_TRUE(state.words.dictionaryUnavailable());
        // After the failure a small list remains: it holds "LE" but not "ABATTRE", and
        // dictionaryUnavailable() reports the loss.
        EXPECT_TRUE(state.words.contains("LE"));
        EXPECT_FALSE(state.words.contains("ABATTRE"));
        ASSERT_NE(program.errorWindow(), nullptr);
        EXPECT_EQ(state.error.errorNumber, 53);
        EXPECT_EQ(state.error.locationCode, "101");
        ASSERT_NE(program.gameTypeWindow(), nullptr);
        // Flushed inside the block so the windows are deleted before program and state go out of
        // scope.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Restored only after the block, once everything using the temporary folder is destroyed.
    QDir::setCurrent(previous);
}

// Two locks on the same folder: the second cannot acquire while the first holds it, and can once
// the first releases.
TEST(SingleInstance, ASecondCopyIsRefusedUntilTheFirstEnds) {
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    SingleInstance second(dir.path());
    ASSERT_TRUE(first.acquire());
    EXPECT_FALSE(second.acquire());
    first.release();
    EXPECT_TRUE(second.acquire());
    // The lock lives in the folder given, never in the program's folder.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("lettrix.lock"))));
}

} // namespace
} // namespace lettrix
