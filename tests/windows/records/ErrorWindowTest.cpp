/*
 * Tests the error window that ProgramWindows::reportError opens. It covers the report text, the
 * 100 ms start step that fills it, the count of reports (the third counted one ends the program),
 * the copy and close buttons, and the word-list download variant. The fixture builds a
 * ProgramWindows over a fresh ProgramState, a ScriptedPrompter that records messages, clipboard
 * text, opened URLs and the end of the program, and a seeded random. Tests call startStep
 * themselves instead of waiting for the TimDeb timer, and they run deferred deletes after each
 * close so that errorWindow() reads null.
 */
#include "windows/records/ErrorWindow.h"

#include "GameTestAccess.h"
#include "engine/game/Random.h"
#include "engine/records/RuntimeError.h"
#include "lettrix/Version.h"
#include "windows/base/GameModel.h"
#include "windows/base/Program.h"
#include "windows/base/ProgramState.h"
#include "windows/base/Twips.h"
#include "windows/game/GameTypeWindow.h"
#include "windows/game/ProgramWindows.h"
#include "windows/support/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>

namespace lettrix {
namespace {

class FrmErrTest : public ::testing::Test {
protected:
    ProgramState state;
    ScriptedPrompter prompter;
    SeededRandom random{1};
    // The source data folder is the program's only data folder here.
    ProgramWindows program{state, prompter, random, {QStringLiteral(LETTRIX_SOURCE_DATA_DIR)}};
    // Only the game's variables are set up here, directly.
    GameState& gameState = GameTestAccess::state(program.game());

    // A report as a handler makes it; the window's start step is left to the test.
    ErrorWindow* report(int number = errnum::kFileNotFound, const char* code = location::kLoadWordList,
                        const std::string& description = describeError(errnum::kFileNotFound)) {
        // EXPECT rather than ASSERT, so a missing window is reported and null is returned to the
        // caller.
        program.reportError(code, number, description);
        ErrorWindow* window = program.errorWindow();
        EXPECT_NE(window, nullptr);
        return window;
    }

    // A report whose window has run its start step.
    ErrorWindow* reportAndStart(int number = errnum::kFileNotFound,
                                const char* code = location::kLoadWordList,
                                const std::string& description = describeError(errnum::kFileNotFound)) {
        ErrorWindow* window = report(number, code, description);
        // Runs the start step now instead of waiting for the window's 100 ms timer.
        window->startStep();
        return window;
    }

    // Closes the error window and lets Qt delete it, as the event loop would.
    void closeErrorWindow() {
        ASSERT_NE(program.errorWindow(), nullptr);
        program.errorWindow()->close();
        // Runs the deferred delete the close posted, as the event loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(program.errorWindow(), nullptr);
    }

    // Finds a child by object name, reports the name when it is absent and still returns null.
    template <typename T> static T* part(QWidget* window, const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Start-up found no word-list file: only the short words are known.
    void loseTheWordListFile() {
        // A path inside a folder that does not exist, so the load fails and the full dictionary is
        // marked unavailable.
        state.words.load(std::filesystem::path(LETTRIX_TEST_DATA_DIR) / "no-such-folder" / "Odmdic.ret");
        ASSERT_TRUE(state.words.dictionaryUnavailable());
    }

    static QString shownText(QWidget* window) { return part<QPlainTextEdit>(window, "T1")->toPlainText(); }

    void clickOn(QWidget* window, const char* name) { part<QPushButton>(window, name)->click(); }
};

// The text gives the report's number, then its location code after "Interne:", then the
// description, with blank lines between them.
TEST_F(FrmErrTest, MissingWordListShowsNumberLocationAndDescription) {
    ErrorWindow* window =
        reportAndStart(errnum::kFileNotFound, location::kLoadWordList, "Fichier introuvable.");

    EXPECT_EQ(shownText(window),
              QStringLiteral("Erreur n° 53\n\nInterne: 101\n\nMessage d'erreur:\nFichier introuvable."));
    EXPECT_TRUE(part<QPlainTextEdit>(window, "T1")->isReadOnly());
    EXPECT_FALSE(prompter.programEnded());
}

// Before the start step, the window has its flags, a fixed size and a running single-shot 100 ms
// timer, an empty text and a hidden Fra1 frame.
TEST_F(FrmErrTest, WindowIsOnTopWithoutTakingTheFocusAndFillsItselfAfter100ms) {
    ErrorWindow* window = report();

    EXPECT_EQ(window->windowTitle(), QStringLiteral(" ERROR"));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));
    // The size is given in twips and converted to pixels; equal minimum and maximum sizes keep it
    // from being resized.
    EXPECT_EQ(window->size(), twips::size(5325, 5100));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    auto* timDeb = part<QTimer>(window, "TimDeb");
    EXPECT_TRUE(timDeb->isActive());
    EXPECT_TRUE(timDeb->isSingleShot());
    EXPECT_EQ(timDeb->interval(), 100);
    EXPECT_TRUE(shownText(window).isEmpty());
    EXPECT_FALSE(part<QFrame>(window, "Fra1")->isVisible());

    window->startStep();
    // Once run, the start step stops the timer, so it cannot run a second time.
    EXPECT_FALSE(timDeb->isActive()) << "the start step runs once";
}

// Each step: was one of the listed windows closed just before the report?
struct CountingCase {
    const char* name;
    std::vector<bool> windowClosedBefore;
    int expectedCount;
    bool programEnds;
};

TEST_F(FrmErrTest, ReportsAreCountedUnlessAListedWindowWasJustClosed) {
    // Worked example: {false, true, false, true} counts the first and third reports only, 2 in
    // all. {false, true, false, false} counts the first, third and fourth, and that third count
    // ends the program.
    const CountingCase cases[] = {
        {"one report", {false}, 1, false},
        {"after a closed window", {true}, 0, false},
        {"closed window only excuses the next report", {true, false}, 1, false},
        {"two reports", {false, false}, 2, false},
        {"excused reports do not bring the end nearer", {false, true, false, true}, 2, false},
        {"third counted report ends the program", {false, true, false, false}, 3, true},
    };
    for (const CountingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state and prompter for each case, so counts never carry over; this program has
        // no data folders.
        ProgramState fresh;
        ScriptedPrompter answers;
        ProgramWindows own(fresh, answers, random, {});
        for (std::size_t i = 0; i < c.windowClosedBefore.size(); ++i) {
            if (c.windowClosedBefore[i]) {
                // Sets the flag that excuses the next report from the count.
                own.noteWindowClosed();
            }
            own.reportError(location::kCountMove, errnum::kOverflow, describeError(errnum::kOverflow));
            ASSERT_NE(own.errorWindow(), nullptr);
            own.errorWindow()->startStep();
            // The last window is left open, as the checks below only read the counters and the
            // prompter.
            const bool last = i + 1 == c.windowClosedBefore.size();
            if (!last) {
                own.errorWindow()->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
        EXPECT_EQ(fresh.errorCounters.errorReportCount, c.expectedCount);
        // Every case ends with the flag back at 0, since each report's window consumes it.
        EXPECT_EQ(fresh.errorCounters.windowClosedFlag, 0) << "the window consumes the flag";
        EXPECT_EQ(answers.programEnded(), c.programEnds);
    }
}

// The first two counted reports fill their text; the third ends the program in its start step
// before any text is shown.
TEST_F(FrmErrTest, ThirdCountedReportEndsTheProgramBeforeItsTextIsShown) {
    for (int i = 0; i < 2; ++i) {
        ErrorWindow* window =
            reportAndStart(errnum::kOverflow, location::kCountMove, describeError(errnum::kOverflow));
        EXPECT_FALSE(shownText(window).isEmpty());
        closeErrorWindow();
    }
    EXPECT_FALSE(prompter.programEnded());

    ErrorWindow* third =
        reportAndStart(errnum::kOverflow, location::kCountMove, describeError(errnum::kOverflow));

    EXPECT_TRUE(prompter.programEnded());
    EXPECT_TRUE(shownText(third).isEmpty());
}

// While a window is open, later reports return that same window and keep its text, but they
// overwrite the stored report and are not counted.
TEST_F(FrmErrTest, SecondReportWhileOpenLeavesTheFirstText) {
    ErrorWindow* first = report(errnum::kFileNotFound, location::kLoadWordList, "Premier.");
    // Before and after the start step, a new report only brings the window forward.
    EXPECT_EQ(report(errnum::kOverflow, location::kCountMove, "Deuxième."), first);
    first->startStep();
    EXPECT_EQ(report(errnum::kTypeMismatch, location::kSaveGame, "Troisième."), first);

    EXPECT_EQ(shownText(first),
              QStringLiteral("Erreur n° 53\n\nInterne: 101\n\nMessage d'erreur:\nPremier."));
    EXPECT_EQ(state.error.errorDescription, "Troisième.") << "the report itself is overwritten";
    EXPECT_EQ(state.errorCounters.errorReportCount, 1);
}

// Copy puts the shown text on the clipboard with CR LF line ends, moves the focus to Foc and
// leaves the window open.
TEST_F(FrmErrTest, CopyPutsTheShownTextWithItsLineEndsOnTheClipboard) {
    ErrorWindow* window =
        reportAndStart(errnum::kPathFileAccess, location::kSaveGame, "Accès refusé au fichier.");
    window->show();

    clickOn(window, "CmdCopier");

    // The text shown, with the CR LF line ends the report is built with.
    EXPECT_EQ(prompter.clipboardText(), shownText(window).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    EXPECT_EQ(prompter.clipboardText(), QStringLiteral("Erreur n° 75\r\n\r\nInterne: 114\r\n\r\nMessage "
                                                       "d'erreur:\r\nAccès refusé au fichier."));
    EXPECT_EQ(prompter.count(PromptKind::Clipboard), 1);
    EXPECT_EQ(window->focusWidget(), part<QPushButton>(window, "Foc"));
    EXPECT_TRUE(window->isVisible()) << "copying does not close the window";
}

// CmdFerme and Foc both close the window.
TEST_F(FrmErrTest, CloseButtonsCloseTheWindow) {
    for (const char* name : {"CmdFerme", "Foc"}) {
        SCOPED_TRACE(name);
        ErrorWindow* window = reportAndStart();
        window->show();
        clickOn(window, name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(program.errorWindow(), nullptr);
    }
    // No game window here and nothing else on screen: the game-type window comes back,
    // so that the player is never left without a window.
    EXPECT_NE(program.gameTypeWindow(), nullptr);
}

// --- The damaged-file variant.

struct VariantCase {
    bool dictionaryUnavailable;
    std::uint8_t beforeGameWindow;
    bool offered;
};

// Lets gtest print a case readably when a parameterized test fails.
void PrintTo(const VariantCase& c, std::ostream* os) {
    *os << "{word list " << (c.dictionaryUnavailable ? "missing" : "loaded") << ", beforeGameWindow "
        << int(c.beforeGameWindow) << "}";
}

class FrmErrVariantTest : public FrmErrTest, public ::testing::WithParamInterface<VariantCase> {};

// The frame Fra1 is shown, and T1 and the explanation labels hidden, only when the list is missing
// and the game window has not yet appeared.
TEST_P(FrmErrVariantTest, DownloadOfferOnlyWhenTheListIsMissingBeforeTheGameWindow) {
    const VariantCase c = GetParam();
    if (c.dictionaryUnavailable) {
        loseTheWordListFile();
    }
    gameState.beforeGameWindow = c.beforeGameWindow;

    ErrorWindow* window = report();
    window->show();
    window->startStep();

    EXPECT_EQ(part<QFrame>(window, "Fra1")->isVisible(), c.offered);
    EXPECT_EQ(part<QPlainTextEdit>(window, "T1")->isVisible(), !c.offered);
    for (const char* name : {"LblTexte1", "LblTexte2", "LblTexte3", "LblTexte4", "LblWeb", "LblContact"}) {
        EXPECT_EQ(part<QLabel>(window, name)->isVisible(), !c.offered) << name;
    }
    // The window is 5000 twips high with the offer and 5100 without it.
    EXPECT_EQ(window->height(), twips::px(c.offered ? 5000 : 5100));
    EXPECT_TRUE(part<QPushButton>(window, "CmdCopier")->isVisible());
    EXPECT_TRUE(part<QPushButton>(window, "CmdFerme")->isVisible());
    if (c.offered) {
        EXPECT_EQ(window->focusWidget(), part<QPushButton>(window, "CmdTel"));
    }
    // The report is filled and counted in both variants.
    EXPECT_FALSE(shownText(window).isEmpty());
    EXPECT_EQ(state.errorCounters.errorReportCount, 1);
}

// Four combinations; only a missing list with beforeGameWindow set to 1 gives the offer.
INSTANTIATE_TEST_SUITE_P(AllCombinations, FrmErrVariantTest,
                         ::testing::Values(VariantCase{true, 1, true}, VariantCase{true, 0, false},
                                           VariantCase{false, 1, false}, VariantCase{false, 0, false}));

// Start-up with no word list: the game-type window is shown first, then the report is made,
// started and shown.
class FrmErrAtStartUpTest : public FrmErrTest {
protected:
    void SetUp() override {
        loseTheWordListFile();
        gameState.beforeGameWindow = true;
        program.showGameTypeWindow();
        ASSERT_NE(program.gameTypeWindow(), nullptr);
        window = reportAndStart();
        window->show();
    }
    ErrorWindow* window = nullptr;
};

// The game-type window is hidden while the offer is on screen.
TEST_F(FrmErrAtStartUpTest, GameTypeWindowWaitsBehindTheOffer) {
    EXPECT_FALSE(program.gameTypeWindow()->isVisible());
}

// Continuing without the file closes the offer and shows the game-type window again, without
// ending the program.
TEST_F(FrmErrAtStartUpTest, ContinueWithoutTheFileClosesAndShowsTheGameTypeWindowAgain) {
    clickOn(window, "CmdAnnule");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(program.errorWindow(), nullptr);
    ASSERT_NE(program.gameTypeWindow(), nullptr);
    EXPECT_TRUE(program.gameTypeWindow()->isVisible());
    EXPECT_FALSE(prompter.programEnded());
}

// Download opens the program's word-list URL once, keeps the window open and moves the focus to
// CmdFerme.
TEST_F(FrmErrAtStartUpTest, DownloadOpensTheWordListAddressAndKeepsTheWindowOpen) {
    clickOn(window, "CmdTel");

    const QUrl expected = program.wordListDownloadUrl();
    EXPECT_EQ(prompter.openedUrls(), QList<QUrl>{expected});
    // With no download address built in, the URL points at the local help file AideMM.html at its
    // word-list anchor.
    if (QString::fromUtf8(version::kWordListDownload).isEmpty()) {
        // No download address in this build: the help tells how to get the list back.
        EXPECT_TRUE(expected.isLocalFile());
        EXPECT_EQ(QFileInfo(expected.toLocalFile()).fileName(), QStringLiteral("AideMM.html"));
        EXPECT_EQ(expected.fragment(), QStringLiteral("liste-de-mots"));
    }
    EXPECT_EQ(program.errorWindow(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->focusWidget(), part<QPushButton>(window, "CmdFerme"));
}

// When opening the URL fails, no message is shown and the window stays.
TEST_F(FrmErrAtStartUpTest, DownloadFailureIsNotReported) {
    prompter.setOpenUrlResult(false);

    clickOn(window, "CmdTel");

    EXPECT_EQ(prompter.count(PromptKind::Message), 0);
    EXPECT_TRUE(window->isVisible());
}

// Quit ends the program without asking anything.
TEST_F(FrmErrAtStartUpTest, QuitEndsTheProgramAtOnce) {
    clickOn(window, "CmdQuitte");

    EXPECT_TRUE(prompter.programEnded());
    EXPECT_EQ(prompter.count(PromptKind::Message), 0) << "nothing is asked";
}

} // namespace
} // namespace lettrix
