#pragma once

#include <QString>
#include <QWidget>

class QGroupBox;
class QLabel;
class QTimer;

namespace webopen {

class Browser;
class LauncherPrompter;

// The launcher's one window: it shows the web page's address for a moment,
// opens the page in the desktop's browser and then ends the program by itself.
// The user does nothing with it: no caption, no buttons, no close box.
class WebOpenWindow : public QWidget {
    Q_OBJECT

public:
    // Sizes in twips, 15 twips to a pixel.
    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kWidthTwips = 4470;
    static constexpr int kHeightTwips = 1110;
    static constexpr int kConnectDelayMs = 100;
    static constexpr int kEndDelayMs = 1500;

    // The address is the project's web page unless another one is given (tests do).
    WebOpenWindow(Browser& browser, LauncherPrompter& prompter, const QString& address = QString(),
                  QWidget* parent = nullptr);

    // TimConnect: finds the browser and starts it with the address, warns when
    // either fails, then starts TimEnd once any message box is closed.
    void openWebPage();
    // TimEnd: the end of the program.
    void endLauncher();

private:
    void buildWindow(const QString& address);
    void placeOnScreen();

    Browser& m_browser;
    LauncherPrompter& m_prompter;
    QGroupBox* m_fra = nullptr;
    QLabel* m_lblUrl = nullptr;
    QTimer* m_timConnect = nullptr;
    QTimer* m_timEnd = nullptr;
};

} // namespace webopen
