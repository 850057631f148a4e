#include "records/ui/SavedGames.h"

#include "game/ui/FrmMotrel.h"
#include "game/ui/Program.h"

namespace lettrix {

void openSavedGame(Program& program, FrmMotrel& window) {
    (void)program;
    (void)window;
}

bool saveGame(Program& program, FrmMotrel& window) {
    (void)program;
    (void)window;
    return true;
}

void deleteSavedGame(Program& program, FrmMotrel& window) {
    (void)program;
    (void)window;
}

} // namespace lettrix
