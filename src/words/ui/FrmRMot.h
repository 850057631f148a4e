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
class FrmRMot : public QWidget {
    Q_OBJECT
public:
    // Placed 200 twips right of and 500 twips below the game window's corner.
    FrmRMot(Program& program, QWidget* game);

    // "Rechercher" (or Enter): checks the number of "*", then shows the waiting
    // frame, disables the window and starts Timer3.
    void askSearch();
    // Timer3, 100 ms later: SubRecherche, and "Rechercher" is enabled again.
    void timer3Step();
    // SubRecherche: starts Timer1 (200 ms).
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
    // SubTropEtoile.
    void refuseTooManyStars();

    Program& m_program;
    wordtools::SelectingLineEdit* m_t1 = nullptr;
    QLineEdit* m_t2 = nullptr;
    QPushButton* m_cmdRechercher = nullptr;
    QPushButton* m_foc1 = nullptr;
    wordtools::WordListBox* m_list1 = nullptr;
    QLabel* m_label3 = nullptr;
    QFrame* m_fra1 = nullptr;
    QTimer m_timer1;
    QTimer m_timer3;
    int m_patternLength = 0;
    std::uint8_t m_tooManyStars = 0;
};

} // namespace lettrix
