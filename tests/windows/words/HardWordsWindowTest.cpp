/*
 * Checks the hard-words window, which lists the words of one length that hold one letter. A letter
 * picked in CboLet and a length picked in CboLong together fill the text T1, one word per line,
 * and set the count in LblInfo; a letter alone lists nothing. The fixture sets a thirteen-word
 * list, so the expected lists are small and sorted, and one case compares the window against
 * WordSearch on the shipped list. Other cases check that the window works with no word-list file
 * and that closing destroys it, so the next opening starts with nothing chosen.
 */
#include "windows/words/HardWordsWindow.h"

#include "engine/words/WordSearch.h"
#include "windows/words/WordToolFixture.h"
#include "windows/words/WordTools.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace lettrix {
namespace {

class FrmDuresTest : public WordToolFixture {
protected:
    void SetUp() override {
        WordToolFixture::SetUp();
        state.words = WordList::fromWords(
            {"HA", "JE", "AH", "OH", "HOP", "ZOO", "XYZ", "HIER", "HUHU", "ZONE", "KAKI", "HACHE", "JOUXTE"});
    }
    HardWordsWindow* open() {
        showHardWords(program, nullptr);
        return kept<HardWordsWindow>("FrmDures");
    }
    QComboBox* combo(QWidget* w, const char* name) { return part<QComboBox>(w, QString::fromLatin1(name)); }
    QStringList listed(QWidget* w) {
        const QString text = part<QPlainTextEdit>(w, QStringLiteral("T1"))->toPlainText();
        // Splitting an empty string would yield one empty item, so an empty box is mapped to an
        // empty list.
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
    QString info(QWidget* w) { return part<QLabel>(w, QStringLiteral("LblInfo"))->text(); }
    // The letter is set before the length, and the list appears only once both are chosen.
    void choose(QWidget* w, const QString& letter, const QString& length) {
        combo(w, "CboLet")->setCurrentText(letter);
        combo(w, "CboLong")->setCurrentText(length);
    }
};

TEST_F(FrmDuresTest, ListsTheShortWordsOfTheLengthHoldingTheLetter) {
    struct Case {
        const char* letter;
        const char* length;
        QStringList words;
        QString info;
    };
    // For example, letter H with length 2 keeps AH, HA and OH from the two-letter words, drops JE,
    // and lists them in alphabetical order. The count text keeps "mots" even for a single word, as
    // with KAKI.
    const Case cases[] = {
        {"H", "2", {"AH", "HA", "OH"}, QStringLiteral("3 mots trouvés.")},
        {"H", "4", {"HIER", "HUHU"}, QStringLiteral("2 mots trouvés.")},
        {"Z", "3", {"XYZ", "ZOO"}, QStringLiteral("2 mots trouvés.")},
        {"K", "4", {"KAKI"}, QStringLiteral("1 mots trouvés.")},
        // Nothing of that length with that letter; a 6-letter word is never listed.
        {"Q", "2", {}, QStringLiteral("Aucun mot n'a été trouvé.")},
        {"X", "5", {}, QStringLiteral("Aucun mot n'a été trouvé.")},
    };
    HardWordsWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Les \"dures\" du motrelle"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letter) + c.length);
        choose(w, QString::fromLatin1(c.letter), QString::fromLatin1(c.length));
        EXPECT_EQ(listed(w), c.words);
        EXPECT_EQ(info(w), c.info);
        EXPECT_TRUE(w->isEnabled());
        // After each choice the focus moves to the widget named Foc, and the window stays enabled.
        EXPECT_EQ(w->focusWidget(), part<QWidget>(w, QStringLiteral("Foc")));
    }
}

TEST_F(FrmDuresTest, ALetterWithoutALengthListsNothingUntilTheLengthIsChosen) {
    HardWordsWindow* w = open();
    EXPECT_EQ(combo(w, "CboLet")->currentIndex(), -1);
    EXPECT_EQ(combo(w, "CboLong")->currentIndex(), -1);
    // Eight letters are offered, and neither combo has a selection on opening.
    EXPECT_EQ(combo(w, "CboLet")->count(), 8);
    combo(w, "CboLet")->setCurrentText(QStringLiteral("J"));
    EXPECT_TRUE(listed(w).isEmpty());
    EXPECT_EQ(info(w), QString());
    combo(w, "CboLong")->setCurrentText(QStringLiteral("2"));
    EXPECT_EQ(listed(w), QStringList{QStringLiteral("JE")});
}

TEST_F(FrmDuresTest, TheShippedListGivesTheScanOfTheShortWords) {
    state.words = shippedList();
    HardWordsWindow* w = open();
    choose(w, QStringLiteral("Z"), QStringLiteral("5"));
    // The expected list comes from the same engine search on the same list. It must not be empty,
    // so that the comparison checks something.
    const std::vector<std::string_view> expected = WordSearch(shippedList()).hardLetterWords('Z', 5);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(listed(w), qstrings(expected));
    EXPECT_EQ(info(w), QStringLiteral("%1 mots trouvés.").arg(expected.size()));
}

TEST_F(FrmDuresTest, WorksWithoutTheWordListFileSinceTheShortWordsAreHeldInTheProgram) {
    loseTheWordListFile();
    HardWordsWindow* w = open();
    choose(w, QStringLiteral("Z"), QStringLiteral("3"));
    // Without the file, the Z and 3 choice still lists words and shows no message.
    EXPECT_FALSE(listed(w).isEmpty());
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(FrmDuresTest, ClosingDestroysItAndTheNextOpeningStartsAfresh) {
    HardWordsWindow* w = open();
    choose(w, QStringLiteral("H"), QStringLiteral("2"));
    button(w, "CmdFerme")->click();
    // The kept pointer is already empty right after the click, before the deferred deletions run.
    EXPECT_EQ(kept<HardWordsWindow>("FrmDures"), nullptr);
    settle();
    HardWordsWindow* again = open();
    ASSERT_NE(again, nullptr);
    // The reopened window is new, with no letter chosen, no words and no count.
    EXPECT_EQ(combo(again, "CboLet")->currentIndex(), -1);
    EXPECT_TRUE(listed(again).isEmpty());
    EXPECT_EQ(info(again), QString());
}

} // namespace
} // namespace lettrix
