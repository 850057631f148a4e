#include "windows/game/ComputerOpponent.h"

#include "engine/records/Settings.h"
#include "windows/base/Twips.h"
#include "windows/game/BoardWidget.h"
#include "windows/game/GameTurns.h"
#include "windows/game/GameWindow.h"
#include "windows/game/GameWindowFixture.h"
#include "windows/game/TileWidget.h"
#include "windows/records/SavedGames.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTreeWidget>
#include <QVariantAnimation>

namespace lettrix {
namespace {

constexpr int kM = 53, kE = 17, kR = 71;

// A Classic game against the computer, which plays player 2 under its own name.
class ComputerOpponentTest : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        state.words = WordList::fromWords({"MER"});
        game.state().saveFolder = folder().toStdString();
        state.settings.playAgainstComputer = true;
        state.settings.computerStrength = "Débutant";
    }

    // The game-type window with its computer box checked or not, and a strength.
    void chooseOpponent(bool computer, const char* strength = "Débutant") {
        program.showGameTypeWindow();
        GameTypeWindow* gameType = program.gameTypeWindow();
        gameType->chooseKind(GameMode::Classic);
        gameType->playAgainstComputer(computer);
        part<QComboBox>(gameType, QStringLiteral("CboNiveau"))->setCurrentText(QString::fromUtf8(strength));
    }
    // Starts a game; the computer begins when asked to.
    GameWindow* startAgainstComputer(bool computerBegins, const char* strength = "Débutant") {
        chooseOpponent(true, strength);
        random.push(computerBegins ? 0.9 : 0.1);
        GameWindow* w = startGame(GameMode::Classic);
        EXPECT_EQ(game.state().computerPlayer, 2);
        EXPECT_EQ(game.state().playerName2, kComputerName);
        return w;
    }
    // Gives the computer the letters of MER, the one word it knows.
    void giveComputerMer(GameWindow* w) {
        putOnRack(w, kM, 1, 2);
        putOnRack(w, kE, 2, 2);
        putOnRack(w, kR, 3, 2);
    }
    // Lets events run until done() holds; false after a generous while.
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
    // The computer has played and the draw step after it has run: the player's turn.
    bool runComputerTurn(GameWindow* w) {
        return runUntil(
            [&] { return !w->computer()->busy() && !w->drawPending() && !game.computerToMove(); });
    }
    QString text(GameWindow* w, const char* label) {
        return part<QLabel>(w, QString::fromLatin1(label))->text();
    }
    TileWidget* tileWidget(GameWindow* w, int t) {
        return part<TileWidget>(w, QStringLiteral("Jet(%1)").arg(t));
    }
    QString file(const QString& name) const { return QDir(folder()).filePath(name); }
};

TEST_F(ComputerOpponentTest, TheComputerPlaysItsTurnWithoutConfirmationThenThePlayerPlays) {
    GameWindow* w = startAgainstComputer(true);
    ASSERT_NE(w, nullptr);
    giveComputerMer(w);
    // Its turn: its rack is shown, but none of its letters.
    ASSERT_TRUE(game.table().rack2Shown);
    for (int k = 1; k <= kRackSize; ++k) {
        EXPECT_FALSE(tileWidget(w, game.table().tiles.tileOnSlot(2, k))->isVisible()) << k;
    }
    QSignalSpy credited(&program.model(), &GameModel::moveCredited);
    ASSERT_TRUE(runUntil([&] { return w->computer()->busy(); }));
    // While it plays, the player's commands wait.
    for (const char* name : {"CmdPoint", "CmdEchange", "CmdPasse", "CmdEnreg", "CmdTop", "CmdOuvre"}) {
        EXPECT_FALSE(button(w, name)->isEnabled()) << name;
    }
    EXPECT_TRUE(button(w, "CmdNew")->isEnabled());
    // Nor can the keyboard lay its letters or count them.
    QTest::mouseClick(w->board(), Qt::LeftButton, {},
                      twips::point(place::squarePictureLeft(113) + 200, place::squarePictureTop(113) + 200));
    QTest::keyClicks(w, QStringLiteral("mer"));
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(game.table().tiles[kM].place, place::slot(2, 1));
    EXPECT_EQ(game.table().tiles[kE].place, place::slot(2, 2));
    EXPECT_EQ(game.table().tiles[kR].place, place::slot(2, 3));
    EXPECT_EQ(prompter.count(PromptKind::Dialog), 0);
    // While its tiles fly to the board, the letters it keeps stay out of sight.
    int flightFrames = 0;
    ASSERT_TRUE(runUntil([&] {
        const auto* flight = w->findChild<QVariantAnimation*>(QStringLiteral("AnimOrdinateur"));
        if (flight != nullptr && flight->state() == QAbstractAnimation::Running) {
            ++flightFrames;
            for (int k = 1; k <= kRackSize; ++k) {
                const int t = game.table().tiles.tileOnSlot(2, k);
                if (t != 0 && t != kM && t != kE && t != kR) {
                    EXPECT_FALSE(tileWidget(w, t)->isVisible()) << "slot " << k;
                }
            }
        }
        return !game.computerToMove();
    }));
    EXPECT_GT(flightFrames, 0);
    ASSERT_TRUE(runComputerTurn(w));

    EXPECT_EQ(prompter.count(PromptKind::Dialog), 0); // no confirmation
    ASSERT_EQ(credited.count(), 1);
    const int points = credited.at(0).at(0).toInt();
    EXPECT_GT(points, 0);
    EXPECT_EQ(text(w, "LblTotJ2"), QString::number(points));
    ASSERT_EQ(game.history().count(), 1);
    const QString line = QString::fromStdString(game.history().lines().at(0));
    EXPECT_TRUE(line.contains(QStringLiteral(" Ordinateur ")) && line.contains(QStringLiteral("  MER ")))
        << line.toStdString();
    EXPECT_EQ(text(w, "Info"),
              QStringLiteral("Ordinateur a posé « MER » : %1 points.\nOrla joue.").arg(points));
    // The MER tiles lie fixed on the board; the player's rack is shown and his clock runs.
    for (int t : {kM, kE, kR}) {
        EXPECT_FALSE(game.table().tiles[t].movable) << t;
        EXPECT_EQ(tileWidget(w, t)->pos(),
                  twips::point(game.table().tiles[t].place.left, game.table().tiles[t].place.top));
    }
    EXPECT_EQ(game.state().currentPlayer, 1);
    EXPECT_TRUE(game.table().rack1Shown);
    EXPECT_TRUE(game.turn().clockRunning);
    EXPECT_TRUE(button(w, "CmdEchange")->isEnabled());
    EXPECT_TRUE(button(w, "CmdOuvre")->isEnabled());
    for (int k = 1; k <= kRackSize; ++k) {
        EXPECT_TRUE(tileWidget(w, game.table().tiles.tileOnSlot(1, k))->isVisible()) << k;
    }
}

// With letters that make no word, the computer exchanges while the bag allows it,
// and passes once it does not; either way the turn comes back to the player, whose
// clock starts.
TEST_F(ComputerOpponentTest, WithoutAWordTheComputerExchangesOrPasses) {
    struct Case {
        bool bagEmpty;
        const char* info;    // how Info begins
        const char* history; // in the history line
    };
    const Case cases[] = {{false, "Ordinateur a échangé ", "Ordinateur"},
                          {true, "Ordinateur passe son tour.\r\nOrla joue.", "passe son tour."}};
    for (const Case& c : cases) {
        GameWindow* w = startAgainstComputer(true);
        ASSERT_NE(w, nullptr);
        prompter.clearRecords(); // the announcement of who begins
        // Seven letters of which MER cannot be made, taken from the bag.
        int k = 1;
        for (int t = 1; t <= kTileCount && k <= kRackSize; ++t) {
            const char letter = game.table().tiles[t].letter;
            if (!isBlank(t) && game.state().inBag[static_cast<std::size_t>(t)] == 1 && letter != 'M' &&
                letter != 'E' && letter != 'R') {
                putOnRack(w, t, k++, 2);
            }
        }
        if (c.bagEmpty) {
            game.state().inBag.fill(0);
        }
        ASSERT_TRUE(runComputerTurn(w)) << c.bagEmpty;
        EXPECT_TRUE(QString::fromStdString(game.table().info).startsWith(QString::fromUtf8(c.info)))
            << game.table().info;
        ASSERT_EQ(game.history().count(), 1);
        EXPECT_NE(game.history().lines().at(0).find(c.history), std::string::npos)
            << game.history().lines().at(0);
        EXPECT_EQ(game.state().currentPlayer, 1);
        EXPECT_TRUE(game.turn().clockRunning) << c.bagEmpty;
        EXPECT_EQ(prompter.count(PromptKind::Message), 0);
        w->newGame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The computer lays its last letters with the bag empty: the game ends as between
// two people, and its best-score line says which computer won.
TEST_F(ComputerOpponentTest, TheComputerCanEndTheGameAndEnterTheBestScores) {
    GameWindow* w = startAgainstComputer(true, "Expert");
    ASSERT_NE(w, nullptr);
    prompter.clearRecords();
    giveComputerMer(w);
    for (int k = 4; k <= kRackSize; ++k) {
        const int t = game.table().tiles.tileOnSlot(2, k);
        game.table().tiles[t].place = place::home(t);
        game.table().tiles[t].shown = false;
    }
    game.state().inBag.fill(0);
    w->refresh();
    prompter.answerMessages({MessageAnswer::Ok, MessageAnswer::Yes});
    ASSERT_TRUE(runUntil([&] { return game.state().gameOver; }));
    EXPECT_EQ(game.turn().endCause, EndCause::Player2EmptiedRack);
    ASSERT_EQ(prompter.count(PromptKind::Message), 2);
    EXPECT_TRUE(prompter.messages().at(0).text.contains(QStringLiteral("Ordinateur ajoute à son score")));
    EXPECT_TRUE(prompter.messages().at(1).text.contains(QStringLiteral("Ordinateur est le gagnant(te)")));
    QFile scores(QDir(folder()).filePath(QStringLiteral("motrsco2.ret")));
    ASSERT_TRUE(scores.open(QIODevice::ReadOnly));
    const QString line = QString::fromLatin1(scores.readAll());
    EXPECT_EQ(line.mid(22, 11), QStringLiteral(" Ordinateur"));
    EXPECT_TRUE(line.contains(QStringLiteral(" Classique (auto) - Ordinateur (Expert).\r\n")))
        << line.toStdString();
    // Over: the computer does not play again.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->computer()->busy());
}

// The player lays his last letters with the bag empty: the letters the computer
// keeps, whose value changes hands, are shown on its rack, and Info gives the result.
TEST_F(ComputerOpponentTest, WhenThePlayerEndsTheGameTheComputersLettersAreShown) {
    GameWindow* w = startAgainstComputer(false);
    ASSERT_NE(w, nullptr);
    putOnRack(w, kM, 1, 1);
    putOnRack(w, kE, 2, 1);
    putOnRack(w, kR, 3, 1);
    for (int k = 4; k <= kRackSize; ++k) {
        const int t = game.table().tiles.tileOnSlot(1, k);
        game.table().tiles[t].place = place::home(t);
        game.table().tiles[t].shown = false;
    }
    game.state().inBag.fill(0);
    w->refresh();
    prompter.clearRecords();
    prompter.answerDialog(QStringLiteral("CmdValide"));
    prompter.answerMessages({MessageAnswer::Ok, MessageAnswer::No});
    QTest::mouseClick(w->board(), Qt::LeftButton, {},
                      twips::point(place::squarePictureLeft(112) + 200, place::squarePictureTop(112) + 200));
    QTest::keyClicks(w, QStringLiteral("mer"));
    QTest::keyClick(w, Qt::Key_Return);
    ASSERT_TRUE(runUntil([&] { return game.state().gameOver; }));

    EXPECT_EQ(game.turn().endCause, EndCause::Player1EmptiedRack);
    int kept = 0;
    for (int k = 1; k <= kRackSize; ++k) {
        if (const int t = game.table().tiles.tileOnSlot(2, k); t != 0) {
            ++kept;
            EXPECT_TRUE(tileWidget(w, t)->isVisible()) << "slot " << k;
        }
    }
    EXPECT_EQ(kept, kRackSize);
    EXPECT_TRUE(text(w, "Info").startsWith(QStringLiteral("Avec un score de ")))
        << text(w, "Info").toStdString();
    EXPECT_TRUE(text(w, "Info").endsWith(QStringLiteral(" est le gagnant(te) de la partie.")));
}

TEST_F(ComputerOpponentTest, TheBestPlacementsWindowNeverSearchesTheComputersRack) {
    GameWindow* w = startAgainstComputer(false);
    ASSERT_NE(w, nullptr);
    giveComputerMer(w);
    button(w, "CmdTop")->click();
    auto* top = program.kept().bestPlacements.data();
    ASSERT_NE(top, nullptr);
    // The player passes: the computer's rack is on screen, its letters are not searched.
    prompter.answerMessage(MessageAnswer::Ok);
    button(w, "CmdPasse")->click();
    ASSERT_TRUE(game.computerToMove());
    const auto* list = part<QTreeWidget>(top, QStringLiteral("LstTop"));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_FALSE(list->topLevelItem(0)->text(1).contains(QStringLiteral("MER")));
    ASSERT_TRUE(runComputerTurn(w));
}

TEST_F(ComputerOpponentTest, OnlyThePlayersTurnRunsTheMoveClockAndTheTimeLimit) {
    state.options.timingOn = 1;
    state.options.timeLimit = "00:02";
    GameWindow* w = startAgainstComputer(true);
    ASSERT_NE(w, nullptr);
    giveComputerMer(w);
    ASSERT_TRUE(runUntil([&] { return w->computer()->busy(); }));
    for (int s = 0; s < 4; ++s) {
        w->turns()->everySecond();
    }
    EXPECT_EQ(game.table().moveClock, "00:00:00");
    EXPECT_EQ(w->turns()->notice(), nullptr);
    ASSERT_TRUE(runComputerTurn(w));
    // The player's turn: his clock counts and his time limit holds.
    w->turns()->everySecond();
    EXPECT_EQ(game.table().moveClock, "00:00:01");
    w->turns()->everySecond();
    w->turns()->everySecond();
    EXPECT_NE(w->turns()->notice(), nullptr);
}

TEST_F(ComputerOpponentTest, AGameSavedAgainstTheComputerOpensAgainstItAtTheSameStrength) {
    struct Case {
        bool remembered; // the settings still know the file
        Strength expected;
    };
    const Case cases[] = {{true, Strength::Expert}, {false, Strength::Beginner}};
    for (const Case& c : cases) {
        GameWindow* w = startAgainstComputer(false, "Expert"); // the player begins: nothing to wait for
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(game.state().computerStrength, Strength::Expert);
        const QString saved = file(QStringLiteral("Duel.par"));
        prompter.answerSaveFile(saved);
        ASSERT_TRUE(saveGame(program, *w));
        EXPECT_TRUE(QFile::exists(file(QString::fromLatin1(kSettingsFileName))));
        const Settings written = readSettings(file(QString::fromLatin1(kSettingsFileName)).toStdString());
        EXPECT_EQ(savedGameStrength(written, QFileInfo(saved).absoluteFilePath().toStdString()), "Expert");
        if (!c.remembered) {
            state.settings.savedGames.clear();
        }
        // A new game between people, then the saved one is opened in it.
        w->newGame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        chooseOpponent(false, "Débutant");
        state.settings.computerStrength = "Débutant";
        w = startGame(GameMode::Classic);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(game.state().computerPlayer, 0);
        prompter.answerOpenFile(saved);
        button(w, "CmdOuvre")->click();
        EXPECT_EQ(game.state().computerPlayer, 2) << c.remembered;
        EXPECT_EQ(game.state().playerName2, kComputerName);
        EXPECT_EQ(game.state().computerStrength, c.expected) << c.remembered;
        w->newGame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ComputerOpponentTest, TheComputerTakesItsTurnInAnOpenedGameWhereItIsToMove) {
    GameWindow* w = startAgainstComputer(true);
    ASSERT_NE(w, nullptr);
    // Saved at once, before it could think.
    prompter.answerSaveFile(file(QStringLiteral("ASonTour.par")));
    ASSERT_TRUE(saveGame(program, *w));
    w->newGame();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(program.gameWindow(), nullptr);

    chooseOpponent(false);
    w = startGame(GameMode::Classic);
    ASSERT_NE(w, nullptr);
    prompter.answerOpenFile(file(QStringLiteral("ASonTour.par")));
    button(w, "CmdOuvre")->click();
    ASSERT_TRUE(game.computerToMove());
    ASSERT_TRUE(runComputerTurn(w));
    EXPECT_EQ(game.state().currentPlayer, 1);
    EXPECT_EQ(game.history().count(), 1); // its move, its exchange or its pass
}

// Leaving the game while the computer thinks or while its tiles travel: nothing
// of its turn reaches the game afterwards, and nothing breaks.
TEST_F(ComputerOpponentTest, LeavingDuringTheComputersTurnIsSafe) {
    for (const bool whileFlying : {false, true}) {
        GameWindow* w = startAgainstComputer(true);
        ASSERT_NE(w, nullptr);
        giveComputerMer(w);
        ASSERT_TRUE(runUntil([&] { return w->computer()->busy(); }));
        if (whileFlying) {
            ASSERT_TRUE(runUntil([&] { return w->computer()->flying(); }));
        }
        w->newGame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(program.gameWindow(), nullptr);
        const Table table = game.table();
        const int lines = game.history().count();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 1200) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        EXPECT_EQ(game.history().count(), lines) << whileFlying;
        EXPECT_EQ(game.table().scores, table.scores) << whileFlying;
        EXPECT_TRUE(game.table().tiles == table.tiles) << whileFlying;
    }
}

} // namespace
} // namespace lettrix
