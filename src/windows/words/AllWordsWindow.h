#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lettrix {

class GameView;
class Program;
struct GameState;
struct Table;
namespace wordtools {
class WordListBox;
}

// "Tous les mots possibles": every word of the list that a set of 2 to 9
// letters can form, in eight lists by length. Opened from the game window, it
// takes the letters of the rack of the player to move and searches by itself.
class AllWordsWindow : public QWidget {
    Q_OBJECT
public:
    // Loading: placed over the game window, the rack letters in the text box.
    AllWordsWindow(Program& program, GameView& game);

    // The letters (blanks as "?") of the tiles on the rack of the player to move,
    // in increasing tile number.
    static QString rackLetters(const Table& table, const GameState& game);

    // "Tous les mots possibles" pressed again: the game window to follow.
    void setGameWindow(GameView& game);
    // Starts TimSiFrmVisible (100 ms) and TimRechAuto (300 ms).
    void startRackTimers();
    // TimSiFrmVisible: restores a minimised window and takes the rack letters again.
    void followRack();
    // TimRechAuto: the search, as "Rechercher" would run it (even when disabled).
    void autoSearch();

    // "Rechercher" (or Enter).
    void search();
    // "Info".
    void showInformation();
    // The program puts a text in TxtRech (its change handling runs).
    void setSearchText(const QString& text);

protected:
    // The words of one length that the letters can form; a seam for tests.
    virtual std::vector<std::string_view> formableWords(const std::string& letters, int length) const;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLists();
    void buildSearchPanel();
    void textChanged(const QString& text);
    void clearLists();
    void fillList(int length, const std::vector<std::string_view>& words);
    // Asks for the letters of at most two blanks; false when the search must stop.
    bool replaceBlanks(QString& letters);

    Program& m_program;
    // The game window whose rack the search follows, while it exists.
    QPointer<QWidget> m_game;
    QLineEdit* m_lettersInput = nullptr;
    QLabel* m_lettersCount = nullptr;
    QPushButton* m_searchButton = nullptr;
    QPushButton* m_focusSink = nullptr;
    std::array<wordtools::WordListBox*, 10> m_lists{};
    std::array<QLabel*, 10> m_counters{};
    QTimer m_whenShownTimer;
    QTimer m_autoSearchTimer;
};

} // namespace lettrix
