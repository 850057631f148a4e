#pragma once

#include <QPointer>
#include <QWidget>
#include <utility>

namespace lettrix {

// While a window that stops the game is open (a confirmation, the remaining
// letters, the manual draw...), the game window takes no click: it is disabled from
// the start of the block and enabled again when the block ends, by release() or
// with the block itself. The window may be gone by then.
class WindowBlock {
public:
    WindowBlock() = default;
    explicit WindowBlock(QWidget* window) : m_window(window) {
        if (m_window) {
            m_window->setEnabled(false);
        }
    }
    WindowBlock(const WindowBlock&) = delete;
    WindowBlock& operator=(const WindowBlock&) = delete;
    WindowBlock(WindowBlock&& other) noexcept : m_window(std::exchange(other.m_window, nullptr)) {}
    WindowBlock& operator=(WindowBlock&& other) noexcept {
        if (this != &other) {
            release();
            m_window = std::exchange(other.m_window, nullptr);
        }
        return *this;
    }
    ~WindowBlock() { release(); }

    // The window takes clicks again (once; nothing after that).
    void release() {
        if (m_window) {
            m_window->setEnabled(true);
        }
        m_window = nullptr;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace lettrix
