#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lettrix {

class Program;
namespace wordtools {
class SelectingLineEdit;
class WordListBox;
} // namespace wordtools

// "Utilitaire de recherche de mots": the words of 3 to 9 letters that fit a
// pattern of known letters and "*" for the letters to find.
class PatternSearchWindow : public QWidget {
    Q_OBJECT
public:
    // Placed 200 twips right of and 500 twips below the game window's corner.
    PatternSearchWindow(Program& program, QWidget* game);

    // "Rechercher" (or Enter): checks the number of "*", then shows the waiting
    // frame, disables the window and starts Timer3.
    void askSearch();
    // Timer3, 100 ms later: startSearch(), and "Rechercher" is enabled again.
    void timer3Step();
    // Starts Timer1 (200 ms).
    void startSearch();
    // Timer1: the search itself, then the window is usable again.
    void runSearch();
    // "Info".
    void showInformation();

    int patternLength() const { return m_patternLength; }

protected:
    // The words that fit the pattern; a seam for tests.
    virtual std::vector<std::string_view> matchingWords(const std::string& pattern) const;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void textChanged(const QString& text);
    // More "*" than the search allows: the player is told, the entry stays.
    void refuseTooManyStars();

    Program& m_program;
    wordtools::SelectingLineEdit* m_patternInput = nullptr;
    QLineEdit* m_patternSize = nullptr;
    QPushButton* m_searchButton = nullptr;
    QPushButton* m_focusSink = nullptr;
    wordtools::WordListBox* m_matches = nullptr;
    QLabel* m_matchCount = nullptr;
    QFrame* m_waitingFrame = nullptr;
    QTimer m_searchTimer;
    QTimer m_startTimer;
    int m_patternLength = 0;
    bool m_tooManyStars = false;
};

} // namespace lettrix
