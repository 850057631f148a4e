/*
 * Drives the game window end to end through saving, opening, deleting and failing to read or write
 * saved games, and checks the files, prompts, error reports and window state each path leaves. The
 * fixture's helpers build a Training game with MER counted, open a file the way the game-type
 * window does, and check the way back to that window. Each test queues answers on the prompter
 * before the click that asks, then reads the prompts it recorded. Deferred deletes are flushed
 * after each window change so that program.gameWindow() and gameTypeWindow() show the windows that
 * really remain.
 */
#include "windows/records/SavedGames.h"

#include "engine/game/SavedGameState.h"
#include "engine/records/ErrorReport.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/SavedGame.h"
#include "engine/records/TextFile.h"
#include "windows/base/Twips.h"
#include "windows/game/GameWindowFixture.h"
#include "windows/game/TileWidget.h"
#include "windows/records/ErrorWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cerrno>

namespace lettrix {
namespace {

// Tile numbers put on rack slots 1 to 3 and laid as the M, E and R of MER in trainingAfterOneMove.
constexpr int kM = 53, kE = 17, kR = 71;

class SavedGamesTest : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        // A word list holding only MER, so the move laid in trainingAfterOneMove is accepted and
        // counted.
        state.words = WordList::fromWords({"MER"});
        // Saves and dialogs start in the fixture's folder, so every file a test writes lands where
        // file() points.
        game.state().saveFolder = folder().toStdString();
    }

    QString file(const QString& name) const { return QDir(folder()).filePath(name); }
    QString text(GameWindow* w, const char* label) {
        // Labels are found by object name, so the label names here must match the names the window
        // gives its parts.
        return part<QLabel>(w, QString::fromLatin1(label))->text();
    }
    TileWidget* tileWidget(GameWindow* w, int t) {
        return part<TileWidget>(w, QStringLiteral("Jet(%1)").arg(t));
    }

    // Moves tile t onto a board square by a real press and release on its widget, so the window's
    // own drop handling decides where it lands.
    void drag(GameWindow* w, int t, int square) {
        TileWidget* tile = tileWidget(w, t);
        const Place at = place::onSquare(square);
        // The drop point lies inside the square, offset by 17 on each axis from the corner that
        // twips::point gives for the square's place.
        const QPoint over = twips::point(at.left, at.top) + QPoint(17, 17);
        QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(10, 10));
        // The release position is relative to the tile widget, so the tile's own position is
        // subtracted from the window point.
        QTest::mouseRelease(tile, Qt::LeftButton, {}, over - tile->pos());
    }
    // A Training game in which MER has been played across the centre for 8 points
    // and the rack refilled: a game with unsaved changes.
    GameWindow* trainingAfterOneMove() {
        GameWindow* w = startGame(GameMode::Training);
        putOnRack(w, kM, 1);
        putOnRack(w, kE, 2);
        putOnRack(w, kR, 3);
        drag(w, kM, 112);
        drag(w, kE, 113);
        drag(w, kR, 114);
        // The answer is queued before the count, for the dialog that the click on CmdPoint raises.
        prompter.answerDialog(QStringLiteral("CmdValide"));
        button(w, "CmdPoint")->click();
        // drawStep refills the rack after the move, which the tests depend on: slots 1 and 2 hold
        // tiles again.
        w->drawStep();
        EXPECT_TRUE(game.state().unsavedChanges);
        // Clears what was asked so far, so each test counts only the prompts its own steps raise.
        prompter.clearRecords();
        return w;
    }
    // Opens a saved game from the game-type window, as a player who chose
    // "Ouvrir une partie enregistrée" there, answering the dialog with path.
    GameWindow* openFromGameTypeWindow(const QString& path) {
        program.showGameTypeWindow();
        program.gameTypeWindow()->openSavedGame();
        // The game-type window's open path replaces windows with deferred deletes; flushing them
        // lets program.gameWindow() return the new game window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GameWindow* w = program.gameWindow();
        EXPECT_NE(w, nullptr);
        if (w == nullptr) {
            return nullptr;
        }
        // The path is queued before the start steps run, so the open dialog they raise takes it;
        // an empty QString counts as a cancelled dialog.
        prompter.answerOpenFile(path);
        w->setUpStep();
        w->drawStep();
        return w;
    }
    // The game window is gone and the game-type window shows again, nothing asked on the way.
    void expectBackAtGameTypeWindow() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(program.gameWindow(), nullptr);
        ASSERT_NE(program.gameTypeWindow(), nullptr);
        EXPECT_TRUE(program.gameTypeWindow()->isVisible());
        EXPECT_FALSE(game.state().openSavedAtStart);
        EXPECT_TRUE(game.state().newGameRequested);
        // Tests set manualDraw to 1 before opening, so this proves the way back resets the option.
        EXPECT_EQ(state.options.manualDraw, 0);
        EXPECT_EQ(prompter.count(PromptKind::Message), 0); // no question on the way back
        EXPECT_FALSE(prompter.programEnded());
    }
    // Starts a new game from the game window and lets the old window go.
    void leaveForANewGame(GameWindow* w) {
        w->newGame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(program.gameWindow(), nullptr);
    }
    static std::vector<Place> placesOf(const Table& table) {
        std::vector<Place> places;
        // Tile numbers run from 1 to kTileCount while the vector starts at 0, so tile t ends up at
        // index t - 1.
        for (int t = 1; t <= kTileCount; ++t) {
            places.push_back(table.tiles[t].place);
        }
        return places;
    }
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        // A file that cannot be opened gives an empty array, which the tests' size and prefix
        // checks then reject.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(SavedGamesTest, AGameSavedFromTheWindowOpensAgainAsItWas) {
    GameWindow* w = trainingAfterOneMove();
    const std::vector<Place> places = placesOf(game.table());
    const std::string rack = game.table().rackLetters1;

    // The name is typed without .par; the checks below expect the extension added and no bare
    // Finale file.
    prompter.answerSaveFile(file(QStringLiteral("Finale"))); // typed without the extension
    button(w, "CmdEnreg")->click();
    ASSERT_EQ(prompter.count(PromptKind::SaveFile), 1);
    const PromptRecord dialog = prompter.prompts(PromptKind::SaveFile)[0];
    EXPECT_EQ(dialog.title, QStringLiteral("Enregistrer la partie sous ..."));
    EXPECT_EQ(dialog.filter, QStringLiteral("Motrellographe (*.par)"));
    EXPECT_EQ(dialog.defaultText, file(QStringLiteral("Partie1.par")));
    ASSERT_TRUE(QFileInfo::exists(file(QStringLiteral("Finale.par"))));
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Finale"))));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Motrellographe - Mode Entraînement - Finale"));
    EXPECT_FALSE(button(w, "CmdEnreg")->isEnabled());
    EXPECT_FALSE(game.state().unsavedChanges);
    // After a save, the save folder becomes the absolute path of the folder the file was written
    // to.
    EXPECT_EQ(QString::fromStdString(game.state().saveFolder), QFileInfo(folder()).absoluteFilePath());

    const QList<QByteArray> lines = bytesOf(file(QStringLiteral("Finale.par"))).split('\n');
    // 228 lines before the history plus one history line make 229 lines, each ended by CR LF;
    // splitting on LF gives 230 pieces, indices 0 to 229, the last one empty.
    ASSERT_EQ(lines.size(), 228 + 1 + 1); // the last CR LF leaves an empty piece
    // Index 206 holds the draw number 2, the same number the label LblTirage shows after the game
    // is opened.
    EXPECT_EQ(lines[206], "2\r");         // the draw number
    // The file keeps a full stop in the average, 8.00, while the label LblMoyJ1 shows it with a
    // comma, 8,00.
    EXPECT_EQ(lines[222], "8.00\r");      // the average with a full stop
    // The history line at index 228 is written with its leading blank and the full stop, unlike
    // the stored form checked after opening.
    EXPECT_EQ(lines[228], " 01  Ilvan       MER             8     8.00   00:00\r");

    // A new game, then the saved one again from the game-type window.
    leaveForANewGame(w);
    prompter.clearRecords();
    w = openFromGameTypeWindow(file(QStringLiteral("Finale.par")));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(prompter.count(PromptKind::OpenFile), 1);
    EXPECT_EQ(prompter.prompts(PromptKind::OpenFile)[0].title,
              QStringLiteral("Ouvrir une partie enregistrée ..."));
    EXPECT_EQ(prompter.prompts(PromptKind::OpenFile)[0].defaultText, QFileInfo(folder()).absoluteFilePath());
    // One message only: the presentation of the opened game, whose first and last lines are
    // checked below.
    ASSERT_EQ(prompter.count(PromptKind::Message), 1);
    EXPECT_TRUE(prompter.lastMessage().text.startsWith(QStringLiteral(
        "      FINALE\r\n\r\nPartie de motrelle classique à un joueur.      \r\nEnregistrée le  ")));
    EXPECT_TRUE(prompter.lastMessage().text.endsWith(
        QStringLiteral("Tirage des jetons: AUTOMATIQUE\r\n\r\nPartie commencée par Ilvan.")));

    EXPECT_EQ(w->windowTitle(), QStringLiteral("Motrellographe - Mode Entraînement - Finale"));
    EXPECT_EQ(placesOf(game.table()), places);
    EXPECT_EQ(game.table().rackLetters1, rack);
    EXPECT_EQ(text(w, "LblTotJ1"), "8");
    EXPECT_EQ(text(w, "LblMoyJ1"), "8,00");
    EXPECT_EQ(text(w, "LblTirage"), "2");
    EXPECT_FALSE(part<QLabel>(w, QStringLiteral("LblTotJ2"))->isVisible());
    for (int t : {kM, kE, kR}) {
        EXPECT_FALSE(game.table().tiles[t].movable);
        // places is indexed from 0, so tile t's place is places[t - 1]; each widget must sit back
        // at the place the tile had when the game was saved.
        EXPECT_EQ(tileWidget(w, t)->pos(), twips::point(places[t - 1].left, places[t - 1].top));
        EXPECT_TRUE(tileWidget(w, t)->isVisible());
    }
    EXPECT_EQ(game.table().squareMarks[113], 9);
    EXPECT_EQ(game.table().squareValues[112], 2);
    EXPECT_TRUE(game.turn().wordOnBoard);
    ASSERT_EQ(game.history().count(), 1);
    // The restored history line keeps the stored form, with no leading blank, a trailing blank and
    // the comma in the average.
    EXPECT_EQ(game.history().lines()[0], "01  Ilvan       MER             8     8,00   00:00 ");
    EXPECT_FALSE(game.state().openSavedAtStart);
    EXPECT_FALSE(game.state().unsavedChanges);
    EXPECT_FALSE(button(w, "CmdEnreg")->isEnabled());
    EXPECT_FALSE(button(w, "CmdPasse")->isEnabled());
    EXPECT_TRUE(button(w, "CmdEchange")->isEnabled());
    EXPECT_TRUE(button(w, "CmdReste")->isEnabled());
    // The next save proposes the game's own name.
    prompter.clearRecords();
    // Saving again after opening proposes the file the game came from, not another generated name.
    saveGame(program, *w);
    EXPECT_EQ(prompter.prompts(PromptKind::SaveFile)[0].defaultText, file(QStringLiteral("Finale.par")));
}

TEST_F(SavedGamesTest, AClassicGameOpensWithTheRackOfThePlayerToMove) {
    // The queued random value makes Piet begin the saved game, so the file records player 2 to
    // move.
    random.push(0.9); // Piet begins
    GameWindow* w = startGame(GameMode::Classic);
    prompter.answerSaveFile(file(QStringLiteral("Duel.par")));
    ASSERT_TRUE(saveGame(program, *w));
    leaveForANewGame(w);
    random.push(0.1);
    // Orla begins the game in progress, so seeing Piet's rack after opening proves the file's
    // player to move won.
    w = startGame(GameMode::Classic); // Orla begins this one
    prompter.clearRecords();
    prompter.answerOpenFile(file(QStringLiteral("Duel.par")));
    button(w, "CmdOuvre")->click();
    // Only one message, because nothing was unsaved in the game in progress, so no question about
    // saving came first.
    EXPECT_EQ(prompter.count(PromptKind::Message), 1); // only the presentation: nothing was unsaved
    EXPECT_TRUE(prompter.lastMessage().text.endsWith(QStringLiteral("\r\n\r\nPiet joue.")));
    EXPECT_EQ(game.state().currentPlayer, 2);
    EXPECT_EQ(text(w, "Info"), QStringLiteral("\nPiet joue."));
    for (int k = 1; k <= kRackSize; ++k) {
        EXPECT_FALSE(part<QLabel>(w, QStringLiteral("Boite1(%1)").arg(k))->isVisible());
        EXPECT_TRUE(part<QLabel>(w, QStringLiteral("Boite2(%1)").arg(k))->isVisible());
        // For each slot k, the tile on rack 1 is hidden and the tile on rack 2 is shown, as are
        // the rack boxes and player 2's total.
        EXPECT_FALSE(tileWidget(w, game.table().tiles.tileOnSlot(1, k))->isVisible());
        EXPECT_TRUE(tileWidget(w, game.table().tiles.tileOnSlot(2, k))->isVisible());
    }
    EXPECT_TRUE(part<QLabel>(w, QStringLiteral("LblTotJ2"))->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Motrellographe - Mode Classique - Duel"));
}

TEST_F(SavedGamesTest, CancellingTheOpenDialogOfTheGameTypeWindowGoesBackToIt) {
    GameWindow* w = openFromGameTypeWindow(QString()); // the dialog is cancelled
    ASSERT_NE(w, nullptr);
    expectBackAtGameTypeWindow();
    // The way back also leaves the file option.ret in the save folder.
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("option.ret"))));
}

TEST_F(SavedGamesTest, CancellingTheOpeningDuringAGameKeepsThatGame) {
    GameWindow* w = trainingAfterOneMove();
    const std::vector<Place> places = placesOf(game.table());
    const QString info = text(w, "Info");
    const QString caption = w->windowTitle();
    // Snapshots of the game and turn state, compared after both cancellations to show that nothing
    // was changed.
    const GameState before = game.state();
    const GameWindowState window = game.turn();

    // Cancel at the question: no dialog at all.
    prompter.answerMessage(MessageAnswer::Cancel);
    button(w, "CmdOuvre")->click();
    ASSERT_EQ(prompter.count(PromptKind::Message), 1);
    const PromptRecord question = prompter.lastMessage();
    EXPECT_EQ(question.text, QStringLiteral("Enregistrer les modifications apportées à la partie ?"));
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(prompter.count(PromptKind::OpenFile), 0);

    // No to the question, then the file dialog cancelled.
    prompter.answerMessage(MessageAnswer::No);
    button(w, "CmdOuvre")->click();
    EXPECT_EQ(prompter.count(PromptKind::OpenFile), 1);
    EXPECT_EQ(placesOf(game.table()), places);
    EXPECT_EQ(text(w, "Info"), info);
    EXPECT_EQ(text(w, "LblTotJ1"), "8");
    EXPECT_EQ(game.history().count(), 1);
    EXPECT_TRUE(game.state().unsavedChanges);
    // The buttons stay enabled as before, because the game still has unsaved changes.
    for (const char* name : {"CmdEnreg", "CmdEchange", "CmdReste", "CmdRecap1"}) {
        EXPECT_TRUE(button(w, name)->isEnabled()) << name;
    }
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_EQ(game.state().drawNumber, before.drawNumber);
    EXPECT_EQ(game.state().gameOver, before.gameOver);
    EXPECT_FALSE(game.state().openSavedAtStart);
    EXPECT_EQ(game.turn().clockRunning, window.clockRunning);
    EXPECT_EQ(game.turn().wordOnBoard, window.wordOnBoard);
    // Both queued answers were used: the question was asked in each attempt and the file dialog in
    // the second.
    EXPECT_EQ(prompter.pendingAnswers(), 0);
}

TEST_F(SavedGamesTest, ADamagedFileLeavesTheGameOnScreenAndSaysWhatFailed) {
    GameWindow* w = trainingAfterOneMove();
    prompter.answerSaveFile(file(QStringLiteral("Bonne.par")));
    saveGame(program, *w);
    // Another move's worth of changes, then a damaged copy of the file to open.
    game.state().unsavedChanges = true;
    game.table().controls.saveEnabled = true;
    w->refresh();
    QList<QByteArray> lines = bytesOf(file(QStringLiteral("Bonne.par"))).split('\n');
    ASSERT_EQ(lines[217], "8\r");
    lines[217] = "huit\r"; // the points of player 1
    const QByteArray bytes = lines.join('\n');
    QFile damaged(file(QStringLiteral("Abimee.par")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(bytes);
    damaged.close();

    const std::vector<Place> places = placesOf(game.table());
    const QString caption = w->windowTitle();
    prompter.clearRecords();
    // Answers queue in call order: No to the question about saving, then the damaged file's path
    // for the open dialog.
    prompter.answerMessage(MessageAnswer::No).answerOpenFile(file(QStringLiteral("Abimee.par")));
    button(w, "CmdOuvre")->click();

    // The location code 116 marks an opening failure; the same code is expected for a missing or
    // damaged file in the tests below.
    EXPECT_EQ(state.error.locationCode, "116");
    EXPECT_EQ(state.error.errorNumber, 13);
    const QString description = QString::fromStdString(state.error.errorDescription);
    EXPECT_TRUE(description.contains(QStringLiteral("Ligne 218"))) << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("Abimee.par"))) << description.toStdString();
    EXPECT_NE(program.errorWindow(), nullptr);
    // The question was asked but no presentation followed, because the read failed before any game
    // was set up.
    EXPECT_EQ(prompter.count(PromptKind::Message), 1); // the question only: no presentation

    // A failed read leaves the board, title, totals, history and unsaved state of the game on
    // screen as they were.
    EXPECT_EQ(placesOf(game.table()), places);
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_EQ(text(w, "LblTotJ1"), "8");
    EXPECT_EQ(game.history().count(), 1);
    EXPECT_EQ(game.history().lines()[0].substr(0, 4), " 01 ");
    EXPECT_TRUE(game.state().unsavedChanges);
    EXPECT_TRUE(button(w, "CmdEnreg")->isEnabled());
    EXPECT_TRUE(w->isEnabled());
}

// A file that cannot be opened from the game-type window leaves no empty game
// window behind: the report, and the player chooses again.
TEST_F(SavedGamesTest, AFileThatCannotBeOpenedAtTheStartGoesBackToTheGameTypeWindow) {
    struct Case {
        const char* name;
        QByteArray bytes; // empty: no file at all
        int errorNumber;
    };
    // One case names a file never written; the other writes two lines whose second is not a
    // figure, so the read fails on it.
    const Case cases[] = {{"Absente.par", {}, 53}, {"Abimee.par", "0\r\nhaut\r\n", 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.bytes.isEmpty()) {
            QFile damaged(file(QString::fromLatin1(c.name)));
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(c.bytes);
        }
        // Set to 1 so that expectBackAtGameTypeWindow can prove the way back puts manualDraw back
        // to 0.
        state.options.manualDraw = 1;
        GameWindow* w = openFromGameTypeWindow(file(QString::fromLatin1(c.name)));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(state.error.locationCode, "116");
        EXPECT_EQ(state.error.errorNumber, c.errorNumber);
        EXPECT_NE(program.errorWindow(), nullptr);
        expectBackAtGameTypeWindow();
        // The error window's own start hides the game-type window while it is open;
        // once it is closed the player is back at the choice of a game.
        program.errorWindow()->startStep();
        program.errorWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(program.gameTypeWindow(), nullptr);
        EXPECT_TRUE(program.gameTypeWindow()->isVisible());
        EXPECT_FALSE(prompter.programEnded());
        prompter.clearRecords();
    }

    // After the failed openings a new Training game still deals a full rack: each of the seven
    // slots holds a tile.
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    int onRack = 0;
    for (int k = 1; k <= kRackSize; ++k) {
        onRack += game.table().tiles.tileOnSlot(1, k) != 0;
    }
    EXPECT_EQ(onRack, 7);
}

// A game named on the command line (a double click in a file manager) opens without
// the game-type window nor the open dialog; a missing or damaged one gives the usual
// report, then the game-type window.
TEST_F(SavedGamesTest, AGameNamedOnTheCommandLineOpensDirectly) {
    GameWindow* first = trainingAfterOneMove();
    prompter.answerSaveFile(file(QStringLiteral("Partie1.par")));
    button(first, "CmdEnreg")->click();
    leaveForANewGame(first);
    struct Case {
        const char* name;
        QByteArray bytes; // empty: the file as saved above, or no file at all
        int errorNumber;  // 0: the game opens
    };
    const Case cases[] = {
        {"Partie1.par", {}, 0}, {"Absente.par", {}, 53}, {"Abimee.par", "0\r\nhaut\r\n", 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.clearRecords();
        // Cleared so that an error from the case before cannot pass for this case's error.
        state.error = ErrorReport{};
        if (!c.bytes.isEmpty()) {
            QFile damaged(file(QString::fromLatin1(c.name)));
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(c.bytes);
        }
        // A file set on the program makes showGameTypeWindow go straight to a game window, and the
        // check of hasFileToOpen below shows the file is taken once.
        program.setFileToOpen(file(QString::fromLatin1(c.name)));
        program.showGameTypeWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GameWindow* w = program.gameWindow();
        ASSERT_NE(w, nullptr);
        w->setUpStep();
        w->drawStep();
        // No open dialog in any case: the named file is used even when it is missing or damaged.
        EXPECT_EQ(prompter.count(PromptKind::OpenFile), 0);
        EXPECT_FALSE(program.hasFileToOpen());
        if (c.errorNumber == 0) {
            EXPECT_TRUE(w->isVisible());
            // The game-type window is either already deleted or hidden behind the opened game.
            EXPECT_TRUE(program.gameTypeWindow() == nullptr || !program.gameTypeWindow()->isVisible());
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Motrellographe - Mode Entraînement - Partie1"));
            leaveForANewGame(w);
            continue;
        }
        EXPECT_EQ(state.error.locationCode, "116");
        EXPECT_EQ(state.error.errorNumber, c.errorNumber);
        ASSERT_NE(program.errorWindow(), nullptr);
        expectBackAtGameTypeWindow();
        program.errorWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Tile values follow the bold option also in a game opened from the game-type window.
TEST_F(SavedGamesTest, AGameOpenedFromTheGameTypeWindowShowsBoldValuesWhenAsked) {
    GameWindow* w = trainingAfterOneMove();
    prompter.answerSaveFile(file(QStringLiteral("Gras.par")));
    ASSERT_TRUE(saveGame(program, *w));
    leaveForANewGame(w);

    // Bold values are on before the opening, so the first image shows what the opened window drew
    // with the option set.
    state.options.boldValues = 1;
    w = openFromGameTypeWindow(file(QStringLiteral("Gras.par")));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(game.table().tiles[kM].place, place::onSquare(112));
    const QImage opened = tileWidget(w, kM)->grab().toImage();
    state.options.boldValues = 0;
    w->refresh();
    const QImage plain = tileWidget(w, kM)->grab().toImage();
    state.options.boldValues = 1;
    w->refresh();
    // The image with bold off differs, and turning bold back on gives the opened image again, so
    // the opened window followed the option.
    EXPECT_NE(opened, plain);
    EXPECT_EQ(tileWidget(w, kM)->grab().toImage(), opened);
}

TEST_F(SavedGamesTest, ACancelledSaveNamesTheGameButLeavesTheWindowOpenWhenClosing) {
    GameWindow* w = trainingAfterOneMove();
    // Closing: Yes, then the save dialog cancelled: the window stays, the game unsaved.
    prompter.answerMessage(MessageAnswer::Yes);
    // close returns false, so the window was not closed: Yes to saving with the save dialog
    // cancelled keeps the game on screen.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(prompter.programEnded());
    EXPECT_TRUE(game.state().unsavedChanges);
    // Cancelling through the closing question leaves saveCancelled false and the changes unsaved.
    EXPECT_FALSE(game.turn().saveCancelled);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Motrellographe - Mode Entraînement - Partie1"));

    // The save button, cancelled again: the same name is proposed.
    button(w, "CmdEnreg")->click();
    const auto dialogs = prompter.prompts(PromptKind::SaveFile);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].defaultText, file(QStringLiteral("Partie1.par")));
    EXPECT_TRUE(game.turn().saveCancelled);
    EXPECT_FALSE(game.state().unsavedChanges);
    EXPECT_TRUE(button(w, "CmdEnreg")->isEnabled());
    EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral("*.par")}).isEmpty());

    // The next unnamed game of the run is Partie2.
    leaveForANewGame(w);
    w = startGame(GameMode::Duplicate);
    prompter.clearRecords();
    saveGame(program, *w);
    EXPECT_EQ(prompter.prompts(PromptKind::SaveFile)[0].defaultText, file(QStringLiteral("Partie2.par")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Motrellographe - Mode Duplicate - Partie2"));
}

TEST_F(SavedGamesTest, AFailedWriteIsReportedAndTheGameStaysUnsaved) {
    GameWindow* w = trainingAfterOneMove();
    // The folder absent does not exist, so the write fails; the test expects location 114 and
    // error number 76.
    const QString nowhere = file(QStringLiteral("absent/Finale.par"));
    prompter.answerSaveFile(nowhere);
    button(w, "CmdEnreg")->click();
    EXPECT_EQ(state.error.locationCode, "114");
    EXPECT_EQ(state.error.errorNumber, 76);
    EXPECT_TRUE(game.state().unsavedChanges);
    EXPECT_TRUE(button(w, "CmdEnreg")->isEnabled());

    // Leaving: the failed save keeps the window open rather than losing the game.
    prompter.answerMessage(MessageAnswer::Yes).answerSaveFile(nowhere);
    EXPECT_FALSE(w->close());
    EXPECT_FALSE(prompter.programEnded());
    EXPECT_TRUE(game.state().unsavedChanges);
    prompter.answerMessage(MessageAnswer::Yes).answerSaveFile(nowhere);
    // A new game asked for with a failing save keeps the same window, so the game in progress is
    // not lost.
    w->newGame();
    EXPECT_EQ(program.gameWindow(), w);
    EXPECT_TRUE(game.state().unsavedChanges);
}

TEST_F(SavedGamesTest, SavesFailingOnAFullDiskNeverEndTheProgram) {
    GameWindow* w = trainingAfterOneMove();
    // The disk fills up as soon as anything is written.
    setWriteFaultHook([](std::size_t) { return ENOSPC; });
    // Four attempts in a row: none may end the program or open the error window, however often the
    // disk is full.
    for (int attempt = 0; attempt < 4; ++attempt) {
        SCOPED_TRACE(attempt);
        prompter.answerSaveFile(file(QStringLiteral("Finale.par")));
        prompter.clearRecords();
        button(w, "CmdEnreg")->click();
        EXPECT_EQ(state.error.errorNumber, 61);
        EXPECT_TRUE(state.error.failedWrite);
        // A plain message box with the failure's text, never the error window that
        // blames the program.
        EXPECT_EQ(program.errorWindow(), nullptr);
        ASSERT_EQ(prompter.count(PromptKind::Message), 1);
        EXPECT_EQ(prompter.lastMessage().icon, MessageIcon::Critical);
        EXPECT_TRUE(prompter.lastMessage().text.startsWith(
            QString::fromUtf8("Disque plein. Le fichier « Finale.par » n'a pas été modifié.")))
            << prompter.lastMessage().text.toStdString();
        EXPECT_FALSE(prompter.programEnded());
    }
    setWriteFaultHook({});
    // Full-disk failures are not counted among error reports, so repeated ones never reach the
    // count that ends the program.
    EXPECT_EQ(state.errorCounters.errorReportCount, 0);
    EXPECT_TRUE(game.state().unsavedChanges);
    // No file is left behind by the failed writes, not even an empty or partial one.
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Finale.par"))));
    // Room again: the game in progress is saved.
    prompter.answerSaveFile(file(QStringLiteral("Finale.par")));
    button(w, "CmdEnreg")->click();
    EXPECT_FALSE(game.state().unsavedChanges);
}

// Files that cannot be read, reported again and again, never end the program; when
// other failures still end it, the game in progress is first offered to be saved.
TEST_F(SavedGamesTest, FailuresEndTheProgramOnlyAfterOfferingToSaveTheGame) {
    GameWindow* w = trainingAfterOneMove();
    // Six reports of a denied file, each started and closed, never end the program and leave
    // errorReportCount at 0.
    for (int i = 0; i < 6; ++i) {
        program.reportError(location::kClassicScores, errnum::kPathFileAccess, "Accès refusé au fichier.");
        ASSERT_NE(program.errorWindow(), nullptr);
        program.errorWindow()->startStep();
        EXPECT_FALSE(prompter.programEnded()) << i;
        program.errorWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(state.errorCounters.errorReportCount, 0);

    prompter.clearRecords();
    // Queued for the question about saving that comes before the program ends: Yes, then the path
    // to save to.
    prompter.answerMessage(MessageAnswer::Yes).answerSaveFile(file(QStringLiteral("Sauvée.par")));
    for (int i = 0; i < 3; ++i) {
        program.reportError(location::kCountMove, errnum::kOverflow, describeError(errnum::kOverflow));
        ASSERT_NE(program.errorWindow(), nullptr);
        program.errorWindow()->startStep();
        // The third error window is started but not closed, because its start is where the program
        // ends.
        if (i < 2) {
            program.errorWindow()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    ASSERT_TRUE(prompter.programEnded());
    const std::vector<PromptRecord> asked = prompter.messages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(
        asked[0].text.startsWith(QStringLiteral("Voulez-vous enregistrer la partie avant de quitter ?")));
    EXPECT_EQ(prompter.count(PromptKind::SaveFile), 1);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("Sauvée.par"))));
    EXPECT_FALSE(game.state().unsavedChanges);
    // The question came before the end.
    const auto& all = prompter.prompts();
    const auto question = std::find_if(all.begin(), all.end(),
                                       [](const PromptRecord& r) { return r.kind == PromptKind::Message; });
    const auto end = std::find_if(all.begin(), all.end(),
                                  [](const PromptRecord& r) { return r.kind == PromptKind::EndProgram; });
    // The message must come before the EndProgram record in the order of all prompts.
    EXPECT_LT(question - all.begin(), end - all.begin());
    (void)w;
}

// Tiles laid and not counted, then the game saved through the quit question: the
// file holds them on the rack, and it opens to a game whose board holds only MER.
TEST_F(SavedGamesTest, TilesLaidButNotCountedAreSavedOnTheRackWhenQuitting) {
    GameWindow* w = trainingAfterOneMove();
    // Tiles from slots 1 and 2 of the refilled rack, laid on squares 127 and 128 below without
    // being counted.
    const int laid[] = {game.table().tiles.tileOnSlot(1, 1), game.table().tiles.tileOnSlot(1, 2)};
    ASSERT_NE(laid[0], 0);
    ASSERT_NE(laid[1], 0);
    drag(w, laid[0], 127);
    drag(w, laid[1], 128);
    ASSERT_TRUE(place::inBoardArea(game.table().tiles[laid[0]].place));
    const QString saved = file(QStringLiteral("EnCours.par"));
    prompter.answerMessage(MessageAnswer::Yes).answerSaveFile(saved);
    w->close();
    ASSERT_TRUE(prompter.programEnded());
    EXPECT_TRUE(prompter.messages().front().text.startsWith(
        QStringLiteral("Voulez-vous enregistrer la partie avant de quitter ?")));

    // The file is read and checked directly, apart from any window, to see which tiles it places
    // on the board.
    const SavedGame read = readSavedGameFile(saved.toStdString());
    EXPECT_NO_THROW(checkSavedGame(read));
    int onBoard = 0;
    for (int t = 1; t <= kTileCount; ++t) {
        const SavedTilePlace& at = read.tiles[static_cast<std::size_t>(t)];
        onBoard += place::inBoardArea(Place{at.left, at.top}) ? 1 : 0;
    }
    // Only M, E and R lie in the board area; the two laid tiles must sit exactly on slots of rack
    // 1.
    EXPECT_EQ(onBoard, 3); // M, E, R
    for (const int t : laid) {
        const SavedTilePlace& at = read.tiles[static_cast<std::size_t>(t)];
        EXPECT_NE(place::slotExactly(1, Place{at.left, at.top}), 0) << "tile " << t;
    }
}

TEST_F(SavedGamesTest, AnExistingGameIsReplacedOnlyWhenThePlayerSaysSo) {
    GameWindow* w = trainingAfterOneMove();
    QFile old(file(QStringLiteral("Finale.par")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("ancienne\r\n");
    old.close();

    // Four answers in order: the name, No to replacing it, the name again when the dialog comes
    // back, then Yes.
    prompter.answerSaveFile(file(QStringLiteral("Finale")))
        .answerMessage(MessageAnswer::No)
        .answerSaveFile(file(QStringLiteral("Finale")))
        .answerMessage(MessageAnswer::Yes);
    button(w, "CmdEnreg")->click();
    EXPECT_EQ(prompter.count(PromptKind::SaveFile), 2);
    ASSERT_EQ(prompter.count(PromptKind::Message), 2);
    EXPECT_EQ(prompter.lastMessage().text,
              QStringLiteral("Finale.par existe déjà.\r\nVoulez-vous le remplacer ?"));
    EXPECT_EQ(prompter.lastMessage().icon, MessageIcon::Warning);
    EXPECT_TRUE(bytesOf(file(QStringLiteral("Finale.par"))).startsWith("0\r\n"));
    // Every queued answer was used, so the dialog came back exactly once after No.
    EXPECT_EQ(prompter.pendingAnswers(), 0);
}

TEST_F(SavedGamesTest, DeletingAsksFirstAndReportsWhatFails) {
    GameWindow* w = startGame(GameMode::Training);
    const QString path = file(QStringLiteral("Vieille.par"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    // A cancelled dialog ends it silently.
    button(w, "CmdSupp")->click();
    EXPECT_EQ(prompter.count(PromptKind::Message), 0);

    prompter.answerOpenFile(path).answerMessage(MessageAnswer::No);
    button(w, "CmdSupp")->click();
    EXPECT_TRUE(QFileInfo::exists(path));
    const auto dialogs = prompter.prompts(PromptKind::OpenFile);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].title, QStringLiteral("Supprimer une partie enregistrée..."));
    EXPECT_EQ(dialogs[1].filter, QStringLiteral("Motrellographe (*.par)"));
    EXPECT_EQ(prompter.lastMessage().text, QStringLiteral("Supprimer l'enregistrement ''Vieille.par''"));
    EXPECT_EQ(prompter.lastMessage().icon, MessageIcon::Critical);
    EXPECT_EQ(prompter.lastMessage().buttons, MessageButtons::YesNo);

    prompter.answerOpenFile(path).answerMessage(MessageAnswer::Yes);
    button(w, "CmdSupp")->click();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(state.error.locationCode.empty());

    // Deleting the same path again, now gone, gives location 115 and error number 53, the same
    // number an opening of a missing file gives.
    prompter.answerOpenFile(path).answerMessage(MessageAnswer::Yes);
    button(w, "CmdSupp")->click();
    EXPECT_EQ(state.error.locationCode, "115");
    EXPECT_EQ(state.error.errorNumber, 53);
}

} // namespace
} // namespace lettrix
