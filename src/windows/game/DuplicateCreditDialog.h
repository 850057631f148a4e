#pragma once

#include <QDialog>

namespace lettrix {

// Duplicate: which player gets the points of the move just validated. Its answer:
// 1 player 1, 2 player 2 (also when the window is closed any other way).
class DuplicateCreditDialog : public QDialog {
    Q_OBJECT
public:
    DuplicateCreditDialog(const QString& name1, const QString& name2, QWidget* parent = nullptr);

    int answer() const { return m_answer; }
    int dialogAnswer() const { return m_answer == 1 ? 1 : 2; }

private:
    int m_answer = 0;
};

} // namespace lettrix
