#pragma once

#include <QWidget>

namespace lettrix {

class Program;

class FrmMotrel : public QWidget {
    Q_OBJECT
public:
    explicit FrmMotrel(Program& program);

private:
    Program& m_program;
};

} // namespace lettrix
