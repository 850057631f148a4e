#pragma once

#include "engine/game/ManualDraw.h"
#include "windows/base/WindowBlock.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lettrix {

class GameView;
class Program;

// "Tirage manuel des jetons": the players choose the tiles of the rack of
// manualDrawPlayer, typing their letters in T1 or clicking the letter buttons;
// "Valider" puts them on the rack. The game window is disabled while it is open
// and enabled again when it closes; it is created anew for every manual draw.
class ManualDrawWindow : public QDialog {
    Q_OBJECT
public:
    // Loading the window (hidden; it shows itself 200 ms later through TimDeb).
    ManualDrawWindow(Program& program, GameView& gameWindow);
    ~ManualDrawWindow() override;

    // The hand-over: the counters of the letters A..Z and of the blanks.
    void setCounters(const std::array<int, 26>& letters, int blanks);
    // TimDeb: the counts become the initial counts and the window shows itself.
    void showStep();

    // "Valider"; and the closing without any tile (Foc from the keyboard).
    void validate();
    void closeWithoutTiles();

    const ManualDraw& draw() const { return m_draw; }

    // The manual draw window now open, if any.
    static ManualDrawWindow* openWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override; // Escape does not close it

private:
    void build();
    void letterClicked(int k);
    void entryChanged(const QString& text);
    void showMessages(const std::vector<Message>& messages);
    void refreshFromDraw();
    void finish(const std::optional<std::string>& letters);

    Program& m_program;
    QPointer<QWidget> m_gameWindow;
    GameView& m_gameView;
    // The game window waits until the tiles are chosen.
    WindowBlock m_gameBlock;
    ManualDraw m_draw;
    std::array<QPushButton*, kDrawCounters + 1> m_letters{};
    std::array<QLabel*, kDrawCounters + 1> m_counters{};
    QLabel* m_total = nullptr;
    QLineEdit* m_entry = nullptr;
    QPushButton* m_ok = nullptr;
    QTimer m_startTimer;
    bool m_closing = false;
};

} // namespace lettrix
