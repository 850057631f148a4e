/*
 * Drives the end of a game through GameWindow and checks the messages shown, the Info label and
 * the line written to each mode's best-score file. The fixture fakes a finished position by
 * writing straight into the table: every tile fixed on the board, the bag empty, chosen tiles back
 * on rack 2, and set scores and game time. A draw step, a pass, a resignation or a direct
 * runEndOfGame call then runs the ending. Meanwhile ScriptedPrompter answers each message in the
 * order queued and keeps a record of it.
 */
#include "windows/game/RunEndOfGame.h"

#include "engine/records/BestScores.h"
#include "windows/game/GameWindow.h"
#include "windows/game/GameWindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace lettrix {
namespace {

namespace fs = std::filesystem;

// Tile numbers handed back to rack 2 in the Classic tests; the end notice names them as the
// letters BE, worth 4 points together.
constexpr int kB = 10, kE = 17;

class EndOfGameWindowTest : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        // The fixed clock makes the date and time in each score line predictable, 11/12/26 22:38,
        // with the seconds dropped.
        program.setClock(clock);
    }

    // Ends the game at the next draw step: the bag and rack 1 are emptied onto the
    // board; rack 2 keeps only the given tiles.
    void emptyBagAndRacks(GameWindow* /*window*/, std::initializer_list<int> leftOnRack2 = {}) {
        Table& table = game.table();
        int square = 1;
        // Tile t goes on square t, so each tile lands on its own square and the bag ends empty
        // whatever the game dealt.
        for (int t = 1; t <= kTileCount; ++t) {
            table.tiles[t].place = place::onSquare(square);
            table.tiles[t].movable = false;
            table.tiles[t].blankLabelEnabled = !isBlank(t); // a blank's letter greys once fixed
            table.squareMarks.set(square, 9);               // fixed by an earlier move
            ++square;
            game.state().inBag[t] = 0;
        }
        int k = 1;
        // Each kept tile leaves its square, whose mark is cleared, and fills the next slot of rack
        // 2, starting at slot 1.
        for (const int t : leftOnRack2) {
            table.squareMarks.set(place::squareOf(table.tiles[t].place), 0);
            table.tiles[t].place = place::slot(2, k++);
        }
        // The values are rebuilt only after all tiles have moved, and wordOnBoard marks this turn
        // as one that laid a word.
        game.rebuildValues();
        game.turn().wordOnBoard = true;
    }
    void setScores(GameWindow* /*window*/, int total1, const char* average1, int total2,
                   const char* average2) {
        // Scores are written directly. The averages are text with a decimal comma, and the score
        // file shows them with a point, as "13,00" becomes "13.00".
        ScoreBoard& s = game.table().scores;
        s.total1 = total1;
        s.average1 = average1;
        s.total2 = total2;
        s.average2 = average2;
        // Only hours and minutes of this time reach the score file: "01:02:03" is written as
        // "01:02".
        game.table().gameTime = "01:02:03";
    }
    std::string scoreFile(int kind) const {
        // Read in binary so the "\r\n" line ends are compared byte for byte.
        std::ifstream in(fs::path(folder().toStdString()) / scoreFileName(static_cast<ScoreKind>(kind)),
                         std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    bool scoreFileExists(int kind) const {
        return fs::exists(fs::path(folder().toStdString()) / scoreFileName(static_cast<ScoreKind>(kind)));
    }
    static QString info(GameWindow* w) { return part<QLabel>(w, QStringLiteral("Info"))->text(); }

    FixedClock clock{LocalTime{2026, 12, 11, 22, 38, 41}};
};

TEST_F(EndOfGameWindowTest, ATrainingGameEndsWithItsScoreRecorded) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    setScores(w, 312, "13,00", 0, "0,00");
    emptyBagAndRacks(w);
    prompter.clearRecords();
    prompter.answerMessage(MessageAnswer::Yes);
    QString infoDuringQuestion;
    // The callback runs while the question is shown, so it captures the Info label at that moment
    // rather than after the answer.
    prompter.setOnPrompt([&](const PromptRecord&) { infoDuringQuestion = info(w); });

    w->drawStep();

    ASSERT_EQ(prompter.count(PromptKind::Message), 1);
    const PromptRecord question = prompter.lastMessage();
    EXPECT_EQ(question.title, "Fin de la partie");
    EXPECT_EQ(question.icon, MessageIcon::Warning);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_TRUE(question.text.contains("La partie se termine sur un score de 312 points."));
    EXPECT_EQ(infoDuringQuestion, "Fin de la partie.");
    // The line holds the score, the clock's date and time, the player's name padded to a column,
    // the total, the average with a point, the game time to the minute and the mode.
    EXPECT_EQ(scoreFile(1),
              "312  11/12/26  22:38   Ilvan        312   13.00   01:02 Entra\xEEnement(auto).\r\n");
    EXPECT_TRUE(game.state().gameOver);
    EXPECT_TRUE(game.state().unsavedChanges);
    EXPECT_FALSE(button(w, "CmdReste")->isEnabled());
    // None left means the one queued Yes was used by the question.
    EXPECT_EQ(prompter.pendingAnswers(), 0);
}

TEST_F(EndOfGameWindowTest, AClassicGameTellsTheLeftoversThenRecordsTheWinnerAfterThem) {
    GameWindow* w = startGame(GameMode::Classic);
    ASSERT_NE(w, nullptr);
    setScores(w, 200, "20,00", 180, "18,00");
    emptyBagAndRacks(w, {kB, kE});
    prompter.clearRecords();
    // Ok dismisses the leftover notice and Yes accepts the best-score question.
    prompter.answerMessages({MessageAnswer::Ok, MessageAnswer::Yes});

    w->drawStep();

    const std::vector<PromptRecord> shown = prompter.messages();
    ASSERT_EQ(shown.size(), 2u);
    // The 4 points left on rack 2 move to the other player: 200 + 4 = 204 and 180 - 4 = 176, the
    // scores in the result and in the score line.
    EXPECT_EQ(shown[0].text,
              QString::fromUtf8("\r\nFin de la partie.\r\n\r\nOrla ajoute à son score 4 points, total "
                                "de la valeur des lettres restant dans le chevalet de Piet. Piet "
                                "retranche ce même total de son score."));
    EXPECT_EQ(shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(shown[0].title, "");
    EXPECT_TRUE(shown[1].text.startsWith(
        QString::fromUtf8("Avec un score de 204 à 176, Orla est le gagnant(te) de la partie.\r\n\r\n")));
    EXPECT_EQ(info(w),
              QString::fromUtf8("Avec un score de 204 à 176, Orla est le gagnant(te) de la partie."));
    EXPECT_EQ(scoreFile(2), "204  11/12/26  22:38   Orla         204   20.00   01:02 Classique (auto).\r\n");
    EXPECT_TRUE(game.state().gameOver);
}

// With the bag empty, a second turn in a row without a word ends a Classic game:
// the notice says why, each player loses the letters left on his own rack.
TEST_F(EndOfGameWindowTest, TwoPassesWithTheBagEmptyEndAClassicGame) {
    random.push(0.1); // Orla begins
    GameWindow* w = startGame(GameMode::Classic);
    ASSERT_NE(w, nullptr);
    setScores(w, 200, "20,00", 180, "18,00");
    emptyBagAndRacks(w, {kB, kE}); // Piet keeps B and E (4 points), Orla nothing
    prompter.clearRecords();
    // The first pass: its question only.
    prompter.answerMessage(MessageAnswer::Ok);
    button(w, "CmdPasse")->click();
    // After the first pass the game goes on and the turn moves to player 2.
    EXPECT_FALSE(game.state().gameOver);
    EXPECT_EQ(game.state().currentPlayer, 2);
    // The second: its question, the notice, the best-score question.
    prompter.answerMessages({MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Yes});
    button(w, "CmdPasse")->click();

    const std::vector<PromptRecord> shown = prompter.messages();
    // Records were cleared only before the first pass, so its question and the second click's
    // three messages make four.
    ASSERT_EQ(shown.size(), 4u);
    // Each player loses only his own leftovers: 200 - 0 = 200 and 180 - 4 = 176, unlike the 204 of
    // the game ended by a draw step.
    EXPECT_EQ(shown[2].text.toStdString(),
              std::string("\r\nFin de la partie.\r\n\r\nPlus aucun des deux joueurs ne peut placer de "
                          "mot : chacun retranche de son score la valeur des lettres restant sur son "
                          "chevalet.\r\n\r\nOrla : aucune lettre, 0 point en moins.\r\n"
                          "Piet : BE, 4 points en moins."));
    EXPECT_EQ(shown[2].icon, MessageIcon::Information);
    EXPECT_TRUE(shown[3].text.startsWith(
        QString::fromUtf8("Avec un score de 200 à 176, Orla est le gagnant(te) de la partie.")));
    EXPECT_EQ(info(w),
              QString::fromUtf8("Avec un score de 200 à 176, Orla est le gagnant(te) de la partie."));
    EXPECT_EQ(game.history().lines().back(), " 01  Piet : passe son tour.");
    EXPECT_EQ(scoreFile(2), "200  11/12/26  22:38   Orla         200   20.00   01:02 Classique (auto).\r\n");
    EXPECT_TRUE(game.state().gameOver);
    EXPECT_FALSE(button(w, "CmdPasse")->isEnabled());
}

// Classic: the player to move resigns from the window's menu; he loses although he
// leads, and only after he has said yes.
TEST_F(EndOfGameWindowTest, AClassicPlayerResignsFromTheMenuAndTheOtherWins) {
    random.push(0.1); // Orla begins
    GameWindow* w = startGame(GameMode::Classic);
    ASSERT_NE(w, nullptr);
    setScores(w, 200, "20,00", 180, "18,00");
    // The resigning player is read from the game rather than assumed, so the checks hold whichever
    // player begins.
    const int resigning = game.state().currentPlayer;
    const std::string name = resigning == 1 ? game.state().playerName1 : game.state().playerName2;
    const std::string winner = resigning == 1 ? game.state().playerName2 : game.state().playerName1;
    // Builds a fresh menu on each call, so the entry's enabled state is read as it stands at that
    // moment.
    const auto resign = [w] {
        std::unique_ptr<QMenu> menu(w->gameMenu());
        QAction* action = menu->findChild<QAction*>(QStringLiteral("MnuAbandon"));
        EXPECT_NE(action, nullptr);
        if (action != nullptr) {
            EXPECT_TRUE(action->isEnabled());
            action->trigger();
        }
    };
    // No: nothing changes.
    prompter.clearRecords();
    // Answering No to the confirmation must leave the game running in its laying phase, with only
    // that one prompt shown.
    prompter.answerMessage(MessageAnswer::No);
    resign();
    EXPECT_EQ(prompter.count(PromptKind::Message), 1);
    EXPECT_FALSE(game.state().gameOver);
    EXPECT_EQ(game.phase(), TurnPhase::Laying);

    // Yes: the notice, then the winner's result and its best-score question.
    prompter.clearRecords();
    // Yes to the confirmation, Ok to the notice, Yes to the best-score question.
    prompter.answerMessages({MessageAnswer::Yes, MessageAnswer::Ok, MessageAnswer::Yes});
    resign();

    const std::vector<PromptRecord> shown = prompter.messages();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Abandonner"));
    EXPECT_TRUE(shown[1].text.contains(QString::fromStdString(name + " abandonne la partie.")));
    const bool orlaWins = winner == "Orla";
    EXPECT_TRUE(shown[2].text.contains(QString::fromStdString(winner + " est le gagnant(te)")));
    // The Info label shows the first line of the result message.
    EXPECT_EQ(info(w).toStdString(), shown[2].text.section(QStringLiteral("\r\n"), 0, 0).toStdString());
    EXPECT_EQ(game.history().lines().back(), " 01  " + name + " : abandonne la partie.");
    EXPECT_TRUE(game.state().gameOver);
    // The winner's line keeps the score he already had, 200 or 180, so a leader who resigns loses
    // with the higher score.
    EXPECT_TRUE(scoreFile(2).find(orlaWins ? "Orla         200" : "Piet         180") != std::string::npos)
        << scoreFile(2);
    std::unique_ptr<QMenu> after(w->gameMenu());
    // Once the game is over, the resign entry is disabled.
    EXPECT_FALSE(after->findChild<QAction*>(QStringLiteral("MnuAbandon"))->isEnabled());
}

// Training: the bag empty and no word of the list can be laid with the rack: the
// draw step ends the game and says why.
TEST_F(EndOfGameWindowTest, ARackLaidNowhereEndsATrainingGame) {
    state.words = WordList::fromWords({"MER", "MERS", "ES"});
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    setScores(w, 150, "15,00", 0, "0,00");
    emptyBagAndRacks(w);
    // Rack 1 keeps K, W, X, Y and Z: no word of the list.
    int k = 1;
    // Moves K, W, X, Y and Z tiles into rack 1 from slot 1 and stops once slot 5 is filled, so at
    // most five tiles move.
    for (int t = 1; t <= kTileCount; ++t) {
        const char face = tileFace(t);
        if ((face == 'K' || face == 'W' || face == 'X' || face == 'Y' || face == 'Z') &&
            game.table().tiles.tileOnSlot(1, 5) == 0) {
            game.table().squareMarks.set(place::squareOf(game.table().tiles[t].place), 0);
            game.table().tiles[t].place = place::slot(1, k++);
            game.table().tiles[t].movable = true;
        }
    }
    // Empty squares for the rack to look at: the board keeps only the centre's tile.
    for (int t = 1; t <= kTileCount; ++t) {
        // Each tile on a square above 1 goes back to its home and its square mark is cleared.
        if (const int square = place::squareOf(game.table().tiles[t].place); square > 1) {
            game.table().squareMarks.set(square, 0);
            game.table().tiles[t].place = place::home(t);
        }
    }
    prompter.clearRecords();
    // Ok dismisses the notice and No declines recording the score.
    prompter.answerMessages({MessageAnswer::Ok, MessageAnswer::No});

    w->drawStep();

    const std::vector<PromptRecord> shown = prompter.messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text,
              QString::fromUtf8("\r\nFin de la partie.\r\n\r\nLe sac est vide et les lettres de "
                                "votre chevalet ne peuvent plus former aucun mot sur la grille."));
    EXPECT_TRUE(shown[1].text.contains(QStringLiteral("La partie se termine sur un score de 150 points.")));
    EXPECT_TRUE(game.state().gameOver);
}

TEST_F(EndOfGameWindowTest, NoWritesNothingButTheGameIsOver) {
    GameWindow* w = startGame(GameMode::Duplicate);
    ASSERT_NE(w, nullptr);
    setScores(w, 290, "14,50", 320, "16,00");
    emptyBagAndRacks(w);
    prompter.clearRecords();
    prompter.answerMessage(MessageAnswer::No);

    w->drawStep();

    ASSERT_EQ(prompter.count(PromptKind::Message), 1);
    // Player 2 wins 320 to 290, and the Duplicate result names the winner before giving the
    // scores.
    EXPECT_TRUE(prompter.lastMessage().text.contains(QString::fromUtf8(
        "Soline est le gagnant(te) de cette partie qui se termine sur un score de 320 à 290.")));
    EXPECT_EQ(info(w), "Fin de la partie");
    // Declining writes no score file at all, yet the game is still over.
    EXPECT_FALSE(scoreFileExists(3));
    EXPECT_TRUE(game.state().gameOver);
}

TEST_F(EndOfGameWindowTest, ADuplicateTieIsRecordedForBothPlayers) {
    GameWindow* w = startGame(GameMode::Duplicate);
    ASSERT_NE(w, nullptr);
    setScores(w, 300, "15,00", 300, "15,00");
    emptyBagAndRacks(w);
    prompter.clearRecords();
    prompter.answerMessage(MessageAnswer::Yes);

    w->drawStep();

    EXPECT_TRUE(prompter.lastMessage().text.startsWith(
        QString::fromUtf8("Avec un score de 300 à 300, il y a égalité entre les joueurs.      \r\n\r\n")));
    EXPECT_EQ(info(w), QString::fromUtf8("Avec un score de 300 à 300, il y a égalité entre les joueurs."));
    // A tie still writes its score line in the Duplicate score file.
    EXPECT_EQ(scoreFile(3), "300  11/12/26  22:38   Marc Soli    300   15.00   01:02 Duplicate (auto).\r\n");
}

TEST_F(EndOfGameWindowTest, AFailedWriteIsReportedAndTheGameStillEnds) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    setScores(w, 100, "10,00", 0, "0,00");
    // A folder made where the Training score file goes makes the write fail.
    fs::create_directories(fs::path(folder().toStdString()) / "motrsco1.ret");
    // Setting the end cause and calling runEndOfGame directly skips both the draw step and the
    // board set-up.
    game.turn().endCause = EndCause::TrainingRackEmptied;
    prompter.clearRecords();
    prompter.answerMessage(MessageAnswer::Yes);

    runEndOfGame(program, *w);

    // The failure is recorded in state.error with its location code and error number, and the game
    // still ends.
    EXPECT_EQ(state.error.locationCode, "107");
    EXPECT_EQ(state.error.errorNumber, 75);
    EXPECT_TRUE(game.state().gameOver);
}

} // namespace
} // namespace lettrix
