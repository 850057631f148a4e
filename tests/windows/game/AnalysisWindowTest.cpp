// "Analyse de la partie": a short scripted game shows its moves against their tops,
// a line chosen shows its board, and a saved game opened again keeps its analysis.

#include "windows/game/AnalysisWindow.h"

#include "engine/game/Placing.h"
#include "engine/game/TurnRecord.h"
#include "engine/players/MoveGenerator.h"
#include "windows/game/GameWindowFixture.h"
#include "windows/records/SavedGames.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QThread>
#include <QTreeWidget>
#include <memory>

namespace lettrix {
namespace {

class AnalysisWindowTest : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        ASSERT_TRUE(state.words.load(std::string(LETTRIX_SOURCE_DATA_DIR) + "/Odmdic.ret").ok());
        game.state().saveFolder = folder().toStdString();
    }

    std::vector<Placement> placements() {
        const Table& table = game.table();
        return MoveGenerator(*program.index())
            .all(BoardLetters::fixedTiles(table), playableRack(table, rackOfPlayerToMove(game.state())),
                 GeneratorOptions{state.options.sevenTileBonus});
    }
    // A placement laid as a drag lays it, counted, confirmed, then the draw.
    void play(GameWindow* w, const Placement& p) {
        program.model().change([&](Game& g) { ASSERT_TRUE(g.layPlacement(p.tiles)); });
        prompter.answerDialog(QStringLiteral("CmdValide"));
        button(w, "CmdPoint")->click();
        ASSERT_EQ(game.phase(), TurnPhase::Drawing);
        w->drawStep();
    }
    AnalysisWindow* openAnalysis(GameWindow* w) {
        std::unique_ptr<QMenu> menu(w->gameMenu());
        auto* entry = menu->findChild<QAction*>(QStringLiteral("MnuAnalyse"));
        EXPECT_NE(entry, nullptr);
        if (entry == nullptr) {
            return nullptr;
        }
        EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
        entry->trigger();
        auto* window = w->findChild<AnalysisWindow*>(QStringLiteral("FrmAnalyse"));
        EXPECT_NE(window, nullptr);
        if (window != nullptr) {
            EXPECT_TRUE(settled(window));
        }
        return window;
    }
    static bool settled(AnalysisWindow* window) {
        QElapsedTimer waited;
        waited.start();
        while (!window->ready()) {
            if (waited.elapsed() > 20000) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        return true;
    }
    static QStringList line(QTreeWidget* list, int row) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c) {
            cells << list->topLevelItem(row)->text(c);
        }
        return cells;
    }
};

TEST_F(AnalysisWindowTest, AShortGameShowsEachMoveAgainstItsTopAndALineShowsItsBoard) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    // The first move is the weakest word of the rack, the second the top.
    std::vector<Placement> all = placements();
    ASSERT_GT(all.size(), 1u);
    const Placement weak = all.back();
    const Placement firstTop = all.front();
    std::string firstRack = playableRack(game.table(), 1);
    // The draw is shown in A-Z order, blanks last.
    std::sort(firstRack.begin(), firstRack.end(),
              [](char a, char b) { return (a == '?' ? 'Z' + 1 : a) < (b == '?' ? 'Z' + 1 : b); });
    play(w, weak);
    all = placements();
    ASSERT_FALSE(all.empty());
    const Placement second = all.front();
    play(w, second);
    const TileSet tilesBefore = game.table().tiles;

    AnalysisWindow* window = openAnalysis(w);
    ASSERT_NE(window, nullptr);
    auto* list = part<QTreeWidget>(window, QStringLiteral("LstAnalyse"));
    ASSERT_EQ(list->topLevelItemCount(), 3); // two moves and the totals
    const QStringList first = line(list, 0);
    EXPECT_EQ(first[0], QStringLiteral("1"));
    EXPECT_EQ(first[1], QString::fromStdString(firstRack));
    EXPECT_EQ(first[3], QString::fromStdString(weak.shownWord() + " " + weak.position()));
    EXPECT_EQ(first[4], QString::number(weak.points));
    EXPECT_EQ(first[5], QString::fromStdString(firstTop.shownWord() + " " + firstTop.position()));
    EXPECT_EQ(first[6], QString::number(firstTop.points));
    EXPECT_EQ(first[9], QString::number(firstTop.points - weak.points));
    const QStringList secondLine = line(list, 1);
    EXPECT_EQ(secondLine[4], QString::number(second.points));
    EXPECT_EQ(secondLine[9], QStringLiteral("0"));
    const QStringList total = line(list, 2);
    EXPECT_EQ(total[2], QStringLiteral("Total"));
    EXPECT_EQ(total[4], QString::number(weak.points + second.points));
    EXPECT_EQ(total[6], QString::number(firstTop.points + second.points));
    EXPECT_EQ(total[9], QString::number(firstTop.points - weak.points));
    EXPECT_TRUE(total[7].endsWith(QStringLiteral("% du top")));
    EXPECT_TRUE(total[7].contains(QLatin1Char(',')));

    // The first line chosen: its board is the empty one, its move and its top on it.
    list->setCurrentItem(list->topLevelItem(0));
    auto* board = part<AnalysisBoard>(window, QStringLiteral("PicAnalyse"));
    EXPECT_TRUE(board->board().empty());
    EXPECT_EQ(board->played(), weak.tiles);
    EXPECT_EQ(board->top(), firstTop.tiles);
    EXPECT_TRUE(
        part<QLabel>(window, QStringLiteral("LblAnalyseCoup"))->text().contains(QStringLiteral("Top : ")));
    // The second: the first move fixed on it.
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_FALSE(board->board().empty());
    EXPECT_EQ(board->played(), second.tiles);
    // Looking changed nothing of the game.
    EXPECT_EQ(game.table().tiles, tilesBefore);
    EXPECT_TRUE(part<QLabel>(window, QStringLiteral("LblAnalyseManque"))->text().isEmpty());

    // A move taken back leaves the list; the move played instead joins it.
    button(w, "CmdAnnulerCoup")->click();
    ASSERT_TRUE(settled(window));
    ASSERT_EQ(list->topLevelItemCount(), 2);
    all = placements();
    ASSERT_GT(all.size(), 1u);
    const Placement instead = all.back();
    play(w, instead);
    ASSERT_TRUE(settled(window));
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(line(list, 1)[3], QString::fromStdString(instead.shownWord() + " " + instead.position()));
    EXPECT_EQ(line(list, 1)[9], QString::number(all.front().points - instead.points));
}

TEST_F(AnalysisWindowTest, ASavedGameOpenedAgainKeepsItsMovesOrSaysWhichAreMissing) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    play(w, placements().front());
    play(w, placements().front());
    const std::vector<TurnRecord> turns = program.game().turnRecords();
    ASSERT_EQ(turns.size(), 2u);
    const QString file = QDir(folder()).filePath(QStringLiteral("Partie.par"));
    prompter.answerSaveFile(file);
    button(w, "CmdEnreg")->click();
    const QString companion = QDir(folder()).filePath(QStringLiteral("Partie.coups"));
    ASSERT_TRUE(QFile::exists(companion));

    // Opened again: the same moves.
    prompter.answerOpenFile(file);
    button(w, "CmdOuvre")->click();
    EXPECT_EQ(program.game().turnRecords(), turns);
    AnalysisWindow* window = openAnalysis(w);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(part<QTreeWidget>(window, QStringLiteral("LstAnalyse"))->topLevelItemCount(), 3);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Without its companion file: the moves are named as not analysed, no error.
    ASSERT_TRUE(QFile::remove(companion));
    prompter.answerOpenFile(file);
    button(w, "CmdOuvre")->click();
    EXPECT_TRUE(program.game().turnRecords().empty());
    // Opened by its key this time.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    window = w->findChild<AnalysisWindow*>(QStringLiteral("FrmAnalyse"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(settled(window));
    EXPECT_EQ(part<QTreeWidget>(window, QStringLiteral("LstAnalyse"))->topLevelItemCount(), 1);
    const QString missing = part<QLabel>(window, QStringLiteral("LblAnalyseManque"))->text();
    EXPECT_TRUE(missing.startsWith(QStringLiteral("Tirages 1 et 2 : coups non analysés")))
        << missing.toStdString();
    EXPECT_TRUE(missing.contains(QStringLiteral("Partie.coups")));

    // Saved again (as the program saves a game on leaving), then deleted: its turns go with it.
    prompter.answerSaveFile(file);
    ASSERT_TRUE(saveGame(program, *w));
    ASSERT_TRUE(QFile::exists(companion));
    prompter.answerOpenFile(file);
    prompter.answerMessage(MessageAnswer::Yes);
    button(w, "CmdSupp")->click();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(companion));
}

} // namespace
} // namespace lettrix
