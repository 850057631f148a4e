#include "windows/words/AllWordsWindow.h"
#include "windows/words/DictionaryWindow.h"
#include "windows/words/PatternSearchWindow.h"
#include "windows/words/WordToolFixture.h"
#include "windows/words/WordTools.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace lettrix {
namespace {

// Enter runs "Rechercher" wherever the focus is in the three search windows, as the
// default button of a dialog does; a command button that holds the focus is pressed itself.
struct EnterCase {
    const char* window;
    const char* textBox;
    const char* searchButton;
    const char* list; // nullptr: the window has none
    const char* focusSink;
    QString text;
};

class WordToolEnterTest : public WordToolFixture, public ::testing::WithParamInterface<EnterCase> {
protected:
    void SetUp() override {
        WordToolFixture::SetUp();
        state.words = WordList::fromWords({"ES", "SE", "EST", "SET", "TES", "MOT", "ZOO"});
    }

    QWidget* open(const char* name) {
        const QString window = QString::fromLatin1(name);
        if (window == QStringLiteral("FrmDic")) {
            showWordLookup(program, nullptr);
        } else if (window == QStringLiteral("FrmRMot")) {
            showPatternSearch(program, nullptr);
        } else {
            GameWindow* game = startGame(GameMode::Training);
            if (game) {
                showAllWords(program, *game);
            }
        }
        return kept<QWidget>(name);
    }

    // Whether a search ran since the window was opened: its own visible sign of it.
    static bool searched(QWidget* w, const QString& window) {
        if (window == QStringLiteral("FrmDic")) {
            return !part<QLabel>(w, QStringLiteral("LblRes1"))->isHidden();
        }
        if (window == QStringLiteral("FrmRMot")) {
            // Asking for the search disables the button and shows the waiting frame.
            return !button(w, "CmdRechercher")->isEnabled() &&
                   !part<QWidget>(w, QStringLiteral("Fra1"))->isHidden();
        }
        return part<wordtools::WordListBox>(w, QStringLiteral("Lst2"))->count() > 0;
    }
};

TEST_P(WordToolEnterTest, EnterAnywhereRunsTheSearch) {
    const EnterCase& c = GetParam();
    const QString window = QString::fromLatin1(c.window);
    const char* focusPlaces[] = {c.textBox, c.focusSink, c.list};
    for (const char* focusPlace : focusPlaces) {
        if (!focusPlace) {
            continue; // a window without a list
        }
        SCOPED_TRACE(focusPlace);
        QWidget* w = open(c.window);
        ASSERT_NE(w, nullptr);
        auto* text = part<QLineEdit>(w, QString::fromLatin1(c.textBox));
        text->clear(); // the dictionary keeps its word and its result between showings
        text->setText(c.text);
        if (window == QStringLiteral("FrmMLPL")) {
            part<wordtools::WordListBox>(w, QStringLiteral("Lst2"))->clear();
        }
        ASSERT_FALSE(searched(w, window));
        ASSERT_TRUE(button(w, c.searchButton)->isEnabled());
        QWidget* focus = part<QWidget>(w, QString::fromLatin1(focusPlace));
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_TRUE(searched(w, window));
        if (auto* patterns = qobject_cast<PatternSearchWindow*>(w)) {
            // The search itself runs on the window's two timers: run it to its end.
            patterns->timer3Step();
            patterns->runSearch();
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        w->close();
        settle();
    }
}

TEST_P(WordToolEnterTest, EnterOnAFocusedCommandButtonPressesThatButton) {
    const EnterCase& c = GetParam();
    QWidget* w = open(c.window);
    ASSERT_NE(w, nullptr);
    part<QLineEdit>(w, QString::fromLatin1(c.textBox))->setText(c.text);
    const std::size_t before = prompter.messages().size();
    QPushButton* info = button(w, "CmdInfo");
    info->setFocus();
    QTest::keyClick(info, Qt::Key_Enter);
    EXPECT_EQ(prompter.messages().size(), before + 1); // the window's information box
    EXPECT_FALSE(searched(w, QString::fromLatin1(c.window)));
}

INSTANTIATE_TEST_SUITE_P(
    SearchWindows, WordToolEnterTest,
    ::testing::Values(EnterCase{"FrmDic", "TxtRech", "CmdRech", nullptr, "Foc", QStringLiteral("mot")},
                      EnterCase{"FrmMLPL", "TxtRech", "CmdRech", "Lst3", "Foc", QStringLiteral("set")},
                      EnterCase{"FrmRMot", "T1", "CmdRechercher", "List1", "Foc1", QStringLiteral("z*o")}),
    [](const ::testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.window); });

} // namespace
} // namespace lettrix
