#include "windows/records/ShowPrintPreview.h"

#include "windows/base/GameView.h"
#include "windows/base/Program.h"
#include "windows/records/PrintPreviewWindow.h"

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
    preview = new PrintPreviewWindow(program, game);
}

} // namespace lettrix
