/*
 * Builds FrmADem as a parentless top-level widget holding the program.
 */
#include "game/ui/FrmADem.h"

namespace lettrix {

FrmADem::FrmADem(Program& program) : QWidget(nullptr), m_program(program) { setObjectName(QStringLiteral("FrmADem")); }

} // namespace lettrix
