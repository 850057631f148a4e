#pragma once

#include "windows/base/WindowBlock.h"

#include <QPointer>
#include <QWidget>

class QPushButton;

namespace lettrix {

class Program;

// The about window: the program's title and version, what it offers and where
// its word list comes from. The game window is disabled while it is open and
// enabled again when it closes.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    AboutWindow(Program& program, QWidget* gameWindow);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Program& m_program;
    QPointer<QWidget> m_gameWindow;
    // The game window waits while this window is open.
    WindowBlock m_gameBlock;
    QPushButton* m_close = nullptr; // "Fermer"
};

} // namespace lettrix
