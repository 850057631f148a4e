#pragma once

#include <QString>

class QWidget;

namespace webopen {

// What the launcher does that blocks or leaves the program: its warning boxes
// and its own end. Tests answer it instead of a real message box.
class LauncherPrompter {
public:
    virtual ~LauncherPrompter() = default;

    // A message box with the warning icon and an OK button; returns when it is closed.
    virtual void warning(QWidget* parent, const QString& text, const QString& title) = 0;
    // Ends the program.
    virtual void endProgram() = 0;
};

} // namespace webopen
