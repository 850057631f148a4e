#include "windows/records/BestScoresWindow.h"

#include "engine/records/BestScores.h"
#include "windows/game/GameWindowFixture.h"
#include "windows/records/ErrorWindow.h"
#include "windows/records/ShowBestScores.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

namespace lettrix {
namespace {

namespace fs = std::filesystem;

// Stamped on every line the fixture writes, so the date and time columns of the expected lines
// never depend on the clock.
const LocalTime kMoment{2026, 12, 11, 22, 38, 0};

class FrmScoTest : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        game->move(200, 100);
    }
    void TearDown() override {
        // Closes the kept window whether or not the test already did, before the base fixture
        // tears down the rest.
        program.closeKeptWindow(program.kept().bestScores);
        GameWindowFixture::TearDown();
    }

    // The score file of a kind: the fixture folder joined with that kind's file name. Kinds are
    // passed as plain 1 to 4 and cast to ScoreKind.
    fs::path file(int kind) const {
        return fs::path(folder().toStdString()) / scoreFileName(static_cast<ScoreKind>(kind));
    }
    // Every line written here has the same comma average "12,50", duration "00:45:00" and
    // game-type text; the built list prints them as "12.50" and "00:45", as the ranked-lines test
    // expects.
    void record(int kind, int points, const std::string& name) {
        appendScoreLine(file(kind), ScoreEntry{name, std::to_string(points), "12,50", " Classique (auto)."},
                        kMoment, "00:45:00");
    }
    // qobject_cast yields null if the kept window is not a BestScoresWindow, which lets a test
    // assert on it.
    BestScoresWindow* open() {
        showBestScores(program, game.get());
        return qobject_cast<BestScoresWindow*>(program.kept().bestScores.data());
    }
    // A mode button clicked and its build timer run.
    void show(BestScoresWindow* scores, int kind) {
        button(scores, QStringLiteral("CmdTri%1").arg(kind).toLatin1().constData())->click();
        // Runs the build at once instead of waiting for the 100 ms timer the click started.
        scores->buildList(kind);
    }
    // Row texts in list order, for whole-list comparisons.
    static QStringList items(QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) {
            out << list->item(i)->text();
        }
        return out;
    }
    // The object names differ in case: "LstR1" for kind 1, "Lstr2" and "Lstr3" for kinds 2 and 3;
    // any other kind maps to "Lstr4".
    static const char* listName(int kind) {
        return kind == 1 ? "LstR1" : kind == 2 ? "Lstr2" : kind == 3 ? "Lstr3" : "Lstr4";
    }
    QListWidget* list(BestScoresWindow* scores, int kind) {
        return part<QListWidget>(scores, listName(kind));
    }

    // Stands for the game window, which the scores disable while they are open.
    std::unique_ptr<QWidget> game = std::make_unique<QWidget>();
};

// Opening alone builds no list: the placeholder list is shown but disabled, Effacer is off, no
// score file is created and no message is shown.
TEST_F(FrmScoTest, OpensBesideTheGameWindowWithNoListBuilt) {
    BestScoresWindow* scores = open();
    ASSERT_NE(scores, nullptr);
    EXPECT_FALSE(game->isEnabled());
    EXPECT_TRUE(scores->isVisible());
    EXPECT_EQ(scores->parent(), nullptr);
    EXPECT_EQ(scores->windowTitle(), "Affichage des scores");
    // The window sits at the game window's position plus 11 pixels across and 34 down.
    EXPECT_EQ(scores->pos(), game->pos() + QPoint(11, 34));
    EXPECT_FALSE(button(scores, "CmdEff")->isEnabled());
    EXPECT_TRUE(part<QListWidget>(scores, "LstrEcran")->isVisible());
    EXPECT_FALSE(part<QListWidget>(scores, "LstrEcran")->isEnabled());
    for (int kind = 1; kind <= 3; ++kind) {
        EXPECT_FALSE(list(scores, kind)->isVisible());
    }
    QStringList headings;
    // The eight column headings LblTitre(1) to LblTitre(8), read in order.
    for (int i = 1; i <= 8; ++i) {
        headings << part<QLabel>(scores, QStringLiteral("LblTitre(%1)").arg(i))->text();
    }
    EXPECT_EQ(headings,
              (QStringList{"Rang", "Date", "Heure", "Joueur", "Points", "Moy", "Durée", "Type de partie"}));
    EXPECT_FALSE(fs::exists(file(1)));
    EXPECT_EQ(prompter.count(PromptKind::Message), 0);
}

// Each mode button sets the caption, starts its own 100 ms timer, makes only its own button bold
// and gives the placeholder the Base colour of that kind's list.
TEST_F(FrmScoTest, AModeButtonNamesItsKindAndStartsItsTimer) {
    struct Case {
        int kind;
        const char* caption;
        const char* timer;
    };
    const Case cases[] = {{1, "Les 30 meilleurs scores - Mode entraînement", "Tim1Ent"},
                          {2, "Les 30 meilleurs scores - Mode classique", "Tim2DeJ"},
                          {3, "Les 30 meilleurs scores - Mode duplicate", "Tim3Dup"},
                          {4, "Les 30 meilleurs scores - Mode duplicate contre le top", "Tim4Top"}};
    BestScoresWindow* scores = open();
    for (const Case& c : cases) {
        button(scores, QStringLiteral("CmdTri%1").arg(c.kind).toLatin1().constData())->click();
        EXPECT_EQ(scores->windowTitle(), QString::fromUtf8(c.caption));
        auto* timer = part<QTimer>(scores, QString::fromLatin1(c.timer));
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 100);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(button(scores, QStringLiteral("CmdTri%1").arg(k).toLatin1().constData())->font().bold(),
                      k == c.kind);
        }
        EXPECT_EQ(part<QListWidget>(scores, "LstrEcran")->palette().color(QPalette::Base),
                  list(scores, c.kind)->palette().color(QPalette::Base));
        // Stopped so that this timer cannot fire during the cases that follow.
        timer->stop();
    }
}

// Against the top a game is ranked by its share of the top, which its line holds
// where the other tables hold points; the headings say so.
TEST_F(FrmScoTest, TheTableAgainstTheTopRanksGamesByTheirShareUnderItsOwnHeadings) {
    // The share of the top stands where the other tables hold points; the average and totals text
    // fill the rest of the line.
    struct Game {
        const char* name;
        const char* share;
        const char* totals;
    };
    const Game games[] = {{"Moyen", "87.5", " Contre le top (auto) 140/160."},
                          {"Parfait", "100", " Contre le top (auto) 160/160."},
                          {"Debut", "9.5", " Contre le top (manu) 19/200."}};
    for (const Game& g : games) {
        appendScoreLine(file(4), ScoreEntry{g.name, g.share, "10,00", g.totals}, kMoment, "00:45:00");
    }
    // Kind 4 reads and writes this file name.
    EXPECT_EQ(file(4).filename(), "motrsco4.ret");
    BestScoresWindow* scores = open();
    show(scores, 4);
    ASSERT_TRUE(list(scores, 4)->isVisible());
    const QStringList shown = items(list(scores, 4));
    ASSERT_EQ(shown.size(), 3);
    // Highest share first. The order proves a numeric comparison: compared as text, "9.5" would
    // rank above "87.5" and "100".
    const char* order[] = {"Parfait", "Moyen", "Debut"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shown[i].contains(QString::fromLatin1(order[i]))) << shown[i].toStdString();
    }
    // The line ends with the totals text; its leading space is not part of the expected ending.
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("Contre le top (auto) 160/160."))) << shown[0].toStdString();
    struct Heading {
        const char* name;
        bool shownForTheTop;
    };
    // Which headings kind 4 shows: the points and game-type headings give way to the two top
    // headings, and the average heading stays.
    const Heading headings[] = {{"LblTitre(5)", false},
                                {"LblTitre(8)", false},
                                {"LblTitreTop(1)", true},
                                {"LblTitreTop(2)", true},
                                {"LblTitre(6)", true}};
    // Kind 4 first, then kind 1, to check that leaving the top table brings back every LblTitre
    // heading and hides the top ones. Kind 1 needs a line of its own, or it would only show its
    // empty message.
    for (const int kind : {4, 1}) {
        if (kind == 1) {
            record(1, 250, "Ilvan");
            show(scores, 1);
        }
        for (const Heading& h : headings) {
            EXPECT_EQ(part<QLabel>(scores, QString::fromLatin1(h.name))->isVisible(),
                      kind == 4 ? h.shownForTheTop : std::string(h.name).starts_with("LblTitre("))
                << h.name << " kind " << kind;
        }
    }
    // The first top heading takes the x of the points heading it replaces.
    EXPECT_EQ(part<QLabel>(scores, "LblTitreTop(1)")->x(), part<QLabel>(scores, "LblTitre(5)")->x());
}

// The fourth mode button has a row of its own: the first row stays as it was.
TEST_F(FrmScoTest, TheFourthModeButtonTakesARowOfItsOwn) {
    BestScoresWindow* scores = open();
    QPushButton* fourth = button(scores, "CmdTri4");
    EXPECT_EQ(fourth->text(), QStringLiteral("Mode Contre le top"));
    // The fourth button lies wholly inside the window.
    EXPECT_TRUE(scores->rect().contains(fourth->geometry()));
    // The other five buttons share CmdTri1's row and end above the fourth button without touching
    // it.
    for (const char* other : {"CmdTri1", "CmdTri2", "CmdTri3", "CmdEff", "CmdFerme"}) {
        QWidget* b = button(scores, other);
        EXPECT_EQ(b->y(), button(scores, "CmdTri1")->y()) << other;
        EXPECT_FALSE(fourth->geometry().intersects(b->geometry())) << other;
        EXPECT_LT(b->geometry().bottom(), fourth->y()) << other;
    }
    EXPECT_EQ(fourth->x(), button(scores, "CmdTri1")->x());
}

// Four lines for one kind: the zero-point line is left out of the ranking, and the two 250-point
// lines keep the order they were written in.
TEST_F(FrmScoTest, TheTimerShowsTheRankedLines) {
    record(1, 250, "Premier");
    record(1, 250, "Second");
    record(1, 0, "Rien");
    record(1, 300, "Ilvan");
    BestScoresWindow* scores = open();
    button(scores, "CmdTri1")->click();
    // The build waits for its timer; the placeholder stands in meanwhile.
    EXPECT_TRUE(part<QListWidget>(scores, "LstrEcran")->isVisible());
    EXPECT_FALSE(list(scores, 1)->isVisible());
    auto* timer = part<QTimer>(scores, "Tim1Ent");
    // Emits the timer's timeout signal directly, so its slot runs now; invokeMethod returns false
    // if no such signal exists.
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(list(scores, 1)->isVisible());
    EXPECT_EQ(items(list(scores, 1)),
              (QStringList{"001  11/12/26  22:38   Ilvan        300   12.50   00:45 Classique (auto).",
                           "002  11/12/26  22:38   Premier      250   12.50   00:45 Classique (auto).",
                           "003  11/12/26  22:38   Second       250   12.50   00:45 Classique (auto)."}));
    EXPECT_FALSE(part<QListWidget>(scores, "LstrEcran")->isVisible());
    EXPECT_TRUE(button(scores, "CmdEff")->isEnabled());
    EXPECT_EQ(scores->kindShown(), 1);
    // The build leaves no override cursor set.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(prompter.count(PromptKind::Message), 0);
    EXPECT_EQ(readScoreLines(file(1)).size(), 4u); // 30 lines or fewer: the file is left alone
}

// A kind with no file shows an empty list and its message, and disables both its own mode button
// and Effacer.
TEST_F(FrmScoTest, AMissingFileIsNotCreatedAndItsKindCannotBeShown) {
    BestScoresWindow* scores = open();
    show(scores, 2);
    // Looking changes nothing in the folder (a read-only folder reports nothing either).
    EXPECT_FALSE(fs::exists(file(2)));
    // Looking at a missing file records no error number.
    EXPECT_EQ(state.error.errorNumber, 0);
    EXPECT_EQ(list(scores, 2)->count(), 0);
    EXPECT_TRUE(list(scores, 2)->isVisible());
    EXPECT_FALSE(button(scores, "CmdTri2")->isEnabled());
    EXPECT_FALSE(button(scores, "CmdEff")->isEnabled());
    EXPECT_EQ(prompter.lastMessage().message(),
              (Message{"Aucun score n'est actuellement enregistré en mode Classique.", "Motrellographe",
                       MessageIcon::Information, MessageButtons::Ok}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Thirty-one lines: the 10-point line is dropped. The display runs from 001 with 129 points down
// to 030 with 100 points.
TEST_F(FrmScoTest, AFileOfThirtyOneLinesIsCutBackToItsThirtyBest) {
    record(3, 10, "Bas");
    for (int i = 0; i < 30; ++i) {
        record(3, 100 + i, "J" + std::to_string(i));
    }
    BestScoresWindow* scores = open();
    show(scores, 3);
    const QStringList shown = items(list(scores, 3));
    ASSERT_EQ(shown.size(), 30);
    EXPECT_TRUE(shown.front().startsWith("001  11/12/26  22:38   J29 "));
    EXPECT_TRUE(shown.back().startsWith("030  11/12/26  22:38   J0 "));
    // The file is rewritten with the thirty kept lines, best first; each stored line starts with
    // its points followed by two spaces.
    const std::vector<std::string> kept = readScoreLines(file(3));
    ASSERT_EQ(kept.size(), 30u);
    EXPECT_EQ(kept.front().substr(0, 5), "129  ");
    EXPECT_EQ(kept.back().substr(0, 5), "100  ");
}

// A line written after kind 1 was built does not appear when kind 1 is shown again within the same
// opening.
TEST_F(FrmScoTest, EachListIsBuiltOncePerOpening) {
    record(1, 120, "Avant");
    BestScoresWindow* scores = open();
    show(scores, 1);
    record(1, 500, "Apres");
    show(scores, 2); // empty: its message
    show(scores, 1);
    EXPECT_EQ(list(scores, 1)->count(), 1);
    EXPECT_TRUE(list(scores, 1)->isVisible());
    EXPECT_FALSE(list(scores, 2)->isVisible());
    EXPECT_TRUE(button(scores, "CmdEff")->isEnabled());

    scores->close();
    // Runs the deferred delete so the kept pointer is cleared before the next opening.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scores = open();
    show(scores, 1);
    // A new opening reads the file again and finds both lines.
    EXPECT_EQ(list(scores, 1)->count(), 2);
    EXPECT_TRUE(button(scores, "CmdTri2")->isEnabled()); // a new opening forgets the empty kind
}

// Runs once answering No, then once answering Yes; each run writes a line, opens a new window and
// closes it at the end.
TEST_F(FrmScoTest, EffacerDeletesTheTableOnlyWhenThePlayerSaysYes) {
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        record(1, 120, "Ilvan");
        BestScoresWindow* scores = open();
        show(scores, 1);
        prompter.answerMessage(answer);
        button(scores, "CmdEff")->click();
        EXPECT_EQ(
            prompter.lastMessage().message(),
            (Message{"Voulez-vous vraiment effacer la liste des meilleurs scores en mode Entraînement ?",
                     "Motrellographe", MessageIcon::Question, MessageButtons::YesNo}));
        const bool cleared = answer == MessageAnswer::Yes;
        // Only Yes deletes the file, empties the list and disables both the kind's button and
        // Effacer.
        EXPECT_EQ(fs::exists(file(1)), !cleared);
        EXPECT_EQ(list(scores, 1)->count(), cleared ? 0 : 1);
        EXPECT_EQ(button(scores, "CmdTri1")->isEnabled(), !cleared);
        EXPECT_EQ(button(scores, "CmdEff")->isEnabled(), !cleared);
        program.closeKeptWindow(program.kept().bestScores);
    }
}

// Kinds 2 and 3 have no file, so once kind 1 is cleared no kind is left and Effacer stays off.
// Answering No leaves it on.
TEST_F(FrmScoTest, EffacerStaysOffOnceNoKindIsLeft) {
    record(1, 120, "Ilvan");
    BestScoresWindow* scores = open();
    show(scores, 2);
    show(scores, 3);
    show(scores, 1);
    prompter.answerMessage(MessageAnswer::No);
    button(scores, "CmdEff")->click();
    EXPECT_TRUE(button(scores, "CmdEff")->isEnabled());
    prompter.answerMessage(MessageAnswer::Yes);
    button(scores, "CmdEff")->click();
    EXPECT_FALSE(button(scores, "CmdEff")->isEnabled());
}

// A damaged line sits between two good classic lines, and the duplicate kind's file path is taken
// by a folder.
TEST_F(FrmScoTest, FailuresAreReportedWithTheKindsCodeButDamagedLinesAreNot) {
    // Classic: a line that is not a score. Duplicate: a folder where its file should be.
    record(2, 90, "Lou");
    {
        // Binary append, so the CR LF goes into the file unchanged.
        std::ofstream out(file(2), std::ios::binary | std::ios::app);
        out << "pas un score\r\n";
    }
    record(2, 80, "Max");
    // Creating a child folder makes the duplicate file path itself a folder.
    fs::create_directories(file(3) / "inside");

    BestScoresWindow* scores = open();
    show(scores, 2);
    // A damaged line only loses its rank: it is no failure to report, nor to count.
    EXPECT_EQ(state.error.errorNumber, 0);
    EXPECT_EQ(program.errorWindow(), nullptr);
    EXPECT_EQ(state.errorCounters.errorReportCount, 0);
    EXPECT_EQ(list(scores, 2)->count(), 2); // the lines after the damaged one keep their rank

    // The duplicate failure records location code "129" and number 75, still shows the kind's
    // empty message and opens the error window.
    show(scores, 3);
    EXPECT_EQ(state.error.locationCode, "129");
    EXPECT_EQ(state.error.errorNumber, 75);
    EXPECT_EQ(prompter.lastMessage().text,
              QString::fromUtf8("Aucun score n'est actuellement enregistré en mode Duplicate."));
    EXPECT_NE(program.errorWindow(), nullptr);
}

// Three ways to close the window: CmdFerme, Return on the default button Foc, and the close box.
// Each resets the closed-window flag first and expects it set to 1.
TEST_F(FrmScoTest, ClosingEnablesTheGameWindowAndCountsAsAClosedWindow) {
    for (const char* how : {"CmdFerme", "Enter", "close box"}) {
        state.errorCounters.windowClosedFlag = 0;
        BestScoresWindow* scores = open();
        ASSERT_NE(scores, nullptr);
        if (std::string(how) == "CmdFerme") {
            button(scores, "CmdFerme")->click();
        } else if (std::string(how) == "Enter") {
            EXPECT_TRUE(button(scores, "Foc")->isDefault());
            QTest::keyClick(scores, Qt::Key_Return);
        } else {
            scores->close();
        }
        // The deferred delete runs here so that the kept pointer reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(program.kept().bestScores.isNull()) << how;
        EXPECT_TRUE(game->isEnabled()) << how;
        EXPECT_EQ(state.errorCounters.windowClosedFlag, 1) << how;
    }
}

} // namespace
} // namespace lettrix
