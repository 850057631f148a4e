#pragma once

#include "engine/records/BestScores.h"
#include "windows/base/WindowBlock.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace lettrix {

class Program;

// The best scores: the 30 best results of one kind of game at a time, chosen
// with a mode button. The game window is disabled while it is open and enabled
// again when it closes. Each kind's list is built once per opening.
class BestScoresWindow : public QWidget {
    Q_OBJECT
public:
    BestScoresWindow(Program& program, QWidget* gameWindow);
    ~BestScoresWindow() override;

    // The mode buttons CmdTri1..4 (1 Training, 2 Classic, 3 Duplicate, 4 against the top): caption,
    // bold button, hourglass, and the kind's build timer 100 ms from now.
    void chooseKind(int kind);
    // The work of a build timer (Tim1Ent, Tim2DeJ, Tim3Dup, Tim4Top): reads, ranks, shows
    // and, past 30 lines, cuts back the kind's score file.
    void buildList(int kind);
    // "Effacer": clears the table shown, once the player agrees.
    void clearScores();

    // The kind whose list is shown; 0 before any.
    int kindShown() const { return m_shown; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct KindLines {
        std::vector<std::string> lines; // as read from the file
        bool built = false;
    };

    void buildWindow();
    QPushButton* commandButton(const char* name, const QString& caption, const QString& tip, int left,
                               int width);
    void showOnly(QListWidget* list);
    void busyCursor();
    void normalCursor();
    std::filesystem::path scoreFile(int kind) const;

    Program& m_program;
    QPointer<QWidget> m_gameWindow;
    // The game window waits while this window is open.
    WindowBlock m_gameBlock;
    QListWidget* m_placeholder = nullptr;        // LstrEcran
    std::array<QListWidget*, 5> m_lists{};       // LstR1, Lstr2, Lstr3, Lstr4
    std::array<QPushButton*, 5> m_modeButtons{}; // CmdTri1..4
    std::array<QTimer*, 5> m_timers{};           // Tim1Ent, Tim2DeJ, Tim3Dup, Tim4Top
    // The column headings, and those the table of "Duplicate contre le top" puts instead.
    std::vector<QLabel*> m_headings;
    std::vector<QLabel*> m_topHeadings;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_focusSink = nullptr;
    std::array<KindLines, 5> m_kinds;
    int m_shown = 0;
    int m_cursorsSet = 0; // hourglasses pushed and not yet taken back
};

} // namespace lettrix
