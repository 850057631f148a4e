#pragma once

#include <QTimer>
#include <QWidget>

namespace lettrix {

class Program;

// The error window: the number, the location code and the description of the
// last reported failure, with a button to copy them. When the word list was
// missing at start-up it offers to fetch a replacement instead.
class FrmErr : public QWidget {
    Q_OBJECT
public:
    explicit FrmErr(Program& program);

    // The start timer's work, 100 ms after the window is loaded.
    void startStep();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Program& m_program;
    QTimer m_timDeb;
};

} // namespace lettrix
