/*
 * Tests the manual draw window that the draw step opens once the game-type window's Chk1 box has
 * set the manual draw option. Each test starts a game through the game-type window, runs the
 * set-up step and then the draw step, shows the manual draw window with showStep, and chooses
 * tiles by typing into T1 or clicking letter buttons. The checks cover the letter counters, the
 * rack slots and the bag flags, and they confirm that the game window stays disabled while the
 * manual window is open. After a close, the clock waits for restartClock. TearDown deletes any
 * manual window a test leaves open, so no window carries over into the next test.
 */
#include "windows/game/ManualDrawWindow.h"

#include "windows/base/Twips.h"
#include "windows/game/GameTurns.h"
#include "windows/game/GameWindowFixture.h"
#include "windows/game/TileWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace lettrix {
namespace {

// These are the tile numbers that the expectations use for the first tile of each letter; a second
// or third tile of the same letter is expected as kE + 1 or kE + 2.
constexpr int kA = 1, kE = 17, kK = 47, kM = 53, kR = 71, kS = 77;

// Games started with "Tirage manuel des jetons" checked in the game-type window.
class FrmManuTest : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        // MER must be in the list for the move that playMer validates to be accepted and scored.
        state.words = WordList::fromWords({"MER", "MERS", "ES"});
    }
    void TearDown() override {
        // Some tests end with the window still open, for example the one that only clicks letter
        // buttons, so it has to be removed here before the base fixture tears down.
        if (ManualDrawWindow* manual = ManualDrawWindow::openWindow()) {
            delete manual;
        }
        GameWindowFixture::TearDown();
    }

    GameWindow* startManualGame(GameMode mode) {
        program.showGameTypeWindow();
        GameTypeWindow* gameType = program.gameTypeWindow();
        EXPECT_NE(gameType, nullptr);
        // The click on Chk1 is what turns on manual draw, as the next check confirms; without it
        // the draw step would fill the racks by itself.
        part<QCheckBox>(gameType, QStringLiteral("Chk1"))->click();
        EXPECT_EQ(state.options.manualDraw, 1);
        gameType->chooseKind(mode);
        gameType->play(mode);
        // Flushes widgets scheduled with deleteLater, so the game-type window is gone before
        // gameWindow() is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GameWindow* window = program.gameWindow();
        EXPECT_NE(window, nullptr);
        window->setUpStep();
        // The draw step only creates the manual window, hidden; shownManualDraw then shows it.
        window->drawStep();
        return window;
    }

    // The manual draw window the draw step opened, once its TimDeb has shown it.
    ManualDrawWindow* shownManualDraw() {
        ManualDrawWindow* manual = ManualDrawWindow::openWindow();
        EXPECT_NE(manual, nullptr);
        if (manual) {
            EXPECT_FALSE(manual->isVisible());
            // Calls showStep directly to show the window, with no wait for TimDeb.
            manual->showStep();
            EXPECT_TRUE(manual->isVisible());
        }
        return manual;
    }

    // Types the letters into T1 and validates with Enter.
    void choose(ManualDrawWindow* manual, const QString& letters) {
        QLineEdit* entry = part<QLineEdit>(manual, QStringLiteral("T1"));
        QTest::keyClicks(entry, letters);
        // Return validates only while CmdOK is enabled, so a refused entry fails here and prints
        // the text actually typed.
        ASSERT_TRUE(button(manual, "CmdOK")->isEnabled()) << entry->text().toStdString();
        QTest::keyClick(entry, Qt::Key_Return);
        // The window closes by deleteLater, so deferred deletes must run before openWindow() can
        // report null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ManualDrawWindow::openWindow(), nullptr);
    }

    QString text(QWidget* window, const QString& label) { return part<QLabel>(window, label)->text(); }

    // The window argument is unused; the slot is read straight from the table, and 0 means the
    // slot is empty.
    int onSlot(GameWindow* /*window*/, int player, int slot) {
        return game.table().tiles.tileOnSlot(player, slot);
    }

    void drag(GameWindow* w, int t, int square) {
        auto* tile = part<TileWidget>(w, QStringLiteral("Jet(%1)").arg(t));
        const Place at = place::onSquare(square);
        // The drop point is the square's top-left corner in pixels plus a 17-pixel offset, so it
        // lands inside the square. The release position is given relative to the tile, hence the
        // subtraction of tile->pos().
        const QPoint over = twips::point(at.left, at.top) + QPoint(17, 17);
        QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(tile, Qt::LeftButton, {}, over - tile->pos());
    }

    // Lays MER across the centre and validates it; Duplicate credits player 1.
    void playMer(GameWindow* w, int merFirst = 112) {
        drag(w, kM, merFirst);
        drag(w, kE, merFirst + 1);
        drag(w, kR, merFirst + 2);
        // Both answers are queued before the click because the count asks for them during it:
        // CmdValide confirms the word, and in Duplicate CmdJ1 credits player 1.
        prompter.answerDialog(QStringLiteral("CmdValide"));
        if (game.state().gameMode == GameMode::Duplicate) {
            prompter.answerDialog(QStringLiteral("CmdJ1"));
        }
        button(w, "CmdPoint")->click();
    }

    // What closing the window leaves: the game window usable, the clock restarting.
    void expectClosed(GameWindow* w) {
        EXPECT_TRUE(w->isEnabled());
        EXPECT_FALSE(game.state().manualDrawOpen);
        // Closing only marks the restart as pending; the clock stays stopped until restartClock
        // runs, which the next two lines check.
        EXPECT_TRUE(w->turns()->clockRestartPending());
        EXPECT_FALSE(game.turn().clockRunning);
        w->turns()->restartClock();
        EXPECT_TRUE(game.turn().clockRunning);
    }
};

TEST_F(FrmManuTest, TrainingGameStartsWithTheChosenRackAndDrawsAgainAfterAMove) {
    GameWindow* w = startManualGame(GameMode::Training);
    ASSERT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(game.state().manualDrawOpen);
    EXPECT_FALSE(button(w, "CmdEchange")->isEnabled());
    EXPECT_FALSE(button(w, "CmdPasse")->isEnabled());
    ManualDrawWindow* manual = shownManualDraw();
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->isEnabled());
    EXPECT_EQ(manual->windowTitle(), QStringLiteral("         Tirage manuel des jetons"));
    // The first opening sits at a fixed twips offset from the game window; later openings reuse
    // the last closed position, as checked further down.
    EXPECT_EQ(manual->pos(), w->pos() + twips::point(8060, 3000));
    EXPECT_EQ(text(manual, "LblTotal"), QStringLiteral("102 lettre(s) en reste."));
    EXPECT_EQ(text(manual, "LblE"), QStringLiteral("15"));
    EXPECT_EQ(text(manual, "LblJok"), QStringLiteral("2"));
    EXPECT_FALSE(button(manual, "CmdOK")->isEnabled());

    // Typed in lower case, shown in upper case; typing stops at seven.
    QLineEdit* entry = part<QLineEdit>(manual, QStringLiteral("T1"));
    QTest::keyClicks(entry, QStringLiteral("mersaek"));
    EXPECT_EQ(entry->text(), QStringLiteral("MERSAEK"));
    EXPECT_EQ(text(manual, "LblTotal"), QStringLiteral("7 / 7"));
    EXPECT_TRUE(part<QLabel>(manual, QStringLiteral("LblTotal"))->font().bold());
    // An eighth letter is dropped without a message, and the counters stay as they were.
    QTest::keyClicks(entry, QStringLiteral("z"));
    EXPECT_EQ(entry->text(), QStringLiteral("MERSAEK"));
    EXPECT_EQ(text(manual, "LblZ"), QStringLiteral("1"));
    // This counter goes from 15 to 13 because two E tiles were chosen.
    EXPECT_EQ(text(manual, "LblE"), QStringLiteral("13"));
    EXPECT_FALSE(button(manual, "CmdLet(11)")->isEnabled()); // the only K is chosen
    ASSERT_TRUE(button(manual, "CmdOK")->isEnabled());
    const QPoint lastPlace = manual->pos() + QPoint(40, -25);
    manual->move(lastPlace);
    button(manual, "CmdOK")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ManualDrawWindow::openWindow(), nullptr);

    // Slots fill in typing order, and the second E typed takes the next E tile, kE + 1.
    const int rack[] = {kM, kE, kR, kS, kA, kE + 1, kK};
    for (int slot = 1; slot <= kRackSize; ++slot) {
        const int t = onSlot(w, 1, slot);
        EXPECT_EQ(t, rack[slot - 1]) << slot;
        EXPECT_EQ(game.state().inBag[t], 0);
        EXPECT_TRUE(part<TileWidget>(w, QStringLiteral("Jet(%1)").arg(t))->isVisible());
    }
    expectClosed(w);

    // The game goes on: a move, then the next draw step opens the window for the three tiles used.
    playMer(w);
    EXPECT_EQ(text(w, "LblTotJ1"), QStringLiteral("8"));
    w->drawStep();
    manual = shownManualDraw();
    ASSERT_NE(manual, nullptr);
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(manual->pos(), lastPlace); // where it was last closed
    // 102 − 7 tiles drawn for the first rack gives 95. The tiles laid in MER are no longer in the
    // bag either.
    EXPECT_EQ(text(manual, "LblTotal"), QStringLiteral("95 lettre(s) en reste."));
    EXPECT_EQ(text(manual, "LblK"), QStringLiteral("0"));
    // The K counter at zero is greyed, and its button stays disabled while the only K sits on the
    // rack.
    EXPECT_EQ(part<QLabel>(manual, QStringLiteral("LblK"))->palette().color(QPalette::Window),
              QColor(0xE0, 0xE0, 0xE0));
    EXPECT_FALSE(button(manual, "CmdLet(11)")->isEnabled());
    // Letter buttons append, then Backspace gives a letter back to its counter.
    button(manual, "CmdLet(27)")->click();
    // CmdLet(27) appends a "?", so the blank counter drops from 2 to 1, and Backspace gives it
    // back.
    EXPECT_EQ(text(manual, "LblJok"), QStringLiteral("1"));
    QTest::keyClick(part<QLineEdit>(manual, QStringLiteral("T1")), Qt::Key_Backspace);
    EXPECT_EQ(text(manual, "LblJok"), QStringLiteral("2"));
    choose(manual, QStringLiteral("oe?"));
    // Only slots 1 to 3, emptied by MER, are refilled, in typing order; slot 4 keeps its S.
    EXPECT_EQ(onSlot(w, 1, 1), 62); // the first O
    EXPECT_EQ(onSlot(w, 1, 2), kE + 2);
    EXPECT_EQ(onSlot(w, 1, 3), kFirstBlank);
    EXPECT_EQ(onSlot(w, 1, 4), kS);
    expectClosed(w);
}

TEST_F(FrmManuTest, RefusalsOfTheEntryGoThroughMessageBoxes) {
    GameWindow* w = startManualGame(GameMode::Training);
    ManualDrawWindow* manual = shownManualDraw();
    ASSERT_NE(manual, nullptr);
    QLineEdit* entry = part<QLineEdit>(manual, QStringLiteral("T1"));
    // '7' is refused with a critical message parented to the manual window, and the K typed before
    // it stays.
    QTest::keyClicks(entry, QStringLiteral("k7"));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.lastMessage().message(),
              (Message{"Le caractère '' 7 '' n'est pas valide.            ", "ATTENTION",
                       MessageIcon::Critical, MessageButtons::Ok}));
    EXPECT_EQ(prompter.lastMessage().parent, manual);
    EXPECT_EQ(entry->text(), QStringLiteral("K"));
    // A second K is refused because the only K is already chosen: a warning is shown, the counter
    // stays at 0 and the total at 1 / 7.
    QTest::keyClicks(entry, QStringLiteral("k"));
    ASSERT_EQ(prompter.messages().size(), 2u);
    EXPECT_EQ(prompter.lastMessage().text,
              QStringLiteral("Vous avez  sélectionné  plus  de jetons            \r\n"
                             "                         '' K ''\r\n"
                             " qu'il n'y en a de disponibles dans le sac."));
    EXPECT_EQ(prompter.lastMessage().icon, MessageIcon::Warning);
    EXPECT_EQ(entry->text(), QStringLiteral("K"));
    EXPECT_EQ(text(manual, "LblK"), QStringLiteral("0"));
    EXPECT_EQ(text(manual, "LblTotal"), QStringLiteral("1 / 7"));
    // Escape and the desktop's close leave it open; Foc closes it without any tile.
    QTest::keyClick(entry, Qt::Key_Escape);
    manual->close();
    EXPECT_EQ(ManualDrawWindow::openWindow(), manual);
    button(manual, "Foc")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ManualDrawWindow::openWindow(), nullptr);
    EXPECT_EQ(onSlot(w, 1, 1), 0);
    EXPECT_EQ(game.state().inBag[kK], 1);
    expectClosed(w);
}

// The last "?" clicked disables its button while it holds the focus: the letters chosen
// stay in T1, the cursor after them, nothing selected, and the next key adds to them.
TEST_F(FrmManuTest, AButtonThatRunsOutLeavesTheEntryReadyForTheNextLetter) {
    startManualGame(GameMode::Training);
    ManualDrawWindow* manual = shownManualDraw();
    ASSERT_NE(manual, nullptr);
    // The window must be active for the focus checks below to mean anything.
    manual->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(manual));
    QLineEdit* entry = part<QLineEdit>(manual, QStringLiteral("T1"));
    struct Click {
        const char* button;
        const char* entry;
        bool stillEnabled;
    };
    const Click clicks[] = {
        {"CmdLet(11)", "K", false}, {"CmdLet(27)", "K?", true}, {"CmdLet(27)", "K??", false}};
    for (const Click& click : clicks) {
        QPushButton* letter = button(manual, click.button);
        QTest::mouseClick(letter, Qt::LeftButton);
        EXPECT_EQ(entry->text(), QString::fromLatin1(click.entry));
        EXPECT_EQ(letter->isEnabled(), click.stillEnabled) << click.button;
        EXPECT_TRUE(entry->hasFocus()) << click.button;
        EXPECT_FALSE(entry->hasSelectedText()) << click.button;
        EXPECT_EQ(entry->cursorPosition(), entry->text().size()) << click.button;
    }
    // The focus widget is expected to be T1 here, so the E typed goes there.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("e"));
    EXPECT_EQ(entry->text(), QStringLiteral("K??E"));
    EXPECT_EQ(text(manual, "LblTotal"), QStringLiteral("4 / 7"));
}

TEST_F(FrmManuTest, ClassicFillsEachRackOutOfTheOtherPlayersSight) {
    // This random value makes player 1 move first.
    random.push(0.1); // Orla, player 1, begins
    GameWindow* w = startManualGame(GameMode::Classic);
    ManualDrawWindow* manual = shownManualDraw();
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(game.state().manualDrawPlayer, 1);
    EXPECT_TRUE(game.table().rack1Shown);
    EXPECT_FALSE(game.table().rack2Shown);
    choose(manual, QStringLiteral("merabcd"));
    for (int slot = 1; slot <= kRackSize; ++slot) {
        EXPECT_NE(onSlot(w, 1, slot), 0);
        // Only the rack of the player being drawn for gets tiles; player 2's slots stay empty.
        EXPECT_EQ(onSlot(w, 2, slot), 0);
    }
    expectClosed(w);

    // After Orla's move the draw step fills Piet's rack, and only his rack is on view.
    playMer(w);
    EXPECT_EQ(game.state().currentPlayer, 2);
    w->drawStep();
    manual = shownManualDraw();
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(game.state().manualDrawPlayer, 2);
    EXPECT_EQ(text(manual, "LblTotal"), QStringLiteral("95 lettre(s) en reste."));
    EXPECT_FALSE(game.table().rack1Shown);
    EXPECT_TRUE(game.table().rack2Shown);
    // Slots 4 to 7 still hold player 1's unplayed tiles, hidden while player 2 chooses.
    for (int slot = 4; slot <= kRackSize; ++slot) {
        const int t = onSlot(w, 1, slot);
        ASSERT_NE(t, 0);
        EXPECT_FALSE(part<TileWidget>(w, QStringLiteral("Jet(%1)").arg(t))->isVisible());
    }
    EXPECT_FALSE(part<QLabel>(w, QStringLiteral("Boite1(1)"))->isVisible());
    EXPECT_TRUE(part<QLabel>(w, QStringLiteral("Boite2(1)"))->isVisible());
    choose(manual, QStringLiteral("sessile"));
    EXPECT_EQ(onSlot(w, 2, 1), kS);
    // The first E tile is already on player 1's rack, so player 2's E is kE + 1.
    EXPECT_EQ(onSlot(w, 2, 2), kE + 1);
    EXPECT_TRUE(part<TileWidget>(w, QStringLiteral("Jet(%1)").arg(kS))->isVisible());
    expectClosed(w);
}

TEST_F(FrmManuTest, DuplicatePutsTheRackBackInTheBagAfterACreditedMove) {
    GameWindow* w = startManualGame(GameMode::Duplicate);
    ManualDrawWindow* manual = shownManualDraw();
    ASSERT_NE(manual, nullptr);
    choose(manual, QStringLiteral("merak?s"));
    expectClosed(w);
    playMer(w);
    EXPECT_EQ(text(w, "LblTotJ1"), QStringLiteral("8"));
    // The four tiles left on the rack are back on the bag line, in the bag again.
    for (const int t : {kA, kK, kFirstBlank, kS}) {
        EXPECT_EQ(game.table().tiles[t].place.left, place::kBagLine) << t;
        EXPECT_EQ(game.state().inBag[t], 1) << t;
    }
    EXPECT_EQ(state.options.manualDraw, 1);
    w->drawStep();
    manual = shownManualDraw();
    ASSERT_NE(manual, nullptr);
    // Seven tiles to choose afresh among the 99 left; the letters put back count again
    // (the blank on the bag line is not in the bag area, so it is not offered).
    EXPECT_EQ(game.state().manualDrawCount, 7);
    EXPECT_EQ(text(manual, "LblK"), QStringLiteral("1"));
    EXPECT_EQ(text(manual, "LblA"), QStringLiteral("9"));
    EXPECT_EQ(text(manual, "LblJok"), QStringLiteral("1"));
    // 95 after the move, plus A, K and S back, gives 98; the blank on the bag line is not counted.
    EXPECT_EQ(text(manual, "LblTotal"), QStringLiteral("98 lettre(s) en reste."));
    choose(manual, QStringLiteral("kaseeeu"));
    // The K chosen is the same tile that was put back on the bag line.
    EXPECT_EQ(onSlot(w, 1, 1), kK); // taken back from the bag line
    EXPECT_EQ(onSlot(w, 1, 2), kA);
    EXPECT_EQ(onSlot(w, 1, 3), kS);
    EXPECT_EQ(game.state().inBag[kK], 0);
    expectClosed(w);
}

} // namespace
} // namespace lettrix
