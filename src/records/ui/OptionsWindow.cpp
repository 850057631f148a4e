#include "records/ui/OptionsWindow.h"

#include "game/ui/Program.h"
#include "records/ui/FrmOpt.h"
#include "ui/GameView.h"

namespace lettrix {
namespace {

const QString kWindowName = QStringLiteral("FrmOpt");

// The word tools and the best scores close before the options open (the
// dictionary's own closing only hides it).
void closeToolWindows(Program& program) {
    for (const char* name : {"FrmRMot", "FrmMLPL", "FrmSco", "FrmDic"}) {
        if (QWidget* window = program.keptWindow(QString::fromLatin1(name))) {
            window->close();
        }
    }
}

} // namespace

void showOptionsWindow(Program& program, GameView& game) {
    game.focusSink();
    QPointer<QWidget>& options = program.keptWindow(kWindowName);
    if (options) {
        options->raise();
        return;
    }
    closeToolWindows(program);
    program.model().change([](Game& g) { g.holdTimeLimit(true); });
    // Without a parent: a child of the disabled game window would be disabled too.
    // The program keeps it by name so that it never outlives the program.
    options = new FrmOpt(program, game);
    game.widget().setEnabled(false);
}

} // namespace lettrix
