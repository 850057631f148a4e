#pragma once

#include <QWidget>
#include <array>

class QLabel;

namespace lettrix {

class GameModel;
class Program;

// "Lettres non vues": the letters the player to move cannot see, letter by letter
// with their counts, then the vowels, the consonants and the blanks, as club players
// track them (in Classic the bag and the other player's rack, else the bag). It
// stays open beside the game and follows it; it closes with the game window.
class UnseenLettersWindow : public QWidget {
    Q_OBJECT
public:
    UnseenLettersWindow(Program& program, QWidget* gameWindow);

    // Shows the letters as the game stands.
    void follow();

private:
    void layOut();

    GameModel& m_model;
    QLabel* m_heading = nullptr;
    std::array<QLabel*, 26> m_letters{};
    std::array<QLabel*, 26> m_counts{};
    QLabel* m_blanks = nullptr;
    QLabel* m_summary = nullptr;
};

} // namespace lettrix
