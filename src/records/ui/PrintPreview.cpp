#include "records/ui/PrintPreview.h"

#include "records/ui/FrmPrint.h"
#include "ui/GameView.h"
#include "ui/Program.h"

namespace lettrix {

void showPrintPreview(Program& program, GameView& game) {
    game.focusSink();
    QPointer<QWidget>& preview = program.kept().printPreview;
    if (preview) {
        preview->raise();
        return;
    }
    // Without a parent: a child of the disabled game window would be disabled too.
    // The program keeps it by name so that it never outlives the program.
    preview = new FrmPrint(program, game);
}

} // namespace lettrix
