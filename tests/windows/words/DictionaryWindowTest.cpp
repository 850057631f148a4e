/*
 * Checks the dictionary lookup window through its widgets. A test types into TxtRech and presses
 * CmdRech or Enter, then reads the four result labels, which must show or hide together, along
 * with their texts, the colour of the word and where the focus lands. The fixture swaps in a
 * four-word list. open() goes through showWordLookup and then reads the window back from the
 * program's kept pointers, so the same object is seen after each reopening. Other cases cover a
 * missing word-list file, closing, the information box and a new game hiding the window.
 */
#include "windows/words/DictionaryWindow.h"

#include "windows/words/WordToolFixture.h"
#include "windows/words/WordTools.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace lettrix {
namespace {

class FrmDicTest : public WordToolFixture {
protected:
    void SetUp() override {
        WordToolFixture::SetUp();
        // Only these four words are in the list, so "MOTE" and an accented "ZONE" are misses,
        // while "mot" and "Abattre" hit once upper-cased.
        state.words = WordList::fromWords({"MOT", "MOTS", "ZONE", "ABATTRE"});
    }
    DictionaryWindow* open() {
        showWordLookup(program, nullptr);
        // kept() casts the pointer the program holds, so this is null when no window of that kind
        // is kept.
        return kept<DictionaryWindow>("FrmDic");
    }
    QLineEdit* txtRech(QWidget* w) { return part<QLineEdit>(w, QStringLiteral("TxtRech")); }
    QLabel* label(QWidget* w, const char* name) { return part<QLabel>(w, QString::fromLatin1(name)); }
    // Returns true only when all four labels are visible. A mix of shown and hidden labels fails
    // the test through the EXPECT, and then reads as not shown.
    bool resultShown(QWidget* w) {
        const char* names[] = {"Lbl(0)", "LblRes1", "LblRes2", "Lbl(1)"};
        bool all = true;
        bool none = true;
        for (const char* name : names) {
            const bool visible = !label(w, name)->isHidden();
            all = all && visible;
            none = none && !visible;
        }
        EXPECT_TRUE(all || none) << "the four result labels go together";
        return all;
    }
    void lookUp(DictionaryWindow* w, const QString& typed) {
        // Setting the text goes through the same change handling as typing, which is what hides an
        // earlier result and enables CmdRech.
        txtRech(w)->setText(typed);
        button(w, "CmdRech")->click();
    }
};

TEST_F(FrmDicTest, TellsWhetherTheListHoldsTheWordInUpperCase) {
    struct Case {
        QString typed;
        QString shown;
        bool found;
    };
    // The shown word is the typed text upper-cased between "'' " and " ''". Nothing is trimmed, so
    // three blanks give two quotes, five spaces and two quotes.
    const Case cases[] = {
        {QStringLiteral("mot"), QStringLiteral("'' MOT ''"), true},
        {QStringLiteral("Abattre"), QStringLiteral("'' ABATTRE ''"), true},
        {QStringLiteral("MOTE"), QStringLiteral("'' MOTE ''"), false},
        // An accented letter or blanks are never in the list.
        {QStringLiteral("zoné"), QStringLiteral("'' ZONÉ ''"), false},
        {QStringLiteral("   "), QStringLiteral("''     ''"), false},
    };
    DictionaryWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Dictionnaire"));
    EXPECT_FALSE(resultShown(w));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        lookUp(w, c.typed);
        ASSERT_TRUE(resultShown(w));
        EXPECT_EQ(label(w, "Lbl(0)")->text(), QStringLiteral("Le mot "));
        EXPECT_EQ(label(w, "LblRes1")->text(), c.shown);
        EXPECT_EQ(label(w, "LblRes2")->text(),
                  c.found ? QStringLiteral("existe dans") : QStringLiteral("n'existe pas dans"));
        EXPECT_EQ(label(w, "Lbl(1)")->text(), QStringLiteral("le dictionnaire"));
        // The colour is read from the label palette's window text: blue marks a word in the list,
        // red a miss.
        EXPECT_EQ(textColour(label(w, "LblRes1")), c.found ? QColor(0, 0, 255) : QColor(255, 0, 0));
        // The focus is back in the text box with the text selected for the next word.
        EXPECT_EQ(w->focusWidget(), txtRech(w));
        EXPECT_EQ(txtRech(w)->selectedText(), c.typed);
    }
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(FrmDicTest, EditingTheTextHidesTheResultAndEnablesTheSearchOnlyWithText) {
    DictionaryWindow* w = open();
    QPushButton* rech = button(w, "CmdRech");
    EXPECT_FALSE(rech->isEnabled());
    // The box takes at most nine characters, and the search button starts disabled while the box
    // is empty.
    EXPECT_EQ(txtRech(w)->maxLength(), 9);
    lookUp(w, QStringLiteral("mots"));
    ASSERT_TRUE(resultShown(w));
    // Any edit after a lookup hides the whole result at once and, while text is left, keeps the
    // search enabled.
    txtRech(w)->setText(QStringLiteral("mot"));
    EXPECT_FALSE(resultShown(w));
    EXPECT_TRUE(rech->isEnabled());
    txtRech(w)->clear();
    EXPECT_FALSE(rech->isEnabled());
    // Enter with an empty box looks nothing up; with a word it does.
    QTest::keyClick(txtRech(w), Qt::Key_Return);
    EXPECT_FALSE(resultShown(w));
    txtRech(w)->setText(QStringLiteral("zone"));
    QTest::keyClick(txtRech(w), Qt::Key_Return);
    EXPECT_TRUE(resultShown(w));
    EXPECT_EQ(label(w, "LblRes1")->text(), QStringLiteral("'' ZONE ''"));
}

TEST_F(FrmDicTest, RefusesToSearchWithoutTheWordListFile) {
    // The list is reloaded from a path that does not exist, so the lookup has no dictionary to
    // search.
    loseTheWordListFile();
    DictionaryWindow* w = open();
    lookUp(w, QStringLiteral("le"));
    // One lookup must produce exactly one message, and the result labels stay hidden.
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.lastMessage().message(),
              (Message{"Impossible de faire une recherche dans le dictionnaire.", "Motrellographe",
                       MessageIcon::Critical, MessageButtons::Ok}));
    EXPECT_FALSE(resultShown(w));
    EXPECT_EQ(w->focusWidget(), txtRech(w));
}

TEST_F(FrmDicTest, ClosingOnlyHidesItAndItComesBackAsItWas) {
    DictionaryWindow* w = open();
    lookUp(w, QStringLiteral("mot"));
    for (const bool byButton : {true, false}) {
        // Cleared on each round so that each way of closing must add exactly one to the flag by
        // itself.
        state.errorCounters.windowClosedFlag = 0;
        if (byButton) {
            button(w, "CmdFerme")->click();
        } else {
            w->close();
        }
        // Deferred deletions run first, so a window deleted on close would already be gone from
        // the kept pointer on the next line.
        settle();
        ASSERT_EQ(kept<DictionaryWindow>("FrmDic"), w);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(state.errorCounters.windowClosedFlag, 1);
        // Reopening must give back the hidden object, with its text and result untouched, rather
        // than a new window.
        EXPECT_EQ(open(), w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(txtRech(w)->text(), QStringLiteral("mot"));
        EXPECT_TRUE(resultShown(w));
        EXPECT_EQ(label(w, "LblRes1")->text(), QStringLiteral("'' MOT ''"));
    }
}

TEST_F(FrmDicTest, InfoDescribesTheListInFourLines) {
    DictionaryWindow* w = open();
    button(w, "CmdInfo")->click();
    const PromptRecord shown = prompter.lastMessage();
    EXPECT_EQ(shown.title, QStringLiteral("Dictionnaire"));
    EXPECT_EQ(shown.icon, MessageIcon::Information);
    const QStringList lines = shown.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0],
              QStringLiteral("Ce dictionnaire est la liste de mots de Motrellographe : des mots       "));
    EXPECT_EQ(lines[1], QStringLiteral("français de 2 à 9 lettres, tirés du dictionnaire libre de"));
    EXPECT_EQ(lines[3], QStringLiteral("des clubs : un mot accepté ici peut être refusé en compétition."));
    EXPECT_EQ(w->focusWidget(), txtRech(w));
}

TEST_F(FrmDicTest, ANewGameHidesItAndItKeepsItsWord) {
    GameWindow* game = startGame(GameMode::Training);
    button(game, "CmdDico")->click();
    DictionaryWindow* w = kept<DictionaryWindow>("FrmDic");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // The window opened from the game is not parented to the game window.
    EXPECT_NE(w->parentWidget(), game);
    lookUp(w, QStringLiteral("zone"));
    state.errorCounters.windowClosedFlag = 0;
    // Starting a new game hides the dictionary the same way a close does: it raises the flag once
    // and leaves the typed word in place.
    button(game, "CmdNew")->click();
    settle();
    ASSERT_EQ(kept<DictionaryWindow>("FrmDic"), w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(state.errorCounters.windowClosedFlag, 1);
    EXPECT_EQ(txtRech(w)->text(), QStringLiteral("zone"));
}

} // namespace
} // namespace lettrix
