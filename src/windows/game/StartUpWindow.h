#pragma once

#include <QTimer>
#include <QWidget>

namespace lettrix {

class Program;

// The start-up window: reads the options, then loads the word list while it
// shows "Chargement du programme ...", opens the game-type window and closes.
class StartUpWindow : public QWidget {
    Q_OBJECT
public:
    explicit StartUpWindow(Program& program);

    // The loading step, about 300 ms after the window shows.
    void loadingStep();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void readOptions();

    Program& m_program;
    QTimer m_startTimer;
};

} // namespace lettrix
