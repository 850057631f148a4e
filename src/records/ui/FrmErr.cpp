/*
 * Sets up the error window to delete itself on close and runs startStep once, 100 ms after
 * construction, through a single-shot timer.
 */
#include "records/ui/FrmErr.h"

#include "game/ui/Program.h"

#include <QCloseEvent>

namespace lettrix {

FrmErr::FrmErr(Program& program) : QWidget(nullptr), m_program(program) {
    setObjectName(QStringLiteral("FrmErr"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_timDeb.setSingleShot(true);
    connect(&m_timDeb, &QTimer::timeout, this, &FrmErr::startStep);
    m_timDeb.start(100);
}

void FrmErr::startStep() {}

void FrmErr::closeEvent(QCloseEvent* event) { event->accept(); }

} // namespace lettrix
