#include "records/ui/OptionsWindow.h"

#include "game/ui/FrmMotrel.h"
#include "game/ui/Program.h"

namespace lettrix {

void showOptionsWindow(Program& program, FrmMotrel& window) {
    (void)program;
    (void)window;
}

} // namespace lettrix
