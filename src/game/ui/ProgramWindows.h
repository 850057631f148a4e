#pragma once

#include "ui/Program.h"

namespace lettrix {

class FrmAp;
class FrmBDema;
class FrmErr;
class FrmMotrel;
class FrmRec;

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
    void showHistory() override;
    void closeHistory() override;
    void showAbout() override;
    void offerToSaveBeforeEnding() override;

    FrmBDema* gameTypeWindow() const;
    FrmMotrel* gameWindow() const;
    FrmErr* errorWindow() const;
    FrmRec* historyWindow() const;

protected:
    void showErrorWindow() override;
    QWidget* anchorWindow() const override;

private:
    QPointer<FrmBDema> m_gameType;
    QPointer<FrmMotrel> m_gameWindow;
    QPointer<FrmErr> m_error;
    QPointer<FrmAp> m_about;
    QPointer<FrmRec> m_history;
};

} // namespace lettrix
