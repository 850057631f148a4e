/*
 * Checks how endOfGame turns a finished game into the texts and best-score entry shown at its end.
 * Each test builds a Finished fixture holding the state and table as the draw step leaves them,
 * changes the few fields a case needs, and calls endOfGame. That call reads only these two and
 * returns an EndOfGame value: an optional notice, info lines before and after the yes/no question,
 * the question itself, the score kind and the entry to record. Messages are compared whole, so any
 * change of spacing, line break or punctuation fails them. The last test covers the pair of calls
 * that bracket the end of a game on GameState.
 */
#include "engine/game/EndOfGame.h"

#include "engine/game/Places.h"
#include "engine/game/StandaloneGame.h"
#include "engine/game/Strength.h"
#include "engine/records/RuntimeError.h"

#include <gtest/gtest.h>

namespace lettrix {
namespace {

// A finished game: the scores as the draw step leaves them, and the names.
struct Finished {
    // Takes the end cause as a plain number so the case tables below can list raw causes; it casts
    // and delegates to the EndCause constructor.
    Finished(int endCause, int total1, int total2)
        : Finished(static_cast<EndCause>(endCause), total1, total2) {}
    // Fixes both names and both averages so every expected entry can name them; only the end cause
    // and the two totals vary from case to case.
    Finished(EndCause endCause, int total1, int total2) {
        state.window.endCause = endCause;
        state.game.playerName1 = "Orla";
        state.game.playerName2 = "Piet";
        table.scores.total1 = total1;
        table.scores.total2 = total2;
        table.scores.average1 = "12,50";
        table.scores.average2 = "9,75";
    }
    // Builds the result from the current table and state on each call, so fields a test changes
    // after construction are seen.
    EndOfGame end() { return endOfGame(table, state); }
    StandaloneGame state;
    Table table;
};

TEST(EndOfGame, TrainingAnnouncesThePointsAndOffersPlayer1sEntry) {
    // Training with cause 11: the expected texts use only player 1's total, and the 0 for player 2
    // appears nowhere.
    Finished f(11, 312, 0);
    f.state.game.playerName1 = "Ilvan";
    f.table.scores.average1 = "13,00";
    const EndOfGame end = f.end();
    EXPECT_FALSE(end.notice);
    EXPECT_EQ(end.infoBeforeQuestion, "Fin de la partie.");
    EXPECT_FALSE(end.infoAfterQuestion);
    EXPECT_EQ(end.question, (Message{"\r\nLa partie se termine sur un score de 312 points.\r\n\r\n"
                                     "Voulez-vous inscrire ce résultat dans le tableau      \r\n"
                                     "          récapitulant les meilleurs scores ?",
                                     "Fin de la partie", MessageIcon::Warning, MessageButtons::YesNo}));
    EXPECT_EQ(end.scoreKind, ScoreKind::Training);
    // The entry takes player 1's name, total and average, with the total written as the text
    // "312".
    EXPECT_EQ(end.entry, (ScoreEntry{"Ilvan", "312", "13,00", " Entraînement(auto)."}));
}

constexpr const char* kRecord =
    "Voulez-vous inscrire ce résultat dans le tableau récapitulant les meilleurs scores ?      ";

TEST(EndOfGame, ClassicTellsTheLeftoverTransferThenTheResult) {
    struct Case {
        int endCause;
        int total1, total2;
        const char* notice;
        const char* result; // Info before the question and first line of the question
        ScoreEntry entry;
    };
    // The subject of the leftover text is fixed by the cause: for 21 player 1 receives the 4
    // points, for 22 player 2, whoever ends up winning.
    const std::string p1Adds =
        "Orla ajoute à son score 4 points, total de la valeur des lettres restant dans le "
        "chevalet de Piet. Piet retranche ce même total de son score.";
    const std::string p2Adds =
        "Piet ajoute à son score 4 points, total de la valeur des lettres restant dans le "
        "chevalet de Orla. Orla retranche ce même total de son score.";
    const Case cases[] = {
        {21,
         204,
         180,
         p1Adds.c_str(),
         "Avec un score de 204 à 180, Orla est le gagnant(te) de la partie.",
         {"Orla", "204", "12,50", " Classique (auto)."}},
        // Player 2 wins: the points stay in the order player 1, player 2.
        {21,
         150,
         171,
         p1Adds.c_str(),
         "Avec un score de 150 à 171, Piet est le gagnant(te) de la partie.",
         {"Piet", "171", "9,75", " Classique (auto)."}},
        {22,
         -3,
         95,
         p2Adds.c_str(),
         "Avec un score de -3 à 95, Piet est le gagnant(te) de la partie.",
         {"Piet", "95", "9,75", " Classique (auto)."}},
    };
    // In each case the notice opens with the end line, the result goes both into the info before
    // the question and at the head of the question, and the entry holds the winner's name, total
    // and average.
    for (const Case& c : cases) {
        Finished f(c.endCause, c.total1, c.total2);
        // The 4 leftover points appear only in the notice; the totals are used as they stand.
        f.state.window.leftoverPoints = 4;
        const EndOfGame end = f.end();
        ASSERT_TRUE(end.notice);
        EXPECT_EQ(*end.notice, (Message{std::string("\r\nFin de la partie.\r\n\r\n") + c.notice, "",
                                        MessageIcon::Information, MessageButtons::Ok}));
        EXPECT_EQ(end.infoBeforeQuestion, c.result);
        EXPECT_FALSE(end.infoAfterQuestion);
        EXPECT_EQ(end.question, (Message{std::string(c.result) + "\r\n\r\n" + kRecord, "Fin de la partie",
                                         MessageIcon::Warning, MessageButtons::YesNo}));
        EXPECT_EQ(end.scoreKind, ScoreKind::Classic);
        EXPECT_EQ(end.entry, c.entry);
    }
}

// Classic and Duplicate announce a tie the same way and record one shared entry.
TEST(EndOfGame, ATieIsAnnouncedAndRecordedForBothPlayers) {
    // Causes 21 and 22 give Classic and 31 Duplicate in the other tests; here only the Classic
    // causes keep a notice.
    for (const int cause : {21, 22, 31}) {
        Finished f(cause, 250, 250);
        f.state.game.playerName1 = "Marceline";
        f.state.game.playerName2 = "Sol";
        const EndOfGame end = f.end();
        const std::string tie = "Avec un score de 250 à 250, il y a égalité entre les joueurs.";
        // On a tie the result moves from before the question to after it, and the question pads
        // the line with six spaces.
        EXPECT_FALSE(end.infoBeforeQuestion) << cause;
        EXPECT_EQ(end.question, (Message{tie + "      \r\n\r\n" + kRecord, "Fin de la partie",
                                         MessageIcon::Warning, MessageButtons::YesNo}))
            << cause;
        EXPECT_EQ(end.infoAfterQuestion, tie) << cause;
        // The shared name joins both names cut to at most four characters with a space:
        // "Marceline" and "Sol" give "Marc Sol".
        EXPECT_EQ(end.entry.name, "Marc Sol") << cause;
        EXPECT_EQ(end.entry.points, "250") << cause;
        // The shared entry takes player 1's average, "12,50", not player 2's "9,75".
        EXPECT_EQ(end.entry.average, "12,50") << cause;
        EXPECT_EQ(end.notice.has_value(), cause != 31) << cause;
    }
}

TEST(EndOfGame, DuplicateNamesTheWinnerWithHisPointsFirst) {
    struct Case {
        int total1, total2;
        const char* line;
        std::optional<std::string> infoAfter;
        ScoreEntry entry;
    };
    // Whoever wins, the higher total comes first, so 290 to 320 still reads "320 à 290".
    const Case cases[] = {
        {320,
         290,
         "Orla est le gagnant(te) de cette partie qui se termine sur un score de 320 à 290.",
         "Fin de la partie.",
         {"Orla", "320", "12,50", " Duplicate (auto)."}},
        // Player 2 leads: his points come first and Info keeps the draw step's text.
        {290,
         320,
         "Piet est le gagnant(te) de cette partie qui se termine sur un score de 320 à 290.",
         std::nullopt,
         {"Piet", "320", "9,75", " Duplicate (auto)."}},
    };
    for (const Case& c : cases) {
        // Cause 31 gives no notice and no info before the question, only the question and what
        // follows it.
        Finished f(31, c.total1, c.total2);
        const EndOfGame end = f.end();
        EXPECT_FALSE(end.notice);
        EXPECT_FALSE(end.infoBeforeQuestion);
        EXPECT_EQ(end.question, (Message{std::string("\r\n") + c.line + "\r\n\r\n" + kRecord,
                                         "Fin de la partie", MessageIcon::Warning, MessageButtons::YesNo}));
        // A player 1 win sets the info after the question to the end line; a player 2 win leaves
        // it unset, keeping the draw step's text.
        EXPECT_EQ(end.infoAfterQuestion, c.infoAfter);
        EXPECT_EQ(end.scoreKind, ScoreKind::Duplicate);
        EXPECT_EQ(end.entry, c.entry);
    }
}

// Training and Classic follow the manual-draw option as it stands; Duplicate
// follows how the game was begun, since the option may have switched itself off.
TEST(EndOfGame, TheKindOfDrawComesFromTheOptionOrFromTheDuplicateGame) {
    struct Case {
        int endCause;
        int option, gameManual;
        const char* kind;
    };
    // Each cause appears with option and game flag set opposite ways, so only the one the kind
    // reads decides between "manu" and "auto".
    const Case cases[] = {
        {11, 1, 0, " Entraînement(manu)."}, {11, 0, 1, " Entraînement(auto)."},
        {21, 1, 0, " Classique (manu)."},   {22, 0, 1, " Classique (auto)."},
        {31, 0, 1, " Duplicate (manu)."},   {31, 1, 0, " Duplicate (auto)."},
    };
    for (const Case& c : cases) {
        Finished f(c.endCause, 100, 50);
        // Both are 16-bit values; in the expected kinds 1 gives "manu" and 0 "auto".
        f.state.options.manualDraw = static_cast<std::int16_t>(c.option);
        f.state.window.manualDrawGame = static_cast<std::int16_t>(c.gameManual);
        EXPECT_EQ(f.end().entry.kind, c.kind) << c.endCause;
    }
}

// Whoever wins a game against the computer, its line in the best scores says
// which computer it was; the name column keeps its ten characters.
TEST(EndOfGame, AGameAgainstTheComputerRecordsItsStrengthWithTheKind) {
    struct Case {
        int total1, total2;
        Strength strength;
        ScoreEntry entry;
    };
    // When the computer wins, its name "Ordinateur" is recorded; on a tie both names are cut as in
    // the tie test, giving "Orla Ordi".
    const Case cases[] = {
        {100, 50, Strength::Expert, {"Orla", "100", "12,50", " Classique (auto) - Ordinateur (Expert)."}},
        {50,
         100,
         Strength::Beginner,
         {"Ordinateur", "100", "9,75", " Classique (auto) - Ordinateur (Débutant)."}},
        {70,
         70,
         Strength::Amateur,
         {"Orla Ordi", "70", "12,50", " Classique (auto) - Ordinateur (Amateur)."}},
    };
    for (const Case& c : cases) {
        Finished f(21, c.total1, c.total2);
        // The computer is set up by its name, its seat (player 2) and its strength, which the
        // entry names after the kind.
        f.state.game.playerName2 = kComputerName;
        f.state.game.computerPlayer = 2;
        f.state.game.computerStrength = c.strength;
        const EndOfGame end = f.end();
        EXPECT_EQ(end.entry, c.entry) << c.total1 << "-" << c.total2;
        EXPECT_EQ(end.scoreKind, ScoreKind::Classic);
    }
}

// A blocked game says why it ended before the usual result.
TEST(EndOfGame, ABlockedClassicGameSaysWhyAndWhatEachPlayerLost) {
    // Player 2 leads 152 to 140, so Piet is the winner and the entry names him.
    Finished f(kClassicBlockedEnd, 140, 152);
    f.table.tiles[1].place = place::slot(1, 1);   // A, 1 point
    f.table.tiles[100].place = place::slot(1, 3); // Z, 10 points
    f.table.tiles[101].place = place::slot(2, 2); // a blank, 0
    const EndOfGame end = f.end();
    ASSERT_TRUE(end.notice);
    // Each player's loss is the sum of the values left on his rack: 1 + 10 = 11 for Orla; a lone
    // blank is worth 0 and takes the singular "point".
    EXPECT_EQ(end.notice->text,
              "\r\nFin de la partie.\r\n\r\nPlus aucun des deux joueurs ne peut placer de mot : chacun "
              "retranche de son score la valeur des lettres restant sur son chevalet.\r\n\r\n"
              "Orla : AZ, 11 points en moins.\r\nPiet : ?, 0 point en moins.");
    EXPECT_EQ(end.notice->icon, MessageIcon::Information);
    const std::string result = "Avec un score de 140 à 152, Piet est le gagnant(te) de la partie.";
    EXPECT_EQ(end.infoBeforeQuestion, result);
    EXPECT_EQ(end.question.text, result + "\r\n\r\n" + kRecord);
    EXPECT_EQ(end.scoreKind, ScoreKind::Classic);
    EXPECT_EQ(end.entry.name, "Piet");
}

TEST(EndOfGame, ABlockedTrainingOrDuplicateGameSaysWhyThenEndsAsUsual) {
    const std::string why =
        "\r\nFin de la partie.\r\n\r\nLe sac est vide et les lettres de votre chevalet ne "
        "peuvent plus former aucun mot sur la grille.";
    const struct {
        EndCause blocked;
        EndCause usual;
    } cases[] = {{kTrainingBlockedEnd, kTrainingEnd}, {kDuplicateBlockedEnd, kDuplicateEnd}};
    for (const auto& c : cases) {
        // The same totals under the blocked and the usual cause show that blocking adds the notice
        // and changes nothing else.
        Finished blocked(c.blocked, 200, 150);
        Finished usual(c.usual, 200, 150);
        const EndOfGame a = blocked.end();
        const EndOfGame b = usual.end();
        ASSERT_TRUE(a.notice);
        EXPECT_EQ(a.notice->text, why);
        EXPECT_FALSE(b.notice);
        EXPECT_EQ(a.question, b.question);
        EXPECT_EQ(a.entry, b.entry);
        EXPECT_EQ(a.infoBeforeQuestion, b.infoBeforeQuestion);
        EXPECT_EQ(a.infoAfterQuestion, b.infoAfterQuestion);
    }
}

TEST(EndOfGame, AnUnknownEndCauseIsAFailure) {
    // Cause 0 matches none of the handled causes, so endOfGame throws instead of returning a
    // result.
    Finished f(0, 10, 10);
    EXPECT_THROW(f.end(), RuntimeError);
}

TEST(EndOfGame, TheGameMayBeSavedThenIsOver) {
    GameState g;
    // beginEndOfGame marks the game as changed so it can be saved while leaving it open;
    // finishEndOfGame, called after, closes it.
    beginEndOfGame(g);
    EXPECT_TRUE(g.unsavedChanges);
    EXPECT_FALSE(g.gameOver);
    finishEndOfGame(g);
    EXPECT_TRUE(g.gameOver);
}

} // namespace
} // namespace lettrix
