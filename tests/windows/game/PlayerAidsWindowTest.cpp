// The player's aids in the game window: "Annuler le coup", "Indice" and
// "Lettres non vues", by mouse and by key.

#include "engine/game/Hint.h"
#include "engine/game/Placing.h"
#include "engine/players/LexiconIndex.h"
#include "engine/players/MoveGenerator.h"
#include "windows/game/ComputerOpponent.h"
#include "windows/game/GameWindowFixture.h"
#include "windows/game/UnseenLettersWindow.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QThread>
#include <memory>
#include <string>

namespace lettrix {
namespace {

class PlayerAidsWindowTest : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        state.words = WordList::fromWords({"MER", "MERS", "ES", "RE", "SE", "ME", "EMS"});
        game.state().saveFolder = folder().toStdString();
    }

    std::optional<Placement> top() {
        const Table& table = game.table();
        return MoveGenerator(*program.index())
            .best(BoardLetters::fixedTiles(table), playableRack(table, rackOfPlayerToMove(game.state())),
                  GeneratorOptions{state.options.sevenTileBonus});
    }
    // The top laid as a drag lays it, counted, confirmed, then the draw.
    void playTop(GameWindow* w) {
        const std::optional<Placement> best = top();
        ASSERT_TRUE(best.has_value());
        program.model().change([&](Game& g) { ASSERT_TRUE(g.layPlacement(best->tiles)); });
        prompter.answerDialog(QStringLiteral("CmdValide"));
        button(w, "CmdPoint")->click();
        ASSERT_EQ(game.phase(), TurnPhase::Drawing);
        w->drawStep();
    }
    template <class Done> static bool runUntil(Done done) {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > 10000) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        return true;
    }
    static QString text(QWidget* w, const QString& label) { return part<QLabel>(w, label)->text(); }
    // The keys of the window's commands reach it once it is the active window.
    static void activate(GameWindow* w) {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
};

// One move taken back, by the button and then by Ctrl+Z: the game is the one before it.
TEST_F(PlayerAidsWindowTest, AMoveTakenBackLeavesTheGameAsItWasBeforeIt) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    QPushButton* undo = button(w, "CmdAnnulerCoup");
    EXPECT_FALSE(undo->isEnabled());
    const TileSet tilesBefore = game.table().tiles;
    const SavedGame fileBefore = program.game().savedGame();
    playTop(w);
    ASSERT_EQ(game.history().count(), 1);
    ASSERT_NE(text(w, QStringLiteral("LblTotJ1")), QStringLiteral("0"));
    const TileSet tilesAfter = game.table().tiles;
    EXPECT_TRUE(undo->isEnabled());
    {
        // The window's menu offers it too, with its key.
        std::unique_ptr<QMenu> menu(w->gameMenu());
        auto* entry = menu->findChild<QAction*>(QStringLiteral("MnuAnnulerCoup"));
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isEnabled());
        EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    }

    undo->click();
    EXPECT_EQ(game.table().tiles, tilesBefore);
    EXPECT_EQ(program.game().savedGame(), fileBefore);
    EXPECT_EQ(game.history().count(), 0);
    EXPECT_EQ(text(w, QStringLiteral("LblTotJ1")), QStringLiteral("0"));
    EXPECT_EQ(game.phase(), TurnPhase::Laying);
    EXPECT_FALSE(undo->isEnabled());
    // Played again, the same tiles come; Ctrl+Z takes it back once more.
    playTop(w);
    EXPECT_EQ(game.table().tiles, tilesAfter);
    activate(w);
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(game.table().tiles, tilesBefore);
    EXPECT_TRUE(game.state().movesTakenBack);
}

// Against the computer, its reply is taken back with the move; never while it plays.
TEST_F(PlayerAidsWindowTest, AgainstTheComputerItsReplyIsTakenBackToo) {
    state.settings.playAgainstComputer = true;
    state.settings.computerStrength = "Expert";
    program.showGameTypeWindow();
    program.gameTypeWindow()->chooseKind(GameMode::Classic);
    program.gameTypeWindow()->playAgainstComputer(true);
    random.push(0.1); // the person begins
    GameWindow* w = startGame(GameMode::Classic);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(game.state().computerPlayer, 2);
    ASSERT_FALSE(game.computerToMove());
    // The window says whom the player faces, and at which strength.
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" - Ordinateur (Expert)")))
        << w->windowTitle().toStdString();
    EXPECT_EQ(part<QLabel>(w, QStringLiteral("LblNJ22"))->toolTip(), QStringLiteral("Ordinateur (Expert)"));
    EXPECT_EQ(part<QLabel>(w, QStringLiteral("LblNJ11"))->toolTip(), QStringLiteral("Nom du joueur"));
    const TileSet tilesBefore = game.table().tiles;
    playTop(w);
    ASSERT_TRUE(game.computerToMove());
    EXPECT_FALSE(button(w, "CmdAnnulerCoup")->isEnabled());
    EXPECT_FALSE(button(w, "CmdIndice")->isEnabled());
    ASSERT_TRUE(
        runUntil([&] { return !w->computer()->busy() && !w->drawPending() && !game.computerToMove(); }));
    ASSERT_GE(game.history().count(), 2);
    ASSERT_TRUE(button(w, "CmdAnnulerCoup")->isEnabled());
    button(w, "CmdAnnulerCoup")->click();
    EXPECT_EQ(game.table().tiles, tilesBefore);
    EXPECT_EQ(game.history().count(), 0);
    EXPECT_FALSE(game.computerToMove());
}

TEST_F(PlayerAidsWindowTest, NoMoveIsTakenBackInDuplicate) {
    GameWindow* w = startGame(GameMode::Duplicate);
    ASSERT_NE(w, nullptr);
    const std::optional<Placement> best = top();
    ASSERT_TRUE(best.has_value());
    program.model().change([&](Game& g) { ASSERT_TRUE(g.layPlacement(best->tiles)); });
    prompter.answerDialog(QStringLiteral("CmdValide"));
    prompter.answerDialog(QStringLiteral("CmdJ1"));
    button(w, "CmdPoint")->click();
    w->drawStep();
    ASSERT_EQ(game.history().count(), 1);
    EXPECT_FALSE(button(w, "CmdAnnulerCoup")->isEnabled());
    activate(w);
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(game.history().count(), 1);
    // Nor a hint: the top is what a Duplicate game measures.
    EXPECT_FALSE(button(w, "CmdIndice")->isEnabled());
    std::unique_ptr<QMenu> menu(w->gameMenu());
    for (const char* name : {"MnuAnnulerCoup", "MnuIndice"}) {
        auto* entry = menu->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_FALSE(entry->isEnabled()) << name;
    }
    EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("MnuNonVues"))->isEnabled());
}

// Four clicks, four steps: the points, the length and direction, the first letter
// and square, the whole placement; the move's history line counts them.
TEST_F(PlayerAidsWindowTest, TheHintGoesStepByStepAndTheMoveLineCountsTheSteps) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    const std::optional<Placement> best = top();
    ASSERT_TRUE(best.has_value());
    QPushButton* hint = button(w, "CmdIndice");
    ASSERT_TRUE(hint->isEnabled());
    activate(w);
    for (int step = 1; step <= kHintSteps; ++step) {
        SCOPED_TRACE(step);
        if (step == 2) {
            QTest::keyClick(w, Qt::Key_I, Qt::ControlModifier);
        } else {
            hint->click();
        }
        EXPECT_EQ(text(w, QStringLiteral("Info")), QString::fromStdString(hintText(*best, step)));
    }
    EXPECT_NE(text(w, QStringLiteral("Info")).indexOf(QString::fromStdString(best->shownWord())), -1);
    playTop(w);
    ASSERT_EQ(game.history().count(), 1);
    EXPECT_TRUE(game.history().lines().back().ends_with(hintNote(kHintSteps)))
        << game.history().lines().back();
}

// The window of the unseen letters follows the game: after a move and its draw it
// counts the bag anew.
TEST_F(PlayerAidsWindowTest, TheUnseenLettersFollowTheGame) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    button(w, "CmdNonVues")->click();
    auto* unseen = w->findChild<UnseenLettersWindow*>(QStringLiteral("FrmNonVues"));
    ASSERT_NE(unseen, nullptr);
    EXPECT_TRUE(unseen->isVisible());
    const auto shows = [&](const UnseenLetters& letters) {
        for (int i = 0; i < 26; ++i) {
            const QChar letter(QLatin1Char(static_cast<char>('A' + i)));
            EXPECT_EQ(text(unseen, QStringLiteral("LblNv") + letter),
                      QString::number(letters.counts[static_cast<std::size_t>(i)]))
                << static_cast<char>('A' + i);
        }
        EXPECT_EQ(text(unseen, QStringLiteral("LblNvJoker")),
                  QStringLiteral("Joker : %1").arg(letters.blanks));
        EXPECT_NE(text(unseen, QStringLiteral("LblNvResume"))
                      .indexOf(QStringLiteral("Total : %1").arg(letters.total())),
                  -1);
    };
    const UnseenLetters first = program.game().unseen();
    EXPECT_EQ(first.total(), kTileCount - kRackSize);
    shows(first);
    playTop(w);
    const UnseenLetters second = program.game().unseen();
    EXPECT_LT(second.total(), first.total());
    shows(second);
    // Closed, Ctrl+L brings it back, the one window.
    unseen->close();
    activate(w);
    QTest::keyClick(w, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(unseen->isVisible());
    EXPECT_EQ(w->findChildren<UnseenLettersWindow*>().size(), 1);

    // It follows the display size as the game window does, and comes back to the same pixels.
    const QSize normal = unseen->size();
    const QRect cell = part<QLabel>(unseen, QStringLiteral("LblNvZ"))->geometry();
    program.setDisplayScale(200);
    EXPECT_EQ(unseen->size(), normal * 2);
    EXPECT_EQ(part<QLabel>(unseen, QStringLiteral("LblNvZ"))->geometry(),
              QRect(cell.topLeft() * 2, cell.size() * 2));
    program.setDisplayScale(100);
    EXPECT_EQ(unseen->size(), normal);
}

} // namespace
} // namespace lettrix
