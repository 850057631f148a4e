/*
 * Builds FrmMotrel as a parentless widget named FrmMotrel, holding the program.
 */
#include "game/ui/FrmMotrel.h"

namespace lettrix {

FrmMotrel::FrmMotrel(Program& program) : QWidget(nullptr), m_program(program) { setObjectName(QStringLiteral("FrmMotrel")); }

} // namespace lettrix
