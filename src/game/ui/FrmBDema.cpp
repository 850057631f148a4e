/*
 * Builds FrmBDema as a parentless top-level widget holding the program.
 */
#include "game/ui/FrmBDema.h"

namespace lettrix {

FrmBDema::FrmBDema(Program& program) : QWidget(nullptr), m_program(program) { setObjectName(QStringLiteral("FrmBDema")); }

} // namespace lettrix
