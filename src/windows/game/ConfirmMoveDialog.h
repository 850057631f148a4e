#pragma once

#include <QDialog>

namespace lettrix {

// The confirmation of a counted move: "Le placement du mot rapporte N points.
// Voulez-vous le valider ?". Its answer: 1 validate, 2 cancel (also when the
// window is closed any other way).
class ConfirmMoveDialog : public QDialog {
    Q_OBJECT
public:
    // longWordNote: the note on a row or column string of more than 9 letters
    // that was not checked (empty when there is none).
    ConfirmMoveDialog(const QString& points, const QString& longWordNote, QWidget* parent = nullptr);

    int answer() const { return m_answer; }
    // The answer as the game keeps it: 1 validate, 2 cancel.
    int dialogAnswer() const { return m_answer == 1 ? 1 : 2; }

private:
    int m_answer = 0;
};

} // namespace lettrix
