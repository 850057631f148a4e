#pragma once

#include "windows/base/Program.h"

namespace lettrix {

class AboutWindow;
class GameTypeWindow;
class ErrorWindow;
class GameWindow;
class HistoryWindow;

// The program with the windows it opens on its own: the start-up window, the
// game-type and game windows, the error, history and about windows. It sits above
// every folder of windows, so that they can be opened from anywhere through
// Program.
class ProgramWindows : public Program {
    Q_OBJECT
public:
    using Program::Program;
    ~ProgramWindows() override;

    void start() override;
    void showGameTypeWindow() override;
    void hideGameTypeWindow() override;
    void openGameWindow() override;
    bool hasGameWindow() const override;
    void showHistory() override;
    void closeHistory() override;
    void showAbout() override;
    void offerToSaveBeforeEnding() override;
    void sessionEnding() override;

    GameTypeWindow* gameTypeWindow() const;
    GameWindow* gameWindow() const;
    ErrorWindow* errorWindow() const;
    HistoryWindow* historyWindow() const;

protected:
    void showErrorWindow() override;
    QWidget* anchorWindow() const override;

private:
    QPointer<GameTypeWindow> m_gameType;
    QPointer<GameWindow> m_gameWindow;
    QPointer<ErrorWindow> m_error;
    QPointer<AboutWindow> m_about;
    QPointer<HistoryWindow> m_history;
    bool m_recoveryOffered = false;
};

} // namespace lettrix
