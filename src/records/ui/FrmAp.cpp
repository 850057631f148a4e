/*
 * Sets up the window and handles its closing, which enables the game window again when one was
 * given.
 */
#include "records/ui/FrmAp.h"

#include "game/ui/Program.h"

#include <QCloseEvent>

namespace lettrix {

FrmAp::FrmAp(Program& program, QWidget* gameWindow) : QWidget(nullptr), m_program(program), m_gameWindow(gameWindow) {
    setObjectName(QStringLiteral("FrmAp"));
    // Closing deletes the widget.
    setAttribute(Qt::WA_DeleteOnClose);
}

void FrmAp::closeEvent(QCloseEvent* event) {
    if (m_gameWindow) {
        m_gameWindow->setEnabled(true);
    }
    event->accept();
}

} // namespace lettrix
