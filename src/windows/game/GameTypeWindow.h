#pragma once

#include "engine/game/GameState.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lettrix {

class Program;

// The game-type window: the kind of game, the players' names, the manual draw,
// or opening a saved game.
class GameTypeWindow : public QWidget {
    Q_OBJECT
public:
    explicit GameTypeWindow(Program& program);

    // "Jouer..." of each kind of game, and "Ouvrir une partie enregistrée".
    void play(GameMode mode);
    void openSavedGame();
    void showInfo();
    void chooseKind(GameMode mode);
    // "Jouer contre l'ordinateur": the second Classic player is the computer.
    void playAgainstComputer(bool on);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildChoice();
    void buildFrames();
    QLineEdit* nameBox(QWidget* parent, const char* name, const QString& text, int top,
                       const char* captionName = "");
    void commonStart();
    void buildComputerChoice();
    // The name box, the strength and the manual draw follow the computer box.
    void showComputerChoice();
    // The choice of opponent is kept in the program's settings file.
    void rememberComputerChoice();

    Program& m_program;
    // Training, Classic, Duplicate and "Duplicate contre le top", in the order of GameMode.
    QRadioButton* m_opt[4]{};
    QGroupBox* m_frames[4]{};
    QFrame* m_description = nullptr;
    QCheckBox* m_manualDraw = nullptr;
    QLineEdit* m_soloName = nullptr;
    QLineEdit* m_classicName1 = nullptr;
    QLineEdit* m_classicName2 = nullptr;
    QLineEdit* m_duplicateName1 = nullptr;
    QLineEdit* m_duplicateName2 = nullptr;
    QLineEdit* m_topName = nullptr;
    QPushButton* m_focusSink = nullptr;
    QCheckBox* m_againstComputer = nullptr;
    QComboBox* m_strength = nullptr;
    // What the second Classic box held before the computer took its place.
    QString m_typedName2;
    bool m_starting = false;
};

} // namespace lettrix
