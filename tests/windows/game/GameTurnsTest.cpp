/*
 * Tests the turn flow of the game window. Each test starts a game through GameWindowFixture, lays
 * tiles with mouse presses and releases, then clicks CmdPoint, CmdPasse or CmdEchange and checks
 * the labels, the history lines and the table. The fixture's prompter records every dialog,
 * message and input, and returns answers queued before the click. setOnPrompt runs code while a
 * prompt is open, which lets a test read the clock and the labels in the middle of a question.
 * everySecond is called by hand to move the game clock, so the times written to the history are
 * fixed.
 */
#include "windows/game/GameTurns.h"

#include "engine/game/Exchange.h"
#include "windows/base/Twips.h"
#include "windows/game/GameWindow.h"
#include "windows/game/GameWindowFixture.h"
#include "windows/game/TileWidget.h"
#include "windows/game/TimeLimitNotice.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace lettrix {
namespace {

// Tile numbers passed to putOnRack and used as indexes into game.table().tiles; layMer lays the
// first three, in order, as MER.
constexpr int kM = 53, kE = 17, kR = 71, kS = 77;

class GameTurnsTest : public GameWindowFixture {
protected:
    // The word list is replaced after the fixture's own setup, so only MER, MERS and ES count as
    // words; the training test relies on MER being found, so that no notice is shown.
    void SetUp() override {
        GameWindowFixture::SetUp();
        state.words = WordList::fromWords({"MER", "MERS", "ES"});
    }
    void drag(GameWindow* w, int t, int square) {
        auto* tile = part<TileWidget>(w, QStringLiteral("Jet(%1)").arg(t));
        const Place at = place::onSquare(square);
        // The release point is the square's top-left corner, converted from twips, plus 17 pixels
        // so that it falls inside the square; subtracting tile->pos() makes it relative to the
        // tile, as QTest expects.
        const QPoint over = twips::point(at.left, at.top) + QPoint(17, 17);
        // Pressed at (10, 10) and released with no mouse move in between.
        QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(tile, Qt::LeftButton, {}, over - tile->pos());
    }
    // Lays MER from square 112 with tiles put on the rack of the player to move.
    void layMer(GameWindow* w, int player = 1) {
        putOnRack(w, kM, 1, player);
        putOnRack(w, kE, 2, player);
        putOnRack(w, kR, 3, player);
        // Squares 112 to 114 follow each other in one row and cover 113, the centre square, so
        // this move passes the checks that the refusal tests fail.
        drag(w, kM, 112);
        drag(w, kE, 113);
        drag(w, kR, 114);
    }
    // The letters of the rack of the player to move, slot 1 first.
    QByteArray rackLetters(GameWindow* /*window*/) {
        // Reads the rack from the engine state, not from the widgets; the exchange tests type its
        // first letter, so the answer is always a letter the player holds.
        return QByteArray::fromStdString(rackLettersInSlotOrder(game.table(), game.state()));
    }
    QString text(GameWindow* w, const char* label) {
        return part<QLabel>(w, QString::fromLatin1(label))->text();
    }
};

TEST_F(GameTurnsTest, AValidatedTrainingMoveIsCreditedWrittenAndFollowedByADraw) {
    GameWindow* w = startGame(GameMode::Training);
    layMer(w);
    // The value grid followed the last drop.
    ASSERT_NE(game.table().squareValues[114], 0);
    // Queued before the click: the points dialog will be answered with CmdValide, which accepts
    // the move.
    prompter.answerDialog(QStringLiteral("CmdValide"));
    button(w, "CmdPoint")->click();
    ASSERT_EQ(prompter.count(PromptKind::Dialog), 1);
    EXPECT_EQ(prompter.prompts(PromptKind::Dialog)[0].text, QStringLiteral("FrmDial1"));
    EXPECT_EQ(prompter.count(PromptKind::Message), 0); // MER is a word: no notice
    // M(2) + E(1) + R(1) on the centre star: 8 points.
    EXPECT_EQ(text(w, "LblTotJ1"), "8");
    EXPECT_EQ(text(w, "LblMoyJ1"), "8,00");
    // The draw counter already shows the next draw before drawStep is called.
    EXPECT_EQ(text(w, "LblTirage"), "2");
    ASSERT_EQ(game.history().count(), 1);
    // The time column reads 00:00 because everySecond was never called in this test.
    EXPECT_EQ(game.history().lines()[0], " 01  Ilvan       MER             8     8,00   00:00");
    EXPECT_FALSE(button(w, "CmdPoint")->isEnabled());
    EXPECT_TRUE(button(w, "CmdEnreg")->isEnabled());
    // Once validated, the tiles can no longer be moved on the board.
    EXPECT_FALSE(game.table().tiles[kM].movable);
    // drawStep refills the rack; after it, all seven slots of player 1 hold a tile.
    w->drawStep();
    int onRack = 0;
    for (int k = 1; k <= kRackSize; ++k) {
        onRack += game.table().tiles.tileOnSlot(1, k) != 0;
    }
    EXPECT_EQ(onRack, 7);
}

TEST_F(GameTurnsTest, ACancelledMoveLeavesTheTilesMovableAndCountsTheSameAgain) {
    GameWindow* w = startGame(GameMode::Training);
    layMer(w);
    // CmdAnnuler cancels the move: the tiles stay movable, square 112 keeps no mark and nothing is
    // written or scored.
    prompter.answerDialog(QStringLiteral("CmdAnnuler"));
    button(w, "CmdPoint")->click();
    EXPECT_TRUE(game.table().tiles[kM].movable);
    EXPECT_EQ(game.table().squareMarks[112], 0);
    EXPECT_EQ(game.history().count(), 0);
    EXPECT_EQ(text(w, "LblTotJ1"), "0");
    // Closing the dialog by its box cancels too; the points offered are the same.
    button(w, "CmdPoint")->setEnabled(true);
    button(w, "CmdPoint")->click();
    EXPECT_EQ(prompter.count(PromptKind::Dialog), 2);
    EXPECT_EQ(text(w, "LblTotJ1"), "0");
}

TEST_F(GameTurnsTest, ARefusalShowsItsMessageAndInfo) {
    GameWindow* w = startGame(GameMode::Training);
    putOnRack(w, kM, 1);
    putOnRack(w, kE, 2);
    // Squares 20 and 21 lie away from the centre square, so the move is refused with the
    // centre-square warning.
    drag(w, kM, 20);
    drag(w, kE, 21);
    const QString infoBefore = text(w, "Info");
    // While the message is open the thinking time does not run and Info has not changed yet.
    int clockDuringMessage = -1;
    QString infoDuringMessage;
    // Runs while the warning is open: it records the clock flag, ticks one second and reads Info.
    // This shows that the tick neither moves the clock nor changes Info before the message is
    // closed.
    prompter.setOnPrompt([&](const PromptRecord&) {
        clockDuringMessage = game.turn().clockRunning;
        w->turns()->everySecond();
        infoDuringMessage = text(w, "Info");
    });
    button(w, "CmdPoint")->click();
    // Cleared so that later prompts run nothing.
    prompter.setOnPrompt({});
    EXPECT_EQ(clockDuringMessage, 0);
    EXPECT_EQ(infoDuringMessage, infoBefore);
    // The tick made during the message left the move clock at zero.
    EXPECT_EQ(game.table().moveClock, "00:00:00");
    ASSERT_EQ(prompter.count(PromptKind::Message), 1);
    EXPECT_EQ(prompter.lastMessage().icon, MessageIcon::Warning);
    EXPECT_EQ(
        text(w, "Info"),
        QStringLiteral(
            "Modifiez la disposition de votre mot pour qu'une de ses lettres soit sur la case centrale."));
    EXPECT_EQ(prompter.count(PromptKind::Dialog), 0);
    EXPECT_FALSE(button(w, "CmdPoint")->isEnabled());
    // The clock runs again once the message has been dismissed.
    EXPECT_TRUE(game.turn().clockRunning);
}

// Two pieces in one row: refused with their own message, the tiles left where they lie.
TEST_F(GameTurnsTest, AMoveInSeparatePiecesIsRefusedWithItsOwnMessage) {
    GameWindow* w = startGame(GameMode::Training);
    putOnRack(w, kM, 1);
    putOnRack(w, kE, 2);
    // Squares 113 and 115 leave 114 empty between them.
    drag(w, kM, 113);
    drag(w, kE, 115);
    // Drops the prompts recorded so far, so the counts below cover only this click.
    prompter.clearRecords();
    button(w, "CmdPoint")->click();
    ASSERT_EQ(prompter.count(PromptKind::Message), 1);
    const PromptRecord refusal = prompter.lastMessage();
    EXPECT_EQ(refusal.title, QStringLiteral("ATTENTION"));
    EXPECT_EQ(refusal.icon, MessageIcon::Critical);
    EXPECT_EQ(refusal.text,
              QString::fromUtf8("Les lettres de votre mot doivent se suivre, sans case vide entre "
                                "elles.      \r\nModifiez votre placement."));
    EXPECT_EQ(text(w, "Info"), QStringLiteral("Modifiez votre placement."));
    EXPECT_EQ(prompter.count(PromptKind::Dialog), 0);
    EXPECT_EQ(game.table().tiles[kM].place, place::onSquare(113));
    EXPECT_EQ(game.table().tiles[kE].place, place::onSquare(115));
    EXPECT_TRUE(game.table().tiles[kE].movable);
    EXPECT_EQ(game.history().count(), 0);
}

TEST_F(GameTurnsTest, DuplicateAsksWhoGetsThePoints) {
    GameWindow* w = startGame(GameMode::Duplicate);
    // Seven ticks before the move; the history line later ends with 00:07.
    for (int second = 0; second < 7; ++second) {
        w->turns()->everySecond();
    }
    layMer(w);
    // Two dialogs are answered in order: CmdValide accepts the move, then CmdJ2 answers FrmDial2,
    // so player 2 gets the points.
    prompter.answerDialog(QStringLiteral("CmdValide")).answerDialog(QStringLiteral("CmdJ2"));
    // The seconds go on ticking while the players say who gets the points.
    prompter.setOnPrompt([w](const PromptRecord&) { w->turns()->everySecond(); });
    button(w, "CmdPoint")->click();
    prompter.setOnPrompt({});
    ASSERT_EQ(prompter.count(PromptKind::Dialog), 2);
    EXPECT_EQ(prompter.prompts(PromptKind::Dialog)[1].text, QStringLiteral("FrmDial2"));
    // Player 1 stays at 0, while player 2 and the combined total both get the 8 points.
    EXPECT_EQ(text(w, "LblTotJ1"), "0");
    EXPECT_EQ(text(w, "LblTotJ2"), "8");
    EXPECT_EQ(text(w, "LblMoyJ2"), "8,00");
    EXPECT_EQ(text(w, "LblTotal"), "8");
    EXPECT_TRUE(game.history().lines()[0].starts_with(" 01  Soline      MER"));
    EXPECT_TRUE(game.history().lines()[0].ends_with("00:07")) << game.history().lines()[0]; // the move's time
    EXPECT_TRUE(text(w, "Info").startsWith(QStringLiteral("Soline a marqué 8   points.")));
}

TEST_F(GameTurnsTest, ClassicPassGivesTheTurnAfterTheQuestion) {
    random.push(0.1); // Orla begins
    GameWindow* w = startGame(GameMode::Classic);
    prompter.clearRecords();
    // The first pass question is answered Cancel, which is also its default button, so the turn
    // stays with player 1.
    prompter.answerMessage(MessageAnswer::Cancel);
    button(w, "CmdPasse")->click();
    EXPECT_EQ(game.state().currentPlayer, 1);
    EXPECT_EQ(prompter.lastMessage().defaultButton, MessageAnswer::Cancel);
    // Answered Ok, the pass goes through: player 2 moves and the history records the pass under
    // turn 01.
    prompter.answerMessage(MessageAnswer::Ok);
    button(w, "CmdPasse")->click();
    EXPECT_EQ(game.state().currentPlayer, 2);
    EXPECT_EQ(game.history().lines().back(), " 01  Orla : passe son tour.");
    EXPECT_EQ(text(w, "Info"), QStringLiteral("\nPiet joue."));
    // After the switch, only the rack boxes of the player to move are visible.
    for (int k = 1; k <= kRackSize; ++k) {
        EXPECT_TRUE(part<QLabel>(w, QStringLiteral("Boite2(%1)").arg(k))->isVisible());
        EXPECT_FALSE(part<QLabel>(w, QStringLiteral("Boite1(%1)").arg(k))->isVisible());
    }
}

TEST_F(GameTurnsTest, ATrainingExchangeAtTheFirstDrawKeepsTheDrawNumber) {
    GameWindow* w = startGame(GameMode::Training);
    putOnRack(w, kS, 1);
    // The input gets "s", the letter of tile kS, which was put in slot 1 just before.
    prompter.answerInput(QStringLiteral("s"));
    button(w, "CmdEchange")->click();
    const auto inputs = prompter.prompts(PromptKind::Input);
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].text, QStringLiteral("\r\nSélectionnez les lettres à échanger."));
    // The input box opens 300 twips right of and below the window's position.
    EXPECT_EQ(inputs[0].position, w->pos() + twips::point(300, 300));
    // Turn 00: the exchange happened before the first draw was counted.
    EXPECT_EQ(game.history().lines().back(), " 00  Changement de lettre.");
    EXPECT_EQ(game.state().inBag[kS], 1);
    // Tirage shows 1, and after drawStep the draw number is 1, not 2.
    EXPECT_EQ(text(w, "LblTirage"), "1");
    w->drawStep();
    EXPECT_EQ(game.state().drawNumber, 1);
}

// "Tirage" does not show the 0 that the draw number holds while the exchange's
// questions of draw 1 are open, even when the clock's tick redraws the scores.
TEST_F(GameTurnsTest, TheDrawShownStaysAtOneWhileTheExchangeQuestionsAreOpen) {
    random.push(0.1); // Orla begins
    GameWindow* w = startGame(GameMode::Classic);
    prompter.clearRecords();
    QStringList shown;
    // Each prompt ticks the clock and records Tirage, so the value is caught while the question is
    // open.
    prompter.setOnPrompt([&](const PromptRecord&) {
        w->turns()->everySecond();
        shown << text(w, "LblTirage");
    });
    // Yes to the exchange question, then an empty input, which cancels; both prompts must see 1.
    prompter.answerMessage(MessageAnswer::Yes).answerInput(QString()); // then the question cancelled
    button(w, "CmdEchange")->click();
    EXPECT_EQ(shown, QStringList({"1", "1"}));
    EXPECT_EQ(text(w, "LblTirage"), "1");

    shown.clear();
    // This time the first letter of the rack is typed, so the exchange goes through.
    prompter.answerMessage(MessageAnswer::Yes).answerInput(QString::fromLatin1(rackLetters(w).left(1)));
    button(w, "CmdEchange")->click();
    prompter.setOnPrompt({});
    EXPECT_EQ(shown, QStringList({"1", "1"}));
    // Orla exchanged at draw 1: Piet's move is still of the first draw.
    EXPECT_EQ(game.history().lines().back(), " 01  Orla : changement de lettre.");
    EXPECT_EQ(text(w, "LblTirage"), "1");
}

// Classic: after an exchange the next player's move clock starts from zero.
TEST_F(GameTurnsTest, AClassicExchangeStartsTheNextPlayersClockFromZero) {
    random.push(0.1); // Orla begins
    GameWindow* w = startGame(GameMode::Classic);
    // Nine ticks bring player 1's move clock to 00:09.
    for (int second = 0; second < 9; ++second) {
        w->turns()->everySecond();
    }
    ASSERT_EQ(text(w, "LblTps1"), "00:09");
    prompter.answerMessage(MessageAnswer::Yes).answerInput(QString::fromLatin1(rackLetters(w).left(1)));
    button(w, "CmdEchange")->click();
    w->drawStep();
    // After the draw and one tick LblTps1 reads 00:01, not 00:10: the count restarted from zero.
    w->turns()->everySecond();
    EXPECT_EQ(game.state().currentPlayer, 2);
    EXPECT_EQ(text(w, "LblTps1"), "00:01");
}

TEST_F(GameTurnsTest, TheTimeLimitShowsTheNoticeAndGivesTheWindowBackAfterIt) {
    // Timing on, a three-second limit and sound on: the third tick reaches the limit and plays one
    // sound.
    state.options.timingOn = 1;
    state.options.timeLimit = "00:03";
    state.options.soundOn = 1;
    GameWindow* w = startGame(GameMode::Training);
    GameTurns* turns = w->turns();
    turns->everySecond();
    // After one of the three seconds the countdown reads 002.
    EXPECT_EQ(text(w, "LblDecTps"), "002");
    turns->everySecond();
    EXPECT_EQ(turns->notice(), nullptr);
    turns->everySecond();
    // The third tick opens the notice and disables the game window.
    ASSERT_NE(turns->notice(), nullptr);
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(prompter.playedSounds().size(), 1);
    part<QPushButton>(turns->notice(), QStringLiteral("CmdFerme"))->click();
    // The test drives the rest of the sequence by hand, restartClock then afterNotice; after it
    // the window is enabled, the move clock is reset and the clock runs.
    turns->restartClock();
    turns->afterNotice();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(game.table().moveClock, "00:00:00");
    EXPECT_TRUE(game.turn().clockRunning);
}

// The notice is a window of its own: when the game window goes first (the desktop
// closing every window at logout), the notice goes with it and calls nothing back.
TEST_F(GameTurnsTest, ANoticeStillOpenGoesWithTheGameWindow) {
    state.options.timingOn = 1;
    // A one-second limit, so a single tick opens the notice.
    state.options.timeLimit = "00:01";
    GameWindow* w = startGame(GameMode::Training);
    w->turns()->everySecond();
    // QPointer becomes null when the notice is destroyed, so the check after the delete shows that
    // the notice went with the window.
    QPointer<TimeLimitNotice> notice = w->turns()->notice();
    ASSERT_NE(notice, nullptr);
    delete w;
    EXPECT_TRUE(notice.isNull());
    // Closes whatever is left, so the next test starts with no top-level window open.
    QApplication::closeAllWindows();
}

} // namespace
} // namespace lettrix
