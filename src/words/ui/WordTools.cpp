#include "words/ui/WordTools.h"

#include "game/ui/FrmMotrel.h"
#include "game/ui/Program.h"

namespace lettrix {

void showWordLookup(Program& program, QWidget* from) {
    (void)program;
    (void)from;
}

void showHardWords(Program& program, QWidget* from) {
    (void)program;
    (void)from;
}

void showAllWords(Program& program, FrmMotrel& window) {
    (void)program;
    (void)window;
}

void showPatternSearch(Program& program, QWidget* from) {
    (void)program;
    (void)from;
}

void closeWordTools(Program& program) {
    (void)program;
}

} // namespace lettrix
