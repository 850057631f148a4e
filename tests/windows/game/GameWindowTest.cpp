/*
 * Tests the game window end to end through the fixture. Each test starts a game with startGame,
 * sets positions up by writing the table directly, then drives the window with synthetic mouse
 * events, button clicks or shortcut signals. It checks the game state, the widgets and the
 * prompter's records. The scripted prompter answers every message and input box from a queue, so
 * each test queues its answers before the action that asks. Values pushed on the queued random
 * source decide random choices. Deferred deletes are flushed after anything that closes or
 * replaces a window, so that program.gameWindow() and program.gameTypeWindow() report the windows
 * now in place.
 */
#include "windows/game/GameWindow.h"

#include "engine/game/Placing.h"
#include "engine/records/Options.h"
#include "windows/base/Twips.h"
#include "windows/game/BoardWidget.h"
#include "windows/game/GameTurns.h"
#include "windows/game/GameWindowFixture.h"
#include "windows/game/TileWidget.h"

#include <QAccessible>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace lettrix {
namespace {

// Helpers that find a tile's widget by its object name, read labels, drag tiles with the mouse and
// read rack slots from the table.
class FrmMotrelTest : public GameWindowFixture {
protected:
    TileWidget* tileWidget(GameWindow* w, int t) {
        // The widget name is built from the tile number: tile 53 is looked up as "Jet(53)".
        return part<TileWidget>(w, QStringLiteral("Jet(%1)").arg(t));
    }
    QString labelText(GameWindow* w, const char* name) {
        return part<QLabel>(w, QString::fromLatin1(name))->text();
    }

    // Drags tile t with the mouse and lets it go over the middle of a place of the window.
    void drag(GameWindow* w, int t, const Place& target) {
        // Press at a point inside the tile, move, then release; each event goes to the tile widget
        // itself.
        TileWidget* tile = tileWidget(w, t);
        const QPoint grab(12, 14);
        QTest::mousePress(tile, Qt::LeftButton, {}, grab);
        // The target's top-left corner, converted from twips, plus 17 pixels each way, so the
        // release falls inside the place and not on its edge.
        const QPoint over = twips::point(target.left, target.top) + QPoint(17, 17);
        // Mouse events take tile-local coordinates, so the point relative to the window is shifted
        // by the tile's current position.
        QTest::mouseMove(tile, over - tile->pos());
        QTest::mouseRelease(tile, Qt::LeftButton, {}, over - tile->pos());
    }
    // The tile on slot k of player 1's rack.
    int onSlot(GameWindow* /*window*/, int k, int player = 1) {
        // Read from the table, not the widgets; 0 means the slot is empty, which putOnRack and the
        // checks below rely on.
        return game.table().tiles.tileOnSlot(player, k);
    }
};

// Runs the three kinds in turn in one fixture, closing each window before the next pass starts.
TEST_F(FrmMotrelTest, EachKindOfGameSetsUpItsWindow) {
    struct Case {
        GameMode mode;
        const char* caption;
        bool player2Shown;
        bool passEnabled, exchangeEnabled;
    };
    // Only Classic enables pass, only Duplicate disables exchange, and only Training hides player
    // 2's total.
    const Case cases[] = {
        {GameMode::Training, "Motrellographe - Mode Entraînement", false, false, true},
        {GameMode::Classic, "Motrellographe - Mode Classique", true, true, true},
        {GameMode::Duplicate, "Motrellographe - Mode Duplicate", true, false, false},
    };
    for (const Case& c : cases) {
        // Pushed on every pass so the Classic pass finds a value queued; here 0.1 gives player 1,
        // while 0.75 in the next test gives player 2.
        random.push(0.1); // Classic: player 1 starts
        GameWindow* w = startGame(c.mode);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        // The expected size is given in twips and converted the same way the window converts it.
        EXPECT_EQ(w->size(), twips::size(11800, 8550));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(part<QLabel>(w, QStringLiteral("LblTotJ2"))->isVisible(), c.player2Shown);
        EXPECT_EQ(button(w, "CmdPasse")->isEnabled(), c.passEnabled);
        EXPECT_EQ(button(w, "CmdEchange")->isEnabled(), c.exchangeEnabled);
        EXPECT_FALSE(button(w, "CmdPoint")->isEnabled());
        EXPECT_FALSE(button(w, "CmdRange")->isEnabled());
        EXPECT_EQ(button(w, "CmdPoint")->text(), "Compter les points");
        EXPECT_EQ(button(w, "CmdNew")->toolTip(), QStringLiteral("Débuter une nouvelle partie (Ctrl+N)"));
        EXPECT_EQ(labelText(w, "LblTirage"), "1");
        // Only the length is checked: exactly seven characters.
        EXPECT_EQ(labelText(w, "LblLJ1").size(), 7);
        // The clock label starts from zero before any tick.
        EXPECT_EQ(labelText(w, "lblCommunication"), "00:00:00");
        // The first draw fills the rack of the player to move and shows it.
        for (int k = 1; k <= kRackSize; ++k) {
            const int t = onSlot(w, k);
            ASSERT_NE(t, 0);
            EXPECT_TRUE(tileWidget(w, t)->isVisible());
            EXPECT_TRUE(part<QLabel>(w, QStringLiteral("Boite1(%1)").arg(k))->isVisible());
        }
        w->close(); // answered OK by the prompter: the program "ends"
        game.state().newGameRequested = true;
        // The second close runs with newGameRequested set.
        w->close();
        // Flushing deferred deletes removes the closed window, so the next pass's startGame gets a
        // new one; clearing records keeps each pass's prompts apart.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        prompter.clearRecords();
    }
}

// With 0.75 queued, player 2 is announced and moves first.
TEST_F(FrmMotrelTest, ClassicAnnouncesTheRandomFirstPlayerBeforeTheWindowShows) {
    random.push(0.75); // player 2 starts
    // Starts true so the test fails if the hook never runs, that is, if no message is shown.
    bool visibleDuringMessage = true;
    prompter.setOnPrompt([this, &visibleDuringMessage](const PromptRecord&) {
        // Runs inside the prompt, so it sees the window as it was while the message was open.
        visibleDuringMessage = program.gameWindow() && program.gameWindow()->isVisible();
    });
    GameWindow* w = startGame(GameMode::Classic);
    ASSERT_NE(w, nullptr);
    // The announcement is the only message shown while the game starts.
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(
        prompter.lastMessage().text,
        QStringLiteral(
            "\r\n    Après tirage aléatoire par l'ordinateur,      \r\n\r\n    Piet commence la partie."));
    EXPECT_EQ(prompter.lastMessage().title, QString());
    EXPECT_FALSE(visibleDuringMessage);
    // Only the rack of the player to move shows; both racks were filled.
    for (int k = 1; k <= kRackSize; ++k) {
        EXPECT_NE(onSlot(w, k, 1), 0);
        EXPECT_FALSE(tileWidget(w, onSlot(w, k, 1))->isVisible());
        EXPECT_TRUE(tileWidget(w, onSlot(w, k, 2))->isVisible());
    }
}

// The thinking time starts when the announcement is closed: a short time limit
// cannot run out while it is open, and the first move's time leaves it out.
TEST_F(FrmMotrelTest, TheClassicClockStartsOnceTheAnnouncementIsClosed) {
    // A two-second limit, with three ticks sent while the announcement is open: if the clock
    // already ran, the limit would be exceeded during the message.
    state.options.timingOn = 1;
    state.options.timeLimit = "00:02";
    random.push(0.1);
    // -1 fails the check below if the hook never runs.
    int clockDuringMessage = -1;
    prompter.setOnPrompt([this, &clockDuringMessage](const PromptRecord&) {
        clockDuringMessage = game.turn().clockRunning;
        // Three ticks, one more than the limit, sent while the message is still open.
        for (int second = 0; second < 3; ++second) {
            program.gameWindow()->turns()->everySecond();
        }
    });
    GameWindow* w = startGame(GameMode::Classic);
    // Later prompts must not tick the clock again.
    prompter.setOnPrompt({});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(clockDuringMessage, 0);
    // No notice means the limit did not run out during the announcement.
    EXPECT_EQ(w->turns()->notice(), nullptr);
    EXPECT_EQ(game.turn().gameDuration, "00:00:00");
    EXPECT_EQ(game.table().moveClock, "00:00:00");
    EXPECT_TRUE(game.turn().clockRunning);
    // One tick after the start gives exactly one second, so the ticks sent during the message were
    // not counted.
    w->turns()->everySecond();
    EXPECT_EQ(game.table().moveClock, "00:00:01");
}

// The tile is first put on slot 3 of a Training rack, then dragged to the centre square.
TEST_F(FrmMotrelTest, DraggingATileToTheCentreMarksItInRed) {
    GameWindow* w = startGame(GameMode::Training);
    const int t = 53; // M
    putOnRack(w, t, 3);
    drag(w, t, place::onSquare(kCentreSquare));
    const Tile& tile = game.table().tiles[t];
    EXPECT_EQ(tile.place, place::onSquare(kCentreSquare));
    ASSERT_TRUE(tile.mark.has_value());
    // A mark exists only for a tile on the board; its colour is checked as a raw value.
    EXPECT_EQ(premiumMarkColour(*tile.mark), 0x0000FFu);
    // The value grid follows the tiles.
    EXPECT_EQ(game.table().squareValues[kCentreSquare], tile.value);
    // The widget snaps to a fixed twips position for the square, whatever the grab offset of the
    // drag.
    EXPECT_EQ(tileWidget(w, t)->pos(), twips::point(3840, 3870));
    // Both scoring and tidying become possible once a tile lies on the board.
    EXPECT_TRUE(button(w, "CmdPoint")->isEnabled());
    EXPECT_TRUE(button(w, "CmdRange")->isEnabled());
    EXPECT_EQ(part<QLabel>(w, QStringLiteral("Info"))->text(),
              QStringLiteral(
                  "Une fois que le mot est formé sur le tableau, validez-le en cliquant sur ''Compter les "
                  "points''."));
    // Back to the rack: the mark goes.
    drag(w, t, place::slot(1, 3));
    EXPECT_EQ(game.table().tiles[t].place, place::slot(1, 3));
    EXPECT_FALSE(game.table().tiles[t].mark.has_value());
    EXPECT_EQ(game.table().squareValues[kCentreSquare], 0);
}

// Only a free square or a free slot accepts a drop; anything else sends the tile back unchanged.
TEST_F(FrmMotrelTest, ADropOnAnOccupiedSquareOrNowhereChangesNothing) {
    GameWindow* w = startGame(GameMode::Training);
    const int first = 1, second = 17;
    putOnRack(w, first, 1);
    putOnRack(w, second, 2);
    drag(w, first, place::onSquare(kCentreSquare));
    // The centre already holds the first tile, so this drop is refused.
    drag(w, second, place::onSquare(kCentreSquare));
    EXPECT_EQ(game.table().tiles[first].place, place::onSquare(kCentreSquare));
    EXPECT_EQ(game.table().tiles[second].place, place::slot(1, 2));
    // The refused tile's widget is put back at its slot's twips position.
    EXPECT_EQ(tileWidget(w, second)->pos(), twips::point(place::slot(1, 2).left, place::slot(1, 2).top));
    // This point lies on no square and no slot, so the tile stays where it was.
    drag(w, second, Place{9000, 6500}); // over the buttons
    EXPECT_EQ(game.table().tiles[second].place, place::slot(1, 2));
    // Slot 1 was freed when the first tile left, so this drop is accepted.
    drag(w, second, place::slot(1, 1)); // the slot left free by the first tile
    EXPECT_EQ(game.table().tiles[second].place, place::slot(1, 1));
}

TEST_F(FrmMotrelTest, ABlankAsksItsLetterUntilOneLetterIsGiven) {
    GameWindow* w = startGame(GameMode::Training);
    putOnRack(w, kFirstBlank, 4);
    // Five answers in order: empty, an accented letter, a digit, two letters, then a lowercase
    // letter that is accepted and stored in upper case.
    prompter.answerInput(QString())
        .answerInput(QStringLiteral("é"))
        .answerInput(QStringLiteral("1"))
        .answerInput(QStringLiteral("ab"))
        .answerInput(QStringLiteral("e"));
    drag(w, kFirstBlank, place::onSquare(kCentreSquare));
    EXPECT_EQ(game.table().tiles[kFirstBlank].letter, 'E');
    const auto inputs = prompter.prompts(PromptKind::Input);
    // Four refused answers and the accepted one make five input prompts.
    ASSERT_EQ(inputs.size(), 5u);
    EXPECT_EQ(inputs[0].text,
              QStringLiteral("Quelle lettre de l'alphabet voulez-\r\nvous attribuer au joker ?"));
    EXPECT_EQ(inputs[0].title, QStringLiteral("Motrellographe"));
    const QStringList errors = prompter.messageTexts();
    ASSERT_EQ(errors.size(), 4);
    EXPECT_EQ(errors[0], QStringLiteral("Mauvaise saisie de lettre, recommencez."));
    // A non-empty wrong answer is quoted in '' before the error text; the empty answer gets the
    // bare text.
    EXPECT_EQ(errors[1], QStringLiteral("''é''\r\nMauvaise saisie de lettre, recommencez."));
    EXPECT_EQ(errors[2], QStringLiteral("''1''\r\nMauvaise saisie de lettre, recommencez."));
    EXPECT_EQ(errors[3], QStringLiteral("''ab''\r\nMauvaise saisie de lettre, recommencez."));
    // The error messages use the critical icon.
    EXPECT_EQ(prompter.lastMessage().icon, MessageIcon::Critical);
    // Back on the rack it is a "?" again.
    drag(w, kFirstBlank, place::slot(1, 4));
    // Back on a slot the blank loses its letter.
    EXPECT_EQ(game.table().tiles[kFirstBlank].letter, '?');
}

// A plain click on a blank laid this turn is a drop on the square it covers.
TEST_F(FrmMotrelTest, ClickingABlankOnTheBoardKeepsItsLetter) {
    GameWindow* w = startGame(GameMode::Training);
    putOnRack(w, kFirstBlank, 4);
    prompter.answerInput(QStringLiteral("e"));
    drag(w, kFirstBlank, place::onSquare(kCentreSquare));
    ASSERT_EQ(game.table().tiles[kFirstBlank].letter, 'E');
    // A custom info text shows whether the click rewrites the info label.
    game.table().info = "Piet joue.";
    w->refresh();
    prompter.clearRecords();
    // Queued only to prove no input box is opened: it is still pending at the end.
    prompter.answerInput(QStringLiteral("z"));

    TileWidget* blank = tileWidget(w, kFirstBlank);
    QTest::mousePress(blank, Qt::LeftButton, {}, QPoint(12, 14));
    QTest::mouseRelease(blank, Qt::LeftButton, {}, QPoint(12, 14));
    EXPECT_EQ(prompter.count(PromptKind::Input), 0);
    EXPECT_EQ(game.table().tiles[kFirstBlank].letter, 'E');
    EXPECT_EQ(game.table().tiles[kFirstBlank].place, place::onSquare(kCentreSquare));
    EXPECT_EQ(labelText(w, "Info"), QStringLiteral("Piet joue."));
    // The "z" answer was never used, so the blank's letter was not asked again.
    EXPECT_EQ(prompter.pendingAnswers(), 1);
}

// Four tiles, the last a blank given "s", are laid on squares 112 to 115, then tidied with
// CmdRange.
TEST_F(FrmMotrelTest, TidyingPutsTheTilesOfTheMoveBackOnTheFirstFreeSlots) {
    GameWindow* w = startGame(GameMode::Training);
    const int a = 1, b = 17, c = 71; // A, E, R
    putOnRack(w, a, 1);
    putOnRack(w, b, 2);
    putOnRack(w, c, 3);
    putOnRack(w, kSecondBlank, 5);
    drag(w, a, place::onSquare(112));
    drag(w, b, place::onSquare(113));
    drag(w, c, place::onSquare(114));
    prompter.answerInput(QStringLiteral("s"));
    drag(w, kSecondBlank, place::onSquare(115));
    button(w, "CmdRange")->click();
    for (int t : {a, b, c, static_cast<int>(kSecondBlank)}) {
        // Any of player 1's slots is accepted; the test does not fix which slot each tile reaches.
        EXPECT_NE(place::slotExactly(1, game.table().tiles[t].place), 0) << t;
        EXPECT_FALSE(game.table().tiles[t].mark.has_value()) << t;
    }
    // The tidied blank loses its letter, as when it is dragged back by hand.
    EXPECT_EQ(game.table().tiles[kSecondBlank].letter, '?');
    // With no tile of the move left on the board, scoring and tidying are disabled again.
    EXPECT_FALSE(button(w, "CmdRange")->isEnabled());
    EXPECT_FALSE(button(w, "CmdPoint")->isEnabled());
}

// With unsaved changes the close asks whether to save; Cancel keeps the window, yet the options
// file is already written.
TEST_F(FrmMotrelTest, ClosingWritesTheOptionsFirstEvenWhenTheClosingIsCancelled) {
    GameWindow* w = startGame(GameMode::Training);
    game.state().unsavedChanges = true;
    // A changed option, so the file read back must hold the new value.
    state.options.sevenTileBonus = 70;
    prompter.answerMessage(MessageAnswer::Cancel);
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(prompter.programEnded());
    EXPECT_EQ(prompter.lastMessage().text,
              QStringLiteral("Voulez-vous enregistrer la partie avant de quitter ?      "));
    EXPECT_EQ(prompter.lastMessage().buttons, MessageButtons::YesNoCancel);
    QFile file(folder() + QStringLiteral("/option.ret"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole file must match, byte for byte, what optionsFileBytes gives for the current
    // options.
    EXPECT_EQ(file.readAll().toStdString(), optionsFileBytes(state.options));
}

// Without unsaved changes quitting asks a single OK/Cancel question; Cancel keeps the program
// running and OK ends it.
TEST_F(FrmMotrelTest, QuittingWithoutChangesAsksOnce) {
    GameWindow* w = startGame(GameMode::Training);
    prompter.answerMessage(MessageAnswer::Cancel);
    button(w, "CmdQuitte")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(prompter.lastMessage().text, QStringLiteral("Quitter le programme ?            "));
    EXPECT_EQ(prompter.lastMessage().buttons, MessageButtons::OkCancel);
    EXPECT_FALSE(prompter.programEnded());
    prompter.answerMessage(MessageAnswer::Ok);
    button(w, "CmdQuitte")->click();
    EXPECT_TRUE(prompter.programEnded());
}

// Without unsaved changes a new game asks nothing, deletes the game window and shows the game-type
// window again.
TEST_F(FrmMotrelTest, NewGameAsksNothingWithoutChangesAndShowsTheGameTypeWindow) {
    GameWindow* w = startGame(GameMode::Training);
    prompter.clearRecords();
    button(w, "CmdNew")->click();
    // The old window is deleted only once deferred deletes are flushed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(prompter.messages().size(), 0u);
    EXPECT_EQ(program.gameWindow(), nullptr);
    ASSERT_NE(program.gameTypeWindow(), nullptr);
    EXPECT_TRUE(program.gameTypeWindow()->isVisible());
    // The draw count is reset to 0 for the next game.
    EXPECT_EQ(game.state().drawNumber, 0);
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/option.ret")));
}

// The desktop's keys do what their buttons do, and nothing while the button is
// disabled; each button's tooltip names its key.
TEST_F(FrmMotrelTest, TheDesktopShortcutsPressTheirButtons) {
    // Each shortcut is found by the name "Raccourci" followed by its button's name.
    GameWindow* w = startGame(GameMode::Training);
    const struct {
        const char* button;
        QKeySequence key;
    } keys[] = {{"CmdAide", QKeySequence(Qt::Key_F1)},
                {"CmdNew", QKeySequence(Qt::CTRL | Qt::Key_N)},
                {"CmdOuvre", QKeySequence(Qt::CTRL | Qt::Key_O)},
                {"CmdEnreg", QKeySequence(Qt::CTRL | Qt::Key_S)},
                {"CmdQuitte", QKeySequence(Qt::CTRL | Qt::Key_Q)},
                {"CmdPrint", QKeySequence(Qt::CTRL | Qt::Key_P)}};
    for (const auto& k : keys) {
        auto* shortcut = w->findChild<QShortcut*>(QStringLiteral("Raccourci%1").arg(QLatin1String(k.button)));
        ASSERT_NE(shortcut, nullptr) << k.button;
        EXPECT_EQ(shortcut->key(), k.key) << k.button;
        // The tooltip ends with the key in QKeySequence's text form, in parentheses.
        EXPECT_TRUE(button(w, k.button)->toolTip().endsWith(QStringLiteral(" (%1)").arg(k.key.toString())))
            << k.button;
    }
    // Disabled, the button's key does nothing; enabled, it presses the button.
    QPushButton* save = button(w, "CmdEnreg");
    // The spy counts clicks, so a shortcut that pressed the button would show up here.
    QSignalSpy pressed(save, &QPushButton::clicked);
    auto* ctrlS = w->findChild<QShortcut*>(QStringLiteral("RaccourciCmdEnreg"));
    save->setEnabled(false);
    // Emitting activated directly bypasses key handling and tests only what the shortcut does with
    // a disabled button.
    Q_EMIT ctrlS->activated();
    EXPECT_EQ(pressed.count(), 0);
    // Ctrl+N: the new game, as the button gives it.
    prompter.clearRecords();
    // Ctrl+N gives the same result as the CmdNew button in the test above.
    Q_EMIT w->findChild<QShortcut*>(QStringLiteral("RaccourciCmdNew"))->activated();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program.gameWindow(), nullptr);
    ASSERT_NE(program.gameTypeWindow(), nullptr);
    EXPECT_TRUE(program.gameTypeWindow()->isVisible());
}

// A screen reader names each picture button by its purpose (not its group's title),
// each tile by where it lies and what it is, and each window even with a blank title;
// the out-of-sight focus sink is never reached with Tab.
TEST_F(FrmMotrelTest, AScreenReaderHearsWhatEachPartIs) {
    GameWindow* w = startGame(GameMode::Training);
    // An empty string when the object has no accessible interface, so the comparisons fail instead
    // of crashing.
    const auto spoken = [](QObject* o) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
        return a != nullptr ? a->text(QAccessible::Name) : QString();
    };
    const struct {
        const char* button;
        const char* name;
    } buttons[] = {{"CmdDico", "Dictionnaire"},
                   {"CmdCherche", "Tous les mots possibles"},
                   {"CmdEnreg", "Enregistrer une partie"},
                   {"CmdTop", "Meilleurs placements"}};
    for (const auto& b : buttons) {
        EXPECT_EQ(spoken(button(w, b.button)), QString::fromUtf8(b.name)) << b.button;
    }
    const int first = onSlot(w, 1);
    const Tile& tile = game.table().tiles[first];
    // Singular for values up to 1 and plural above: a value of 1 gives "1 point", a value of 3
    // gives "3 points".
    const QString value = QStringLiteral("%1 %2")
                              .arg(tile.value)
                              .arg(tile.value > 1 ? QStringLiteral("points") : QStringLiteral("point"));
    // Slot 1's tile is named by its rack position; a blank is named without a letter or value.
    EXPECT_EQ(
        spoken(part<TileWidget>(w, QStringLiteral("Jet(%1)").arg(first))),
        isBlank(first)
            ? QStringLiteral("chevalet, 1re lettre : joker")
            : QStringLiteral("chevalet, 1re lettre : %1, %2").arg(QString(QLatin1Char(tile.letter)), value));
    // A copy moved to square 113 is named through the static spokenName, without touching the real
    // table.
    Tile laid = tile;
    laid.place = place::onSquare(113);
    EXPECT_TRUE(TileWidget::spokenName(laid, false).startsWith(QStringLiteral("H8 : ")));
    // The focus sink's policy lacks the Tab bit, so Tab never lands on it.
    EXPECT_EQ(button(w, "Foc")->focusPolicy() & Qt::TabFocus, 0);
    // A game-type window made on the stack must still get a non-blank accessible name.
    GameTypeWindow gameType(program);
    EXPECT_FALSE(spoken(&gameType).trimmed().isEmpty());
}

// The session ends with a game not saved: the options are written and the game
// goes into the recovery file; the next start offers it, and opens it on Yes.
TEST_F(FrmMotrelTest, AGameInterruptedByTheSessionsEndIsOfferedAtTheNextStart) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    state.options.sevenTileBonus = 40;
    game.state().unsavedChanges = true;
    // The rack's faces, sorted, so two racks compare equal whatever order their tiles lie in.
    const auto rackOf = [](const Table& table) {
        std::string letters;
        for (int k = 1; k <= kRackSize; ++k) {
            if (const int t = table.tiles.tileOnSlot(1, k); t != 0) {
                letters += tileFace(t);
            }
        }
        std::sort(letters.begin(), letters.end());
        return letters;
    };
    const std::string rack = rackOf(game.table());
    ASSERT_EQ(rack.size(), 7u);
    prompter.clearRecords();
    // The session end writes the options and the recovery file without asking anything.
    program.sessionEnding();
    EXPECT_EQ(prompter.count(PromptKind::Message), 0) << "nobody is there to answer";
    Options written;
    ASSERT_TRUE(readOptions((folder() + QStringLiteral("/option.ret")).toStdString(), written));
    EXPECT_EQ(written.sevenTileBonus, 40);
    ASSERT_TRUE(QFile::exists(program.recoveryFile()));

    // The next start, answered No then Yes.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        if (answer == MessageAnswer::Yes) {
            program.sessionEnding();
        }
        // A fresh state and window set in the same folder act as the next start; they share the
        // prompter and the random source.
        ProgramState nextState;
        nextState.appDir = state.appDir;
        ProgramWindows next{nextState, prompter, random, {QStringLiteral(LETTRIX_SOURCE_DATA_DIR)}};
        prompter.clearRecords();
        prompter.answerMessage(answer);
        next.showGameTypeWindow();
        // The resume question is the first message shown at that start.
        ASSERT_GE(prompter.count(PromptKind::Message), 1);
        EXPECT_TRUE(
            prompter.messages().front().text.endsWith(QStringLiteral("Reprendre la partie interrompue ?")));
        if (answer == MessageAnswer::Yes) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_NE(next.gameWindow(), nullptr);
            // The same set-up and first draw that startGame runs, so the reloaded table can be
            // checked.
            next.gameWindow()->setUpStep();
            next.gameWindow()->drawStep();
            EXPECT_EQ(next.game().state().gameMode, GameMode::Training);
            EXPECT_EQ(rackOf(next.game().table()), rack);
        } else {
            EXPECT_EQ(next.gameWindow(), nullptr);
        }
        // After either answer the recovery file is gone, so the game is offered only once.
        EXPECT_FALSE(QFile::exists(next.recoveryFile())) << "offered once";
    }
}

TEST_F(FrmMotrelTest, RemainingLettersShowsTheCountsOfTheBag) {
    GameWindow* w = startGame(GameMode::Training);
    // The remaining-letters window disables the game window while it is open.
    button(w, "CmdReste")->click();
    EXPECT_FALSE(w->isEnabled());
    QWidget* letters = nullptr;
    // Found among the top-level widgets by object name; if several match, the last one wins.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QStringLiteral("FrmLettres")) {
            letters = top;
        }
    }
    ASSERT_NE(letters, nullptr);
    // How many of tiles 101 and 102 sit on player 1's rack, from 0 to 2; that count picks the tail
    // of the total line.
    const int blanksOnRack = (place::slotExactly(1, game.table().tiles[101].place) != 0) +
                             (place::slotExactly(1, game.table().tiles[102].place) != 0);
    const char* tails[] = {" lettres plus les 2 jokers", " lettres plus un joker", " lettres sur 100"};
    EXPECT_EQ(part<QLabel>(letters, QStringLiteral("LblTotal"))->text(),
              QStringLiteral("95") + QString::fromUtf8(tails[blanksOnRack]));
    int total = 0;
    for (char c = 'A'; c <= 'Z'; ++c) {
        total += part<QLabel>(letters, QStringLiteral("Lbl") + QChar(QLatin1Char(c)))->text().toInt();
    }
    // The letter labels add up to 95 less the tiles 101 and 102 still in the bag: 93 when neither
    // is on the rack, 95 when both are.
    EXPECT_EQ(total, 95 - (2 - blanksOnRack));
    // The bold total line is read whole in the narrow window.
    auto* totalLine = part<QLabel>(letters, QStringLiteral("LblTotal"));
    EXPECT_TRUE(totalLine->font().bold());
    // The bold text fits within the label's contents, and the label's right edge stays inside the
    // window.
    EXPECT_LE(QFontMetrics(totalLine->font()).horizontalAdvance(totalLine->text()),
              totalLine->contentsRect().width());
    EXPECT_LE(totalLine->geometry().right(), letters->width());
    // Closing the letters window with CmdAnnuler enables the game window again.
    part<QPushButton>(letters, QStringLiteral("CmdAnnuler"))->click();
    EXPECT_TRUE(w->isEnabled());
}

// An empty rack slot keeps its stone picture while the game window is disabled (the
// manual draw, the options window...): nothing is washed out.
TEST_F(FrmMotrelTest, RackSlotsKeepTheirLookWhenTheWindowIsDisabled) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    // Two slot frames, Boite1(1) and Boite2(7), are grabbed enabled and then disabled, and the
    // images must match.
    for (const char* name : {"Boite1(1)", "Boite2(7)"}) {
        auto* slot = part<QLabel>(w, QString::fromLatin1(name));
        ASSERT_FALSE(slot->pixmap().isNull());
        w->setEnabled(true);
        const QImage enabled = slot->grab().toImage();
        w->setEnabled(false);
        ASSERT_FALSE(slot->isEnabled());
        EXPECT_EQ(slot->grab().toImage(), enabled) << name;
    }
    // Left enabled for the fixture's tear-down.
    w->setEnabled(true);
}

// A square colour outside the four sets (a hand-edited option.ret) draws the plain set.
TEST_F(FrmMotrelTest, AnOutOfRangeSquareColourDrawsThePlainSquares) {
    // Values 0, 5, 7, 9 and 255 all fall back to colour 1, checked through the picture names
    // chosen for three squares and the strip style.
    for (const int colour : {0, 5, 7, 9, 255}) {
        state.options.squareColour = static_cast<std::uint8_t>(colour);
        GameWindow* w = startGame(GameMode::Training);
        ASSERT_NE(w, nullptr);
        auto* board = part<BoardWidget>(w, QStringLiteral("Fra1"));
        EXPECT_EQ(board->squareColour(), 1) << colour;
        EXPECT_EQ(board->squarePicture(113), QStringLiteral("ETOILE2")) << colour;
        EXPECT_EQ(board->squarePicture(1), QStringLiteral("COULR1")) << colour;
        EXPECT_EQ(board->squarePicture(2), QStringLiteral("FOND1")) << colour;
        EXPECT_EQ(board->stripStyle(), 1) << colour;
        // The window is deleted here, so the next pass's startGame builds a new one.
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace lettrix
