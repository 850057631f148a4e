#include "windows/records/ShowOptionsWindow.h"

#include "windows/base/GameModel.h"
#include "windows/base/GameView.h"
#include "windows/base/Program.h"
#include "windows/records/OptionsWindow.h"

namespace lettrix {
namespace {

// The word tools and the best scores close before the options open (the
// dictionary's own closing only hides it).
void closeToolWindows(Program& program) {
    KeptWindows& kept = program.kept();
    for (QWidget* window :
         {kept.patternSearch.data(), kept.allWords.data(), kept.bestScores.data(), kept.dictionary.data()}) {
        if (window) {
            window->close();
        }
    }
}

} // namespace

void showOptionsWindow(Program& program, GameView& game) {
    game.focusSink();
    QPointer<QWidget>& options = program.kept().options;
    if (options) {
        options->raise();
        return;
    }
    closeToolWindows(program);
    program.model().change([](Game& g) { g.holdTimeLimit(true); });
    // Without a parent: a child of the disabled game window would be disabled too.
    // The program keeps it by name so that it never outlives the program.
    options = new OptionsWindow(program, game);
}

} // namespace lettrix
