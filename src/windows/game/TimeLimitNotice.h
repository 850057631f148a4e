#pragma once

#include <QWidget>
#include <functional>

namespace lettrix {

// The time-limit notice: "Le temps de réflexion qui vous était imparti est
// écoulé." The game window is disabled while it shows and a moment after.
class TimeLimitNotice : public QWidget {
    Q_OBJECT
public:
    // onClosed runs when the notice closes (by its button or its close box).
    TimeLimitNotice(QWidget* gameWindow, std::function<void()> onClosed);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> m_onClosed;
};

} // namespace lettrix
