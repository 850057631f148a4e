#include "records/ui/PrintPreview.h"

#include "game/ui/FrmMotrel.h"
#include "game/ui/Program.h"
#include "records/ui/FrmPrint.h"

namespace lettrix {

void showPrintPreview(Program& program, FrmMotrel& window) {
    window.focusSink();
    QPointer<QWidget>& preview = program.keptWindow(QStringLiteral("FrmPrint"));
    if (preview) {
        preview->raise();
        return;
    }
    window.setEnabled(false);
    // Without a parent: a child of the disabled game window would be disabled too.
    // The program keeps it by name so that it never outlives the program.
    preview = new FrmPrint(program, window);
}

} // namespace lettrix
