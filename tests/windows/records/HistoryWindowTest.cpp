/*
 * Tests the history window: its lines across hiding and showing, how lines and headings line up in
 * the normal and against-the-top layouts, export to histori.txt in Windows-1252 with CR LF ends, a
 * failed export, and a new game emptying the history. list() finds the LstR list in the program's
 * history window, and exported() reads the exported file as raw bytes.
 */
#include "windows/records/HistoryWindow.h"

#include "engine/game/TopTurn.h"
#include "windows/game/GameWindowFixture.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace lettrix {
namespace {

class FrmRecTest : public GameWindowFixture {
protected:
    QListWidget* list() { return part<QListWidget>(program.historyWindow(), QStringLiteral("LstR")); }
    QByteArray exported() {
        QFile file(folder() + QStringLiteral("/histori.txt"));
        // EXPECT rather than ASSERT: if the file cannot be opened, the comparison then fails
        // against empty bytes.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

// Lines appended while the window is hidden appear when it is shown again: 2 rows, then 3.
TEST_F(FrmRecTest, ShowsTheLinesAndKeepsThemWhenHiddenAndShownAgain) {
    game.history().append(" 01  Orla        LI                4     4,00   00:05");
    game.history().append(" 01  Piet : passe son tour.");
    program.showHistory();
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(list()->item(1)->text(), QStringLiteral(" 01  Piet : passe son tour."));
    EXPECT_TRUE(list()->font().fixedPitch());
    button(program.historyWindow(), "CmdFerme")->click();
    EXPECT_FALSE(program.historyWindow()->isVisible());
    game.history().append(" 02  Orla : changement de lettre.");
    program.showHistory();
    EXPECT_EQ(list()->count(), 3);
}

// The lines read back from a saved game stand in the same columns as the lines played
// since, and each heading stands over the start of its figures, clear of the next one.
TEST_F(FrmRecTest, LinesAndHeadingsLineUpWhateverTheLinesOrigin) {
    // A restored line has no leading space and has a trailing one. The window shows it with a
    // leading space and without the trailing one, so "00:05" lands at column 46 like the appended
    // line's "00:07".
    game.history().restore({"01  Orla        LI              4     4,00   00:05 "});
    game.history().append(" 02  Piet        ET              2     2,00   00:07");
    program.showHistory();
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral(" 01  Orla        LI              4     4,00   00:05"));
    EXPECT_EQ(list()->item(1)->text().indexOf(QStringLiteral("00:07")), 46);
    EXPECT_EQ(list()->item(0)->text().indexOf(QStringLiteral("00:05")), 46);
    // Stored as read: a saved game written again keeps its lines.
    EXPECT_EQ(game.history().lines().front(), "01  Orla        LI              4     4,00   00:05 ");

    QWidget* window = program.historyWindow();
    auto* band = part<QLabel>(window, QStringLiteral("LblEntete"));
    // Where the list draws the text of its first item, in the window.
    const QRect item = list()->visualItemRect(list()->item(0));
    // Where item text starts, in window coordinates: the list, viewport and item offsets plus the
    // style's focus-frame margin and 1 pixel.
    const int textLeft = list()->x() + list()->viewport()->x() + item.x() +
                         list()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list()) + 1;
    const QFontMetricsF metrics(list()->font());
    // Column starts in characters. In the list's fixed-pitch font, each heading must stand within
    // 1 pixel of the width of that many spaces.
    const int columns[] = {0, 5, 17, 33, 40, 46};
    QLabel* previous = nullptr;
    for (int i = 0; i < 6; ++i) {
        auto* heading = part<QLabel>(band, QStringLiteral("LblTitre(%1)").arg(i + 1));
        EXPECT_EQ(heading->font().family(), list()->font().family());
        EXPECT_NEAR(band->x() + heading->x() - textLeft,
                    metrics.horizontalAdvance(QString(columns[i], QLatin1Char(' '))), 1.0)
            << heading->text().toStdString();
        // Each heading's text ends before the next heading starts.
        if (previous) {
            EXPECT_LT(previous->x() + QFontMetrics(previous->font()).horizontalAdvance(previous->text()),
                      heading->x());
        }
        previous = heading;
    }
}

// Against the top the lines have their own columns: their own headings stand over
// them, and a whole line shows without scrolling.
TEST_F(FrmRecTest, AgainstTheTopTheHeadingsFollowTheLinesOfThatKind) {
    // Two top lines, the second a timed-out answer worth 0 points, both built by topHistoryLine.
    game.state().gameMode = GameMode::Top;
    TopDraw draw;
    draw.rack = "AEMRS?T";
    draw.playerWord = "MATES";
    draw.playerPoints = 24;
    draw.moveTime = "02:41";
    draw.top = Placement{38, true, 108, "TRAMES", {}};
    game.history().append(topHistoryLine(9, draw));
    draw.answer = TopAnswer::TimeOut;
    draw.playerPoints = 0;
    game.history().append(topHistoryLine(10, draw));
    program.showHistory();
    QWidget* window = program.historyWindow();
    ASSERT_EQ(list()->count(), 2);
    auto* band = part<QLabel>(window, QStringLiteral("LblEntete"));
    const QRect item = list()->visualItemRect(list()->item(0));
    const int textLeft = list()->x() + list()->viewport()->x() + item.x() +
                         list()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list()) + 1;
    const QFontMetricsF metrics(list()->font());
    for (int i = 1; i <= 6; ++i) {
        // All six normal headings are hidden in this mode.
        EXPECT_FALSE(part<QLabel>(band, QStringLiteral("LblTitre(%1)").arg(i))->isVisibleTo(window)) << i;
    }
    // Each top heading shows its text from kTopHistoryHeadings at that entry's column and ends
    // inside the band.
    for (int i = 0; i < static_cast<int>(std::size(kTopHistoryHeadings)); ++i) {
        auto* heading = part<QLabel>(band, QStringLiteral("LblTitreTop(%1)").arg(i + 1));
        EXPECT_TRUE(heading->isVisibleTo(window));
        EXPECT_EQ(heading->text(), QString::fromUtf8(kTopHistoryHeadings[i].text));
        EXPECT_NEAR(band->x() + heading->x() - textLeft,
                    metrics.horizontalAdvance(QString(kTopHistoryHeadings[i].column, QLatin1Char(' '))), 1.0)
            << kTopHistoryHeadings[i].text;
        EXPECT_LE(heading->geometry().right(), band->width()) << kTopHistoryHeadings[i].text;
    }
    for (int row = 0; row < 2; ++row) {
        // Each line fits within the viewport width less 4 pixels, so no horizontal scrolling is
        // needed.
        EXPECT_LE(metrics.horizontalAdvance(list()->item(row)->text()), list()->viewport()->width() - 4)
            << list()->item(row)->text().toStdString();
    }
}

// An empty history exports as a lone CR LF. Otherwise each line follows the empty line with CR LF,
// and "é" becomes the single byte 0xE9.
TEST_F(FrmRecTest, ExportWritesAnEmptyLineThenEveryLineInWindows1252) {
    struct Case {
        std::vector<std::string> lines;
        QByteArray bytes;
    };
    const Case cases[] = {
        {{}, QByteArray("\r\n")},
        {{" 01 a", " 02 é", " 03 c"}, QByteArray("\r\n 01 a\r\n 02 \xE9\r\n 03 c\r\n")},
    };
    for (const Case& c : cases) {
        game.history().restore(c.lines);
        program.showHistory();
        QPushButton* toText = button(program.historyWindow(), "CmdTxt");
        toText->setFocus();
        toText->click();
        EXPECT_EQ(exported(), c.bytes);
        // The out-of-sight Foc took the focus first: no button keeps a focus frame.
        EXPECT_EQ(program.historyWindow()->focusWidget(), button(program.historyWindow(), "Foc"));
        // The exported file is then opened through the prompter.
        ASSERT_FALSE(prompter.openedUrls().isEmpty());
        EXPECT_TRUE(prompter.openedUrls().back().toLocalFile().endsWith(QStringLiteral("/histori.txt")));
    }
}

TEST_F(FrmRecTest, AFailedExportIsReported) {
    program.showHistory();
    // A folder named histori.txt makes writing the file fail, so the error message is shown and no
    // URL is opened.
    QDir(folder()).mkdir(QStringLiteral("histori.txt")); // a folder in the way of the file
    button(program.historyWindow(), "CmdTxt")->click();
    EXPECT_TRUE(prompter.lastMessage().text.startsWith(
        QStringLiteral("Impossible d'écrire le fichier histori.txt.")));
    EXPECT_TRUE(prompter.openedUrls().isEmpty());
}

// CmdNew deletes the history window, empties the history and sets the closed-window flag to 1.
TEST_F(FrmRecTest, ANewGameEmptiesTheHistory) {
    GameWindow* w = startGame(GameMode::Training);
    game.history().append(" 01 x");
    program.showHistory();
    button(w, "CmdNew")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program.historyWindow(), nullptr);
    EXPECT_EQ(game.history().count(), 0);
    EXPECT_EQ(state.errorCounters.windowClosedFlag, 1);
}

} // namespace
} // namespace lettrix
