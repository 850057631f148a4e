/*
 * Tests the history window. It lists the history lines in a fixed-pitch font and keeps them when
 * it is hidden and shown again. It exports them to histori.txt, reports when the export fails, and
 * is deleted when a new game starts. Each test works through the fixture's program, state,
 * prompter and folder(), and finds the window's parts by their object names.
 */
#include "records/ui/FrmRec.h"

#include "ui/GameWindowFixture.h"

#include <QFile>
#include <QListWidget>

namespace lettrix {
namespace {

class FrmRecTest : public GameWindowFixture {
protected:
    // Looked up again on each call, so it follows whichever window program.historyWindow() returns
    // at that moment.
    QListWidget* list() { return part<QListWidget>(program.historyWindow(), QStringLiteral("LstR")); }
    QByteArray exported() {
        QFile file(folder() + QStringLiteral("/histori.txt"));
        // If the file cannot be opened, readAll gives an empty array, so the byte comparison fails
        // too.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

TEST_F(FrmRecTest, ShowsTheLinesAndKeepsThemWhenHiddenAndShownAgain) {
    state.history.append(" 01  Orla        LI                4     4,00   00:05");
    state.history.append(" 01  Piet : passe son tour.");
    program.showHistory();
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(list()->item(1)->text(), QStringLiteral(" 01  Piet : passe son tour."));
    EXPECT_TRUE(list()->font().fixedPitch());
    button(program.historyWindow(), "CmdFerme")->click();
    EXPECT_FALSE(program.historyWindow()->isVisible());
    state.history.append(" 02  Orla : changement de lettre.");
    program.showHistory();
    // Three lines: the two kept from before the window was closed, plus the one added while it was
    // hidden.
    EXPECT_EQ(list()->count(), 3);
}

TEST_F(FrmRecTest, ExportWritesAnEmptyLineThenEveryLineInWindows1252) {
    struct Case {
        std::vector<std::string> lines;
        QByteArray bytes;
    };
    // An empty history still writes one CRLF. Every line ends in CRLF, and é becomes the single
    // byte 0xE9.
    const Case cases[] = {
        {{}, QByteArray("\r\n")},
        {{" 01 a", " 02 é", " 03 c"}, QByteArray("\r\n 01 a\r\n 02 \xE9\r\n 03 c\r\n")},
    };
    for (const Case& c : cases) {
        state.history.restore(c.lines);
        program.showHistory();
        button(program.historyWindow(), "CmdTxt")->click();
        EXPECT_EQ(exported(), c.bytes);
        // After writing, the export asks the prompter to open the file it wrote.
        ASSERT_FALSE(prompter.openedUrls().isEmpty());
        EXPECT_TRUE(prompter.openedUrls().back().toLocalFile().endsWith(QStringLiteral("/histori.txt")));
    }
}

TEST_F(FrmRecTest, AFailedExportIsReported) {
    program.showHistory();
    // A directory with the file's name makes opening the file for writing fail.
    QDir(folder()).mkdir(QStringLiteral("histori.txt")); // a folder in the way of the file
    button(program.historyWindow(), "CmdTxt")->click();
    EXPECT_TRUE(prompter.lastMessage().text.startsWith(
        QStringLiteral("Impossible d'écrire le fichier histori.txt.")));
    EXPECT_TRUE(prompter.openedUrls().isEmpty());
}

TEST_F(FrmRecTest, ANewGameEmptiesTheHistory) {
    FrmMotrel* w = startGame(GameMode::Training);
    state.history.append(" 01 x");
    program.showHistory();
    button(w, "CmdNew")->click();
    // Runs the pending deleteLater calls, so the closed history window is really gone before its
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program.historyWindow(), nullptr);
    EXPECT_EQ(state.history.count(), 0);
    EXPECT_EQ(state.errorCounters.windowClosedFlag, 1);
}

} // namespace
} // namespace lettrix
