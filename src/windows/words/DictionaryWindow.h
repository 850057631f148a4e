#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

namespace lettrix {

class Program;
namespace wordtools {
class SelectingLineEdit;
}

// "Dictionnaire": the player types a word and learns whether the word list
// holds it. Loaded once and then only hidden and shown again, so that it keeps
// its word and its verdict.
class DictionaryWindow : public QWidget {
    Q_OBJECT
public:
    explicit DictionaryWindow(Program& program);

    // "Rechercher" (or Enter): looks the typed word up.
    void lookUp();
    // "Info": what the list is.
    void showInformation();

protected:
    // Closing only hides the window.
    void closeEvent(QCloseEvent* event) override;

private:
    void textChanged(const QString& text);
    void showResult(bool shown);

    Program& m_program;
    wordtools::SelectingLineEdit* m_wordInput = nullptr;
    QPushButton* m_searchButton = nullptr;
    QPushButton* m_focusSink = nullptr;
    QLabel* m_resultWord = nullptr;
    QLabel* m_resultVerdict = nullptr;
    // Lbl(0), LblRes1, LblRes2, Lbl(1), from top to bottom.
    std::array<QLabel*, 4> m_result{};
};

} // namespace lettrix
