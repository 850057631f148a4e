/*
 * Backs the launcher's prompts with a modal warning box and with quitting the Qt event loop.
 */
#include "QtLauncherPrompter.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace webopen {

void QtLauncherPrompter::warning(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    // exec blocks until the box is closed.
    box.exec();
}

void QtLauncherPrompter::endProgram() {
    QCoreApplication::quit();
}

} // namespace webopen
