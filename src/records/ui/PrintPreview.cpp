#include "records/ui/PrintPreview.h"

#include "game/ui/FrmMotrel.h"
#include "game/ui/Program.h"

namespace lettrix {

void showPrintPreview(Program& program, FrmMotrel& window) {
    (void)program;
    (void)window;
}

} // namespace lettrix
