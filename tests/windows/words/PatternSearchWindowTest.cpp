/*
 * Checks the pattern search window, which finds the words of a pattern's length whose known
 * letters match, with a star or an underscore standing for any letter. A click on CmdRechercher
 * disables the window, shows the waiting frame Fra1 and starts Timer3. timer3Step stops that timer
 * and starts Timer1, and runSearch then fills List1, sets the count in Label3 and enables the
 * window again. The tests call those two steps directly instead of waiting on the timers. Other
 * cases cover the star limit, the T2 counter, placement under the game window, the information
 * box, a missing list, closing and a failing search.
 */
#include "windows/words/PatternSearchWindow.h"

#include "engine/records/RuntimeError.h"
#include "engine/words/WordSearch.h"
#include "windows/base/Twips.h"
#include "windows/records/ErrorWindow.h"
#include "windows/words/WordToolFixture.h"
#include "windows/words/WordTools.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstring>

namespace lettrix {
namespace {

class FrmRMotTest : public WordToolFixture {
protected:
    void SetUp() override {
        WordToolFixture::SetUp();
        // The twelve words give small sorted answers. Three seven-letter words fit _B__TR_, while
        // ABATTUE differs at its sixth letter.
        state.words = WordList::fromWords({"ZOO", "ZOB", "ANE", "ZONA", "ZONE", "ABATTRA", "ABATTRE",
                                           "EBATTRE", "ABATTUE", "SAUTE", "SAUTA", "SOUTE"});
    }
    PatternSearchWindow* open(QWidget* from = nullptr) {
        showPatternSearch(program, from);
        return kept<PatternSearchWindow>("FrmRMot");
    }
    QLineEdit* t1(QWidget* w) { return part<QLineEdit>(w, QStringLiteral("T1")); }
    QString found(QWidget* w) { return part<QLabel>(w, QStringLiteral("Label3"))->text(); }
    wordtools::WordListBox* list(QWidget* w) {
        return part<wordtools::WordListBox>(w, QStringLiteral("List1"));
    }
    QFrame* waiting(QWidget* w) { return part<QFrame>(w, QStringLiteral("Fra1")); }
    // The whole search as the timers run it.
    void search(PatternSearchWindow* w, const QString& pattern) {
        // Each stage is called directly, in the order the timers would fire, so the search has
        // ended before the helper returns.
        t1(w)->setText(pattern);
        button(w, "CmdRechercher")->click();
        w->timer3Step();
        w->runSearch();
    }
};

TEST_F(FrmRMotTest, FindsTheWordsOfThePatternsLength) {
    struct Case {
        QString pattern;
        QStringList words;
        QString count;
    };
    // For example, "*B**TR*" keeps the seven-letter words with B second and T, R fifth and sixth:
    // ABATTRA, ABATTRE and EBATTRE. Lower-case letters match as upper-case, as "ab**t**" shows.
    const Case cases[] = {
        {QStringLiteral("*B**TR*"), {"ABATTRA", "ABATTRE", "EBATTRE"}, QStringLiteral("3 mots")},
        {QStringLiteral("ab**t**"), {"ABATTRA", "ABATTRE", "ABATTUE"}, QStringLiteral("3 mots")},
        {QStringLiteral("Z**"), {"ZOB", "ZOO"}, QStringLiteral("2 mots")},
        {QStringLiteral("S*UT*"), {"SAUTA", "SAUTE", "SOUTE"}, QStringLiteral("3 mots")},
        // Known letters only: the word itself, "1 mots"; or nothing, "0 mot".
        {QStringLiteral("ZONE"), {"ZONE"}, QStringLiteral("1 mots")},
        {QStringLiteral("ZONS"), {}, QStringLiteral("0 mot")},
        // A digit, a blank or an accented letter fits no word.
        {QStringLiteral("Z*1"), {}, QStringLiteral("0 mot")},
        {QStringLiteral("Z* "), {}, QStringLiteral("0 mot")},
        {QStringLiteral("ZON\u00C9"), {}, QStringLiteral("0 mot")},
        // An underscore stands for any letter and is not counted as a star.
        {QStringLiteral("___"), {"ANE", "ZOB", "ZOO"}, QStringLiteral("3 mots")},
    };
    PatternSearchWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Utilitaire de recherche de mots"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        // Every case reuses the same window, so each search must replace the previous list and
        // count.
        search(w, c.pattern);
        EXPECT_EQ(items(list(w)), c.words);
        EXPECT_EQ(found(w), c.count);
        EXPECT_EQ(w->focusWidget(), t1(w));
    }
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(FrmRMotTest, ASearchShowsTheWaitingFrameThenRunsOnTwoTimers) {
    PatternSearchWindow* w = open();
    QPushButton* rechercher = button(w, "CmdRechercher");
    auto* timer3 = part<QTimer>(w, QStringLiteral("Timer3"));
    auto* timer1 = part<QTimer>(w, QStringLiteral("Timer1"));
    EXPECT_TRUE(waiting(w)->isHidden());
    EXPECT_EQ(part<QLabel>(w, QStringLiteral("Lbl1"))->text(),
              QStringLiteral("Recherche en cours.\nPatientez..."));

    t1(w)->setText(QStringLiteral("z*o"));
    rechercher->click();
    // patternLength is already set once the click is handled, before either timer step runs.
    EXPECT_EQ(w->patternLength(), 3);
    EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(waiting(w)->isHidden());
    EXPECT_TRUE(list(w)->isHidden());
    EXPECT_TRUE(timer3->isActive());
    // Timer3 runs at 100 ms and Timer1 at 200 ms, and the window stays disabled between the two
    // steps.
    EXPECT_EQ(timer3->interval(), 100);

    w->timer3Step();
    EXPECT_FALSE(timer3->isActive());
    EXPECT_TRUE(timer1->isActive());
    EXPECT_EQ(timer1->interval(), 200);
    EXPECT_TRUE(rechercher->isEnabledTo(w)); // itself enabled, inside the disabled window
    EXPECT_FALSE(w->isEnabled());

    w->runSearch();
    EXPECT_FALSE(timer1->isActive());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(waiting(w)->isHidden());
    EXPECT_FALSE(list(w)->isHidden());
    EXPECT_EQ(items(list(w)), QStringList{QStringLiteral("ZOO")});
}

TEST_F(FrmRMotTest, RefusesMoreStarsThanThePatternLengthAllows) {
    struct Case {
        QString pattern;
        bool searched;
    };
    // The cases show the limit. At lengths 3 and 4 a pattern may hold one star fewer than its
    // length, so "**Z" and "A***" pass. From length 5 to 9 it may hold two fewer, so "A***E"
    // passes with three stars and "****E" is refused with four.
    const Case cases[] = {
        {QStringLiteral("**Z"), true},       {QStringLiteral("***"), false},
        {QStringLiteral("A***"), true},      {QStringLiteral("****"), false},
        {QStringLiteral("A***E"), true},     {QStringLiteral("****E"), false},
        {QStringLiteral("A****E"), true},    {QStringLiteral("*****E"), false},
        {QStringLiteral("A*****E"), true},   {QStringLiteral("******E"), false},
        {QStringLiteral("A******E"), true},  {QStringLiteral("*******E"), false},
        {QStringLiteral("A*******E"), true}, {QStringLiteral("********E"), false},
    };
    PatternSearchWindow* w = open();
    QPushButton* rechercher = button(w, "CmdRechercher");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        // Records are cleared each round so that lastMessage and empty() refer to this pattern
        // only.
        prompter.clearRecords();
        t1(w)->setText(c.pattern);
        ASSERT_TRUE(rechercher->isEnabled());
        rechercher->click();
        if (c.searched) {
            EXPECT_TRUE(prompter.messages().empty());
            EXPECT_FALSE(waiting(w)->isHidden());
            // An accepted search is run to its end, which enables the window again for the next
            // case.
            w->timer3Step();
            w->runSearch();
        } else {
            EXPECT_EQ(prompter.lastMessage().message(),
                      (Message{"Le nombre de caractère '' * '' est trop important, Modifiez la recherche.",
                               "Motrellographe", MessageIcon::Critical, MessageButtons::Ok}));
            EXPECT_TRUE(waiting(w)->isHidden());
            EXPECT_TRUE(w->isEnabled());
            // Nothing runs; "Rechercher" waits for the text to change.
            EXPECT_FALSE(part<QTimer>(w, QStringLiteral("Timer3"))->isActive());
            EXPECT_FALSE(rechercher->isEnabled());
            // After a refusal the pattern is left selected, and the button comes back only when
            // the text changes.
            EXPECT_EQ(t1(w)->selectedText(), c.pattern);
            t1(w)->setText(QStringLiteral("ZOO"));
            EXPECT_TRUE(rechercher->isEnabled());
        }
    }
}

TEST_F(FrmRMotTest, TheTextBoxCountsItsCharactersAndNeedsThree) {
    PatternSearchWindow* w = open();
    QPushButton* rechercher = button(w, "CmdRechercher");
    auto* t2 = part<QLineEdit>(w, QStringLiteral("T2"));
    // T2 is a disabled box that echoes the length of T1 as a number.
    EXPECT_FALSE(t2->isEnabled());
    EXPECT_EQ(t1(w)->maxLength(), 9);
    EXPECT_FALSE(rechercher->isEnabled());
    // The search button needs at least three characters: "Z*O" enables it, and clearing the text
    // disables it again.
    const std::pair<const char*, bool> cases[] = {{"Z", false}, {"Z*", false}, {"Z*O", true}, {"", false}};
    for (const auto& [text, enabled] : cases) {
        t1(w)->setText(QString::fromLatin1(text));
        EXPECT_EQ(t2->text(), QString::number(std::strlen(text)));
        EXPECT_EQ(rechercher->isEnabled(), enabled) << text;
    }
}

TEST_F(FrmRMotTest, OpensBelowTheGameWindowsCornerAndInfoExplainsThePattern) {
    GameWindow* game = startGame(GameMode::Training);
    game->move(100, 80);
    button(game, "CmdUtilit")->click();
    PatternSearchWindow* w = kept<PatternSearchWindow>("FrmRMot");
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->parentWidget(), game);
    // The window opens at the game window's position plus an offset of 200 by 500 converted by
    // twips::point, and it is not a child of the game window.
    EXPECT_EQ(w->pos(), QPoint(100, 80) + twips::point(200, 500));

    button(w, "CmdInfo")->click();
    const PromptRecord shown = prompter.lastMessage();
    EXPECT_EQ(shown.title, QStringLiteral("Utilitaire de recherche de mots"));
    EXPECT_EQ(shown.icon, MessageIcon::Information);
    const QStringList lines = shown.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0],
              QStringLiteral(
                  "Cet utilitaire permet de rechercher des mots dont on ne connaît que certaines lettres."));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[3], QStringLiteral("Exemple:"));
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("''ABATTRA'', ''ABATTRE'', ''EBATTRA'' et ''EBATTRE''.")));
    EXPECT_EQ(lines[5],
              QStringLiteral("La recherche peut s'effectuer sur des mots dont la longueur est comprise "
                             "entre 3 et 9 lettres."));
}

TEST_F(FrmRMotTest, TheHelpExampleFindsItsFourWordsInTheShippedList) {
    state.words = shippedList();
    PatternSearchWindow* w = open();
    search(w, QStringLiteral("*B**TR*"));
    const QStringList words = items(list(w));
    for (const char* word : {"ABATTRA", "ABATTRE", "EBATTRA", "EBATTRE"}) {
        EXPECT_TRUE(words.contains(QString::fromLatin1(word))) << word;
    }
    // Stars are searched as underscores: the window's list equals the engine's wordsMatching
    // result for the same pattern written with underscores.
    EXPECT_EQ(words, qstrings(WordSearch(shippedList()).wordsMatching("_B__TR_")));
    EXPECT_EQ(found(w), QStringLiteral("%1 mots").arg(words.size()));
}

TEST_F(FrmRMotTest, FindsNothingWithoutTheWordListFile) {
    loseTheWordListFile();
    PatternSearchWindow* w = open();
    search(w, QStringLiteral("Z**"));
    // With no list file the search still completes, leaving an empty list and the "0 mot" count.
    EXPECT_EQ(list(w)->count(), 0);
    EXPECT_EQ(found(w), QStringLiteral("0 mot"));
}

TEST_F(FrmRMotTest, ClosingDestroysIt) {
    PatternSearchWindow* w = open();
    t1(w)->setText(QStringLiteral("Z**"));
    button(w, "CmdFermer")->click();
    EXPECT_EQ(kept<PatternSearchWindow>("FrmRMot"), nullptr);
    // Unlike the dictionary, closing destroys this window and leaves the closed-window flag at
    // zero.
    EXPECT_EQ(state.errorCounters.windowClosedFlag, 0);
    settle();
    // The next opening is a new window with an empty pattern.
    EXPECT_EQ(t1(open())->text(), QString());
}

// A search whose engine fails.
class FailingFrmRMot : public PatternSearchWindow {
public:
    using PatternSearchWindow::PatternSearchWindow;

protected:
    // Whatever the pattern, the engine search throws an out-of-memory error inside runSearch.
    std::vector<std::string_view> matchingWords(const std::string&) const override {
        throw RuntimeError(errnum::kOutOfMemory);
    }
};

TEST_F(FrmRMotTest, AFailingSearchIsReportedUncountedAndTheWindowComesBack) {
    // Built on the stack rather than through showPatternSearch, so it is not a kept window and is
    // destroyed at the end of the test.
    FailingFrmRMot w(program, nullptr);
    t1(&w)->setText(QStringLiteral("Z**"));
    button(&w, "CmdRechercher")->click();
    w.timer3Step();
    w.runSearch();
    // The failure is recorded in the program state with location code "130" and the number of the
    // thrown error.
    EXPECT_EQ(state.error.locationCode, "130");
    EXPECT_EQ(state.error.errorNumber, errnum::kOutOfMemory);
    // The report does not count toward the three that end the program.
    EXPECT_EQ(state.errorCounters.windowClosedFlag, 1);
    ASSERT_NE(program.errorWindow(), nullptr);
    // After the failure the window is enabled again, its waiting frame is hidden and it shows a
    // zero count.
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(waiting(&w)->isHidden());
    EXPECT_EQ(found(&w), QStringLiteral("0 mot"));
    // The error window the program holds is deleted here, so none is left open once the test ends.
    delete program.errorWindow();
}

} // namespace
} // namespace lettrix
