#pragma once

#include "engine/words/WordList.h"
#include "windows/game/GameWindowFixture.h"
#include "windows/words/WordToolParts.h"

#include <QLabel>
#include <filesystem>
#include <vector>

namespace lettrix {

// A program for the word-tool windows: a word list of the test's choosing and,
// when a test needs one, a game on screen.
class WordToolFixture : public GameWindowFixture {
protected:
    // The shipped list, read once for every test that searches it.
    static const WordList& shippedList() {
        static const WordList list = [] {
            WordList loaded;
            EXPECT_TRUE(loaded.load(std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret").ok());
            return loaded;
        }();
        return list;
    }
    // Start-up without Odmdic.ret: only the short words, the bands unset.
    void loseTheWordListFile() {
        state.words.load(std::filesystem::path(folder().toStdString()) / "missing" / "Odmdic.ret");
        ASSERT_TRUE(state.words.dictionaryUnavailable());
    }

    template <typename T = QWidget> T* kept(const char* name) {
        const std::string_view window(name);
        KeptWindows& kept = program.kept();
        QPointer<QWidget>& found = window == "FrmDic"     ? kept.dictionary
                                   : window == "FrmDures" ? kept.hardWords
                                   : window == "FrmMLPL"  ? kept.allWords
                                                          : kept.patternSearch;
        return qobject_cast<T*>(found.data());
    }
    static QStringList items(wordtools::WordListBox* list) { return list->words(); }
    static QStringList qstrings(const std::vector<std::string_view>& words) {
        QStringList list;
        for (const std::string_view word : words) {
            list << QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
        }
        return list;
    }
    static QColor textColour(QWidget* widget) { return widget->palette().color(QPalette::WindowText); }
    // Runs the deferred deletions of closed windows.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace lettrix
