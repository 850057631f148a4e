/*
 * Tests for AllWordsWindow (object name FrmMLPL), which the game window opens through its
 * CmdCherche button. It lists, by length from two to nine, the words that can be formed from the
 * letters of a rack or a text box. The fixture starts a training game over a small word list and
 * has helpers that put chosen tiles on a rack, type letters and search. Each test then checks the
 * lists Lst2 to Lst9 and their counters Lb2 to Lb9. The ScriptedPrompter records the blank
 * questions, warnings and errors the window raises, and a subclass makes the engine throw for one
 * length to test error reporting.
 */
#include "windows/words/AllWordsWindow.h"

#include "engine/records/RuntimeError.h"
#include "engine/words/WordSearch.h"
#include "windows/base/Twips.h"
#include "windows/records/ErrorWindow.h"
#include "windows/words/WordToolFixture.h"
#include "windows/words/WordTools.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <map>

namespace lettrix {
namespace {

// The first tile of a letter: tiles are numbered by letter in A-Z order.
int tileOf(char letter) {
    // Scans every tile number below kFirstBlank and returns the first with that face, or 0 when no
    // tile has it.
    for (int t = 1; t < kFirstBlank; ++t) {
        if (tileFace(t) == letter) {
            return t;
        }
    }
    return 0;
}

class FrmMLPLTest : public WordToolFixture {
protected:
    void SetUp() override {
        WordToolFixture::SetUp();
        // A small list in which the rack letters E, S and T form words of two to five letters,
        // plus ZAZA, ZONA and NAZI for the squared-code case.
        state.words = WordList::fromWords({"ES", "ET", "SE", "TE", "EST", "ETE", "SET", "TES", "TET", "ETES",
                                           "TESTE", "ZAZA", "ZONA", "NAZI"});
        m_game = startGame(GameMode::Training);
    }
    // Puts exactly these tiles on a player's rack, the others back in the bag.
    void setRack(int player, const std::vector<int>& tiles) {
        // Two passes: first every tile now on this player's rack goes back to its home place, then
        // the given tiles fill slots 1, 2, … in order.
        Table& table = game.table();
        for (int t = 1; t <= kTileCount; ++t) {
            if (place::slotByLeft(player, table.tiles[t].place) != 0) {
                table.tiles[t].place = place::home(t);
            }
        }
        int slot = 1;
        for (const int t : tiles) {
            table.tiles[t].place = place::slot(player, slot++);
        }
    }
    // A '?' takes the next blank tile from kFirstBlank upwards. A repeated letter takes the next
    // tile number, which relies on tiles of one letter being numbered consecutively. Tracing
    // "TESET": T, E, S, then E+1 because E is taken, then T+1.
    void setRackLetters(int player, const std::string& letters) {
        std::vector<int> tiles;
        int blank = kFirstBlank;
        for (const char c : letters) {
            int t = c == '?' ? blank++ : tileOf(c);
            while (std::find(tiles.begin(), tiles.end(), t) != tiles.end()) {
                ++t; // the next tile of the same letter
            }
            tiles.push_back(t);
        }
        setRack(player, tiles);
    }
    // Opens the window the way a player does, then fetches it by its object name.
    AllWordsWindow* open() {
        button(m_game, "CmdCherche")->click();
        return kept<AllWordsWindow>("FrmMLPL");
    }
    QLineEdit* txtRech(QWidget* w) { return part<QLineEdit>(w, QStringLiteral("TxtRech")); }
    // The lists and counters are looked up by name with the length as a suffix, Lst2 to Lst9 and
    // Lb2 to Lb9.
    wordtools::WordListBox* list(QWidget* w, int length) {
        return part<wordtools::WordListBox>(w, QStringLiteral("Lst%1").arg(length));
    }
    QString counter(QWidget* w, int length) {
        return part<QLabel>(w, QStringLiteral("Lb%1").arg(length))->text();
    }
    // The eight lists, each as "length: words".
    void expectLists(QWidget* w, const std::map<int, QStringList>& expected) {
        // A length missing from the map must have an empty list and a counter of "0".
        for (int length = 2; length <= 9; ++length) {
            const auto found = expected.find(length);
            const QStringList words = found == expected.end() ? QStringList() : found->second;
            EXPECT_EQ(items(list(w, length)), words) << "Lst" << length;
            EXPECT_EQ(counter(w, length), QString::number(words.size())) << "Lb" << length;
        }
    }
    void typeAndSearch(AllWordsWindow* w, const QString& letters) {
        txtRech(w)->setText(letters);
        w->search();
    }

    GameWindow* m_game = nullptr;
};

TEST_F(FrmMLPLTest, OpensOverTheGameWindowWithTheRackAndSearchesByItself) {
    setRackLetters(1, "TESET");
    m_game->move(200, 300);
    AllWordsWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tous les mots possibles"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_NE(w->parentWidget(), m_game);
    // The window is placed above the game window, offset upwards by 1000 twips.
    EXPECT_EQ(w->pos(), QPoint(200, 300 - twips::px(1000)));
    // Rack order is tile order: E, E, S, T, T.
    EXPECT_EQ(txtRech(w)->text(), QStringLiteral("EESTT"));
    EXPECT_EQ(part<QLabel>(w, QStringLiteral("LblLen"))->text(), QStringLiteral("5"));
    auto* follow = part<QTimer>(w, QStringLiteral("TimSiFrmVisible"));
    auto* autoSearch = part<QTimer>(w, QStringLiteral("TimRechAuto"));
    EXPECT_TRUE(follow->isActive());
    EXPECT_EQ(follow->interval(), 100);
    EXPECT_TRUE(autoSearch->isActive());
    EXPECT_EQ(autoSearch->interval(), 300);

    // The rack changes before the timers run: the window follows it.
    setRackLetters(1, "ETES");
    // The timer slots are called directly instead of waiting 100 and 300 ms. Once both have run,
    // both timers are stopped.
    w->followRack();
    EXPECT_EQ(txtRech(w)->text(), QStringLiteral("EEST"));
    w->autoSearch();
    expectLists(w, {{2, {"ES", "ET", "SE", "TE"}}, {3, {"EST", "ETE", "SET", "TES"}}, {4, {"ETES"}}});
    EXPECT_FALSE(follow->isActive());
    EXPECT_FALSE(autoSearch->isActive());
    EXPECT_EQ(w->focusWidget(), txtRech(w));
}

TEST_F(FrmMLPLTest, TakesTheRackOfThePlayerToMoveWithBlanksAsQuestionMarks) {
    Table& table = game.table();
    setRackLetters(1, "ZO");
    setRackLetters(2, "NA?");
    game.state().gameMode = GameMode::Classic;
    game.state().currentPlayer = 2;
    // In Classic mode the current player's rack is read. Letters come in tile order with a blank
    // as '?' at the end, so N, A and a blank give "AN?".
    EXPECT_EQ(AllWordsWindow::rackLetters(table, game.state()), QStringLiteral("AN?"));
    game.state().currentPlayer = 1;
    EXPECT_EQ(AllWordsWindow::rackLetters(table, game.state()), QStringLiteral("OZ"));
    // Training and Duplicate play from the first rack; a tile on the board is off the rack.
    game.state().gameMode = GameMode::Duplicate;
    // Putting Z on a board square removes it from the rack, leaving "O".
    table.tiles[tileOf('Z')].place = place::onSquare(113);
    EXPECT_EQ(AllWordsWindow::rackLetters(table, game.state()), QStringLiteral("O"));
}

TEST_F(FrmMLPLTest, ListsShorterWordsAndExactAnagramsOnly) {
    // An empty rack keeps the window from filling the text box, so each case below types its own
    // letters.
    setRackLetters(1, "");
    AllWordsWindow* w = open();
    struct Case {
        QString letters;
        std::map<int, QStringList> lists;
    };
    const Case cases[] = {
        // Two letters: only the two-letter list.
        {QStringLiteral("et"), {{2, {"ET", "TE"}}}},
        // A letter a word needs twice must be there twice.
        {QStringLiteral("TSE"), {{2, {"ES", "ET", "SE", "TE"}}, {3, {"EST", "SET", "TES"}}}},
        // ANOZ and AAZZ have equal sums of squared codes: ZAZA is not listed.
        {QStringLiteral("ANOZ"), {{4, {"ZONA"}}}},
        // Fewer than two letters find nothing.
        {QStringLiteral("E"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters.toStdString());
        typeAndSearch(w, c.letters);
        expectLists(w, c.lists);
    }
    // None of these searches asks or warns anything.
    EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(FrmMLPLTest, TheShippedListGivesTheEngineWordsForARack) {
    state.words = shippedList();
    setRackLetters(1, "RESTAIN");
    AllWordsWindow* w = open();
    w->followRack();
    w->autoSearch();
    // The engine is given the rack's letters sorted, and its result is indexed by word length.
    const WordSearch::WordsByLength expected = WordSearch(shippedList()).allPossibleWords("AEINRST");
    for (int length = 2; length <= 9; ++length) {
        EXPECT_EQ(items(list(w, length)), qstrings(expected[static_cast<std::size_t>(length)])) << length;
    }
    EXPECT_GT(list(w, 7)->count(), 0);
}

TEST_F(FrmMLPLTest, AsksForTheLetterOfEachBlankInTurn) {
    setRackLetters(1, "");
    AllWordsWindow* w = open();
    // The answers are lowercase or longer than one letter. The test expects "s" to become S and
    // "Tx" to become T in the text box.
    prompter.answerInput(QStringLiteral("s")).answerInput(QStringLiteral("Tx"));
    typeAndSearch(w, QStringLiteral("?e?"));
    const std::vector<PromptRecord> asked = prompter.prompts(PromptKind::Input);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Par quelle lettre voulez-vous remplacer le joker ?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Motrellographe"));
    EXPECT_EQ(asked[0].defaultText, QString());
    EXPECT_EQ(txtRech(w)->text(), QStringLiteral("SET"));
    expectLists(w, {{2, {"ES", "ET", "SE", "TE"}}, {3, {"EST", "SET", "TES"}}});

    // A third blank is not asked for and matches nothing.
    prompter.answerInput(QStringLiteral("E")).answerInput(QStringLiteral("T"));
    typeAndSearch(w, QStringLiteral("???"));
    EXPECT_EQ(prompter.count(PromptKind::Input), 4);
    EXPECT_EQ(txtRech(w)->text(), QStringLiteral("ET?"));
    expectLists(w, {{2, {"ET", "TE"}}});
}

TEST_F(FrmMLPLTest, AMissingOrBadBlankLetterStopsTheSearchWithEmptyLists) {
    setRackLetters(1, "");
    AllWordsWindow* w = open();
    struct Case {
        std::optional<QString> answer;
        QString message;
    };
    const Case cases[] = {
        {std::nullopt, QStringLiteral("Vous devez attribuer une lettre au joker.")},
        {QString(), QStringLiteral("Vous devez attribuer une lettre au joker.")},
        {QStringLiteral("1"), QStringLiteral("La valeur '' 1 '' n'est pas valide")},
        {QStringLiteral("é"), QStringLiteral("La valeur '' É '' n'est pas valide")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        typeAndSearch(w, QStringLiteral("TSE"));
        // A successful search runs first so that the lists are full, which shows that the failing
        // search empties them.
        ASSERT_EQ(list(w, 3)->count(), 3);
        prompter.answerInput(c.answer);
        typeAndSearch(w, QStringLiteral("ES?"));
        // A cancelled box and an empty answer give the same warning; an invalid answer is quoted
        // back uppercased, as É shows.
        EXPECT_EQ(prompter.lastMessage().message(), (Message{c.message.toStdString(), "Motrellographe",
                                                             MessageIcon::Warning, MessageButtons::Ok}));
        expectLists(w, {});
        EXPECT_EQ(txtRech(w)->text(), QStringLiteral("ES?"));
    }
}

TEST_F(FrmMLPLTest, RefusesToSearchWithoutTheWordListFileAfterTheBlanks) {
    loseTheWordListFile();
    setRackLetters(1, "");
    AllWordsWindow* w = open();
    prompter.answerInput(QStringLiteral("T"));
    typeAndSearch(w, QStringLiteral("E?"));
    // The blank is asked for first, and only then is the missing file reported, as the second and
    // last prompt.
    ASSERT_EQ(prompter.prompts().size(), 2u);
    EXPECT_EQ(prompter.prompts()[0].kind, PromptKind::Input);
    EXPECT_EQ(prompter.lastMessage().message(),
              (Message{"Impossible de faire une recherche dans le dictionnaire.", "Motrellographe",
                       MessageIcon::Critical, MessageButtons::Ok}));
    expectLists(w, {});
}

TEST_F(FrmMLPLTest, TheTextBoxDrivesTheSearchButtonAndTheLength) {
    setRackLetters(1, "");
    AllWordsWindow* w = open();
    QPushButton* rech = button(w, "CmdRech");
    // An empty rack leaves the text box as designed: the button enabled until the text changes.
    EXPECT_TRUE(rech->isEnabled());
    // The text box takes at most nine letters, and the search button needs at least two.
    EXPECT_EQ(txtRech(w)->maxLength(), 9);
    txtRech(w)->setText(QStringLiteral("E"));
    EXPECT_FALSE(rech->isEnabled());
    EXPECT_EQ(part<QLabel>(w, QStringLiteral("LblLen"))->text(), QStringLiteral("1"));
    txtRech(w)->setText(QStringLiteral("ET"));
    EXPECT_TRUE(rech->isEnabled());
    // Only the program can give more than nine letters: it is warned and cut.
    w->setSearchText(QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(prompter.lastMessage().message(),
              (Message{"La recherche n'est possible que sur les mots de neuf lettres maximum.",
                       "Motrellographe", MessageIcon::Warning, MessageButtons::Ok}));
    EXPECT_EQ(txtRech(w)->text(), QStringLiteral("ABCDEFGHI"));
    EXPECT_EQ(part<QLabel>(w, QStringLiteral("LblLen"))->text(), QStringLiteral("9"));

    button(w, "CmdInfo")->click();
    EXPECT_EQ(
        prompter.lastMessage().message(),
        (Message{"Utilisez cet utilitaire pour rechercher tous les mots pouvant être formés à partir des "
                 "lettres d'un autre mot (de deux à neuf lettres).",
                 "Motrellographe", MessageIcon::Information, MessageButtons::Ok}));
}

TEST_F(FrmMLPLTest, ClosingUnloadsItAndANewGameClosesIt) {
    AllWordsWindow* w = open();
    button(w, "CmdFerme")->click();
    // Once closed, the window is no longer kept by the program and the closed-window counter is 1.
    EXPECT_EQ(kept<AllWordsWindow>("FrmMLPL"), nullptr);
    EXPECT_EQ(state.errorCounters.windowClosedFlag, 1);
    settle();

    w = open();
    ASSERT_NE(w, nullptr);
    // The counter is reset so that the next check counts only the close caused by the new game.
    state.errorCounters.windowClosedFlag = 0;
    button(m_game, "CmdNew")->click();
    EXPECT_EQ(kept<AllWordsWindow>("FrmMLPL"), nullptr);
    EXPECT_EQ(state.errorCounters.windowClosedFlag, 1);
    settle();
}

// A search whose engine fails for one length.
class FailingFrmMLPL : public AllWordsWindow {
public:
    FailingFrmMLPL(Program& program, GameWindow& game, int failingLength)
        : AllWordsWindow(program, game), m_failingLength(failingLength) {}

protected:
    // Only the chosen length throws; every other length uses the real search.
    std::vector<std::string_view> formableWords(const std::string& letters, int length) const override {
        if (length == m_failingLength) {
            throw RuntimeError(errnum::kOutOfMemory);
        }
        return AllWordsWindow::formableWords(letters, length);
    }

private:
    int m_failingLength;
};

TEST_F(FrmMLPLTest, AFailingLengthIsReportedWithItsCodeAndTheOthersAreStillSearched) {
    struct Case {
        int failing;
        const char* code;
    };
    // Each failing length reports its own location code: 3 gives "118" and 4 gives "121".
    for (const Case c : {Case{3, "118"}, Case{4, "121"}}) {
        SCOPED_TRACE(c.code);
        // The window is built directly on the stack instead of through CmdCherche, so the
        // overriding subclass is the one that searches.
        FailingFrmMLPL w(program, *m_game, c.failing);
        w.setSearchText(QStringLiteral("ETES"));
        w.search();
        EXPECT_EQ(state.error.locationCode, c.code);
        EXPECT_EQ(state.error.errorNumber, errnum::kOutOfMemory);
        EXPECT_NE(program.errorWindow(), nullptr);
        // The two-letter list is still filled, and the four-letter list is empty only when length
        // 4 is the one that fails.
        EXPECT_EQ(items(list(&w, 2)), (QStringList{"ES", "ET", "SE", "TE"}));
        EXPECT_EQ(list(&w, 4)->count(), c.failing == 4 ? 0 : 1);
        // The error window is deleted so that the next case starts without one.
        delete program.errorWindow();
    }
}

} // namespace
} // namespace lettrix
