#pragma once

#include "engine/game/DrawStep.h"
#include "windows/base/WindowBlock.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace lettrix {

// "Lettres restantes": how many tiles of each letter are still in the bag.
// The game window is disabled while it is open.
class RemainingLettersWindow : public QWidget {
    Q_OBJECT
public:
    RemainingLettersWindow(const RemainingLetters& letters, QWidget* gameWindow);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The game window waits while the counts are shown.
    WindowBlock m_gameBlock;
    QTimer m_startTimer;
};

} // namespace lettrix
