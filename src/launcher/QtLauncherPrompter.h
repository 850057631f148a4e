#pragma once

#include "LauncherPrompter.h"

namespace webopen {

// The real boxes: a QMessageBox with the warning icon and OK, and the end of the event loop.
class QtLauncherPrompter : public LauncherPrompter {
public:
    void warning(QWidget* parent, const QString& text, const QString& title) override;
    void endProgram() override;
};

} // namespace webopen
