#pragma once

#include <QWidget>

namespace lettrix {

class Program;

// The about window. The game window is disabled while it is open.
class FrmAp : public QWidget {
    Q_OBJECT
public:
    FrmAp(Program& program, QWidget* gameWindow);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Program& m_program;
    QWidget* m_gameWindow;
};

} // namespace lettrix
