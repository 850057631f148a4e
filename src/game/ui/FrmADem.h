/*
 * Declares FrmADem, a top-level Qt widget holding a reference to Program.
 */
#pragma once

#include <QWidget>

namespace lettrix {

class Program;

class FrmADem : public QWidget {
    Q_OBJECT
public:
    explicit FrmADem(Program& program);

private:
    Program& m_program;
};

} // namespace lettrix
