/*
 * Opens the word-tool windows, keeping one instance per tool in the QPointers of Program::kept().
 * A QPointer becomes null when its window is destroyed, so the next call builds a fresh window,
 * while a live one is only shown again, raised and activated. The dictionary and hard-words
 * windows are centred when made, the pattern search window is placed from `from`, and the
 * all-words window is handed the current game view on every call before its rack timers start.
 */
#include "windows/words/WordTools.h"

#include "windows/base/GameView.h"
#include "windows/base/Program.h"
#include "windows/base/WindowPlacement.h"
#include "windows/words/AllWordsWindow.h"
#include "windows/words/DictionaryWindow.h"
#include "windows/words/HardWordsWindow.h"
#include "windows/words/PatternSearchWindow.h"

namespace lettrix {
namespace {

void bringUp(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

// The window kept there, made by `make` when it is not loaded.
template <class Window, class Make> Window* loaded(QPointer<QWidget>& kept, Make&& make) {
    // The pointer is false both before the first call and after the window has been deleted, for
    // instance by a close with WA_DeleteOnClose.
    if (!kept) {
        kept = make();
    }
    // qobject_cast yields null if the kept slot holds a widget of another type.
    return qobject_cast<Window*>(kept.data());
}

} // namespace

void showWordLookup(Program& program, QWidget* from) {
    (void)from;
    DictionaryWindow* window = loaded<DictionaryWindow>(program.kept().dictionary, [&] {
        auto* made = new DictionaryWindow(program);
        centreOnScreen(made);
        return made;
    });
    bringUp(window);
}

void showHardWords(Program& program, QWidget* from) {
    (void)from;
    HardWordsWindow* window = loaded<HardWordsWindow>(program.kept().hardWords, [&] {
        auto* made = new HardWordsWindow(program);
        centreOnScreen(made);
        return made;
    });
    bringUp(window);
}

void showAllWords(Program& program, GameView& game) {
    AllWordsWindow* window =
        loaded<AllWordsWindow>(program.kept().allWords, [&] { return new AllWordsWindow(program, game); });
    // This runs on every call, not only on creation, since a kept window may have been built with
    // an earlier game view.
    window->setGameWindow(game);
    bringUp(window);
    // Loaded by now: follow the rack, then search.
    window->startRackTimers();
}

void showPatternSearch(Program& program, QWidget* from) {
    PatternSearchWindow* window = loaded<PatternSearchWindow>(
        program.kept().patternSearch, [&] { return new PatternSearchWindow(program, from); });
    bringUp(window);
}

void closeWordTools(Program& program) {
    // Only these two slots are visited; the hard-words and pattern search windows stay as they
    // are. Null slots are skipped.
    for (QWidget* window : {program.kept().dictionary.data(), program.kept().allWords.data()}) {
        if (window) {
            window->close();
        }
    }
}

} // namespace lettrix
