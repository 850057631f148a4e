/*
 * Opens the word tool windows, one of each kind, kept in the program's QPointer slots so that
 * asking again shows the same window instead of a second one. `loaded` makes a window through its
 * lambda only when the slot is empty, and `bringUp` then shows, raises and activates it. Placement
 * is decided only at creation: the dictionary and hard-words windows are centred, and the pattern
 * search is placed from `from`. `closeWordTools` closes just the dictionary and all-words windows.
 */
#include "words/ui/WordTools.h"

#include "ui/GameView.h"
#include "ui/Program.h"
#include "ui/WindowPlacement.h"
#include "words/ui/FrmDic.h"
#include "words/ui/FrmDures.h"
#include "words/ui/FrmMLPL.h"
#include "words/ui/FrmRMot.h"

namespace lettrix {
namespace {

void bringUp(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

// The window kept there, made by `make` when it is not loaded.
template <class Window, class Make> Window* loaded(QPointer<QWidget>& kept, Make&& make) {
    // A QPointer reads null once its window has been destroyed, so a destroyed window is made
    // again here rather than reused.
    if (!kept) {
        kept = make();
    }
    // qobject_cast gives null if the slot holds a widget of another class.
    return qobject_cast<Window*>(kept.data());
}

} // namespace

void showWordLookup(Program& program, QWidget* from) {
    (void)from;
    FrmDic* window = loaded<FrmDic>(program.kept().dictionary, [&] {
        auto* made = new FrmDic(program);
        centreOnScreen(made);
        return made;
    });
    bringUp(window);
}

void showHardWords(Program& program, QWidget* from) {
    (void)from;
    FrmDures* window = loaded<FrmDures>(program.kept().hardWords, [&] {
        auto* made = new FrmDures(program);
        centreOnScreen(made);
        return made;
    });
    bringUp(window);
}

void showAllWords(Program& program, GameView& game) {
    FrmMLPL* window = loaded<FrmMLPL>(program.kept().allWords, [&] { return new FrmMLPL(program, game); });
    // Called on every showing, not just at creation, so a kept window follows the game it was last
    // opened from.
    window->setGameWindow(game);
    bringUp(window);
    // Loaded by now: follow the rack, then search.
    window->startRackTimers();
}

void showPatternSearch(Program& program, QWidget* from) {
    FrmRMot* window =
        loaded<FrmRMot>(program.kept().patternSearch, [&] { return new FrmRMot(program, from); });
    bringUp(window);
}

void closeWordTools(Program& program) {
    for (QWidget* window : {program.kept().dictionary.data(), program.kept().allWords.data()}) {
        if (window) {
            window->close();
        }
    }
}

} // namespace lettrix
