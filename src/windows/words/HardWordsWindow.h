#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace lettrix {

class Program;

// Les "dures" du motrelle: every short word of a chosen length (2 to 5) that
// holds a chosen letter that is hard to place (H, J, K, Q, W, X, Y, Z).
class HardWordsWindow : public QWidget {
    Q_OBJECT
public:
    explicit HardWordsWindow(Program& program);

    // "GO": lists the words for the letter and length chosen; nothing when one is missing.
    void listWords();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Program& m_program;
    QPlainTextEdit* m_wordsText = nullptr;
    QComboBox* m_letterChoice = nullptr;
    QComboBox* m_lengthChoice = nullptr;
    QLabel* m_searchInfo = nullptr;
    QLineEdit* m_focusSink = nullptr;
};

} // namespace lettrix
