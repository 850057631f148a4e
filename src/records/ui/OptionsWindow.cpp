#include "records/ui/OptionsWindow.h"

#include "game/ui/FrmMotrel.h"
#include "game/ui/Program.h"
#include "records/ui/FrmOpt.h"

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

void showOptionsWindow(Program& program, FrmMotrel& window) {
    window.focusSink();
    QPointer<QWidget>& options = program.keptWindow(kWindowName);
    if (options) {
        options->raise();
        return;
    }
    closeToolWindows(program);
    program.state().optionsWindowOpen = 1;
    // Without a parent: a child of the disabled game window would be disabled too.
    // The program keeps it by name so that it never outlives the program.
    options = new FrmOpt(program, window);
    window.setEnabled(false);
}

} // namespace lettrix
