#pragma once

#include "engine/records/OptionChoices.h"
#include "windows/base/WindowBlock.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lettrix {

class GameView;
class Program;

// "Options du jeu": the player edits the options while a game is on. The word
// check, the sound, the board colour, the square colours and the bold values
// take effect at once; the tiles, the rack, the clock, the time limit and the
// bonus when the window closes. The game window stays disabled meanwhile and the
// time-limit alarm is silent.
class OptionsWindow : public QWidget {
    Q_OBJECT
public:
    // Loads the window from the options; it stays hidden until its start timer
    // (TimDeb, 200 ms) shows it.
    OptionsWindow(Program& program, GameView& game);
    ~OptionsWindow() override;

    // The start timer's work, callable directly.
    void startStep();
    // From the load until the start timer has run.
    bool loading() const { return m_loading; }

    // Cmd(1..3): shows page 1 "Contrôle des mots", 2 "Chronométrage et son" or 3 "Apparence".
    void showPage(int page);
    int page() const { return m_page; }

    // The window's working values.
    TimeLimitSetting timeLimit() const { return m_limit; }
    int bonus() const { return m_bonus; }

    // The heights of the window's inside: the outer heights, title bar and borders
    // included, less that frame, which the desktop draws around the window itself.
    static constexpr int kTitleBar = 405;
    static constexpr int kShortHeight = 5145 - kTitleBar;
    static constexpr int kTallHeight = 7110 - kTitleBar;
    static constexpr int kShortBarTop = 3960;
    static constexpr int kTallBarTop = 5940;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPageButtons();
    void buildWordPage(QFrame* page);
    void buildTimePage(QFrame* page);
    void buildLookPage(QFrame* page);
    void buildBar();
    void load();

    // Handlers.
    void wordCheckClicked(bool checked);
    void timingClicked(bool checked);
    void soundClicked(bool checked);
    void boldClicked(bool checked);
    void highContrastClicked(bool checked);
    void boardColourChosen(int colour);  // Opt1..Opt4
    void squareColourChosen(int colour); // Opt5..Opt8
    void changeBonus(bool up);
    void changeLimit(TimeLimitSetting (*step)(TimeLimitSetting));
    void playSample();
    void defaults();
    void unload();

    void showLimit();
    void showBonus();
    void enableTimeButtons(bool on);
    void focusSink();

    Program& m_program;
    // The game window, while it exists.
    QPointer<QWidget> m_game;
    GameView* m_view = nullptr;
    // The game window waits while this window is open.
    WindowBlock m_gameBlock;
    TimeLimitSetting m_limit;
    int m_bonus = 0;
    bool m_loading = true;
    bool m_unloaded = false;
    int m_page = 1;
    QTimer m_startTimer;

    std::array<QPushButton*, 4> m_pageButtons{};
    std::array<QFrame*, 4> m_pages{};
    QFrame* m_commandBar = nullptr;
    QPushButton* m_focusSink = nullptr;
    QCheckBox* m_noWordCheck = nullptr;
    QLabel* m_bonusValue = nullptr;
    QCheckBox* m_timingOn = nullptr;
    QCheckBox* m_limitPasses = nullptr;
    QCheckBox* m_soundOn = nullptr;
    QCheckBox* m_boldValues = nullptr;
    QCheckBox* m_highContrast = nullptr;
    QLabel* m_limitMinutes = nullptr;
    QLabel* m_limitSeconds = nullptr;
    std::array<QPushButton*, 4> m_timeButtons{};
    std::array<QRadioButton*, 9> m_colourChoices{}; // Opt1..Opt8
    std::array<QRadioButton*, 4> m_rackPatterns{};  // OptA, OptB, OptC
    std::array<QRadioButton*, 4> m_tileAspects{};   // Option1..Option3
};

} // namespace lettrix
