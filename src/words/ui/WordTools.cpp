#include "words/ui/WordTools.h"

#include "game/ui/Program.h"
#include "game/ui/WindowPlacement.h"
#include "ui/GameView.h"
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

// The window kept under this name, made by `make` when it is not loaded.
template <class Window, class Make> Window* loaded(Program& program, const char* name, Make&& make) {
    QPointer<QWidget>& kept = program.keptWindow(QString::fromLatin1(name));
    if (!kept) {
        kept = make();
    }
    return static_cast<Window*>(kept.data());
}

} // namespace

void showWordLookup(Program& program, QWidget* from) {
    (void)from;
    FrmDic* window = loaded<FrmDic>(program, "FrmDic", [&] {
        auto* made = new FrmDic(program);
        centreOnScreen(made);
        return made;
    });
    bringUp(window);
}

void showHardWords(Program& program, QWidget* from) {
    (void)from;
    FrmDures* window = loaded<FrmDures>(program, "FrmDures", [&] {
        auto* made = new FrmDures(program);
        centreOnScreen(made);
        return made;
    });
    bringUp(window);
}

void showAllWords(Program& program, GameView& game) {
    FrmMLPL* window = loaded<FrmMLPL>(program, "FrmMLPL", [&] { return new FrmMLPL(program, game); });
    window->setGameWindow(game);
    bringUp(window);
    // Loaded by now: follow the rack, then search.
    window->startRackTimers();
}

void showPatternSearch(Program& program, QWidget* from) {
    FrmRMot* window = loaded<FrmRMot>(program, "FrmRMot", [&] { return new FrmRMot(program, from); });
    bringUp(window);
}

void closeWordTools(Program& program) {
    for (const char* name : {"FrmDic", "FrmMLPL"}) {
        if (QWidget* window = program.keptWindow(QString::fromLatin1(name))) {
            window->close();
        }
    }
}

} // namespace lettrix
