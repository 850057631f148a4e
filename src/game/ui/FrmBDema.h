/*
 * Declares FrmBDema, a top-level Qt widget holding a reference to Program.
 */
#pragma once

#include <QWidget>

namespace lettrix {

class Program;

class FrmBDema : public QWidget {
    Q_OBJECT
public:
    explicit FrmBDema(Program& program);

private:
    Program& m_program;
};

} // namespace lettrix
