/*
 * Defines the start-up entry point called with the program and a parent widget.
 */
#include "game/ui/WordListLoading.h"

#include "game/ui/Program.h"

namespace lettrix {

void loadWordListAtStartUp(Program& program, QWidget* parent) {
    (void)program;
    (void)parent;
}

} // namespace lettrix
