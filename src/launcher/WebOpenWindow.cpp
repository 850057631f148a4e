#include "WebOpenWindow.h"

#include "Browser.h"
#include "LauncherPrompter.h"
#include "WebPage.h"

#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QTimer>

#ifdef WEBOPEN_HAVE_XCB
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace webopen {

namespace {

constexpr int px(int twips) {
    return twips / WebOpenWindow::kTwipsPerPixel;
}

// The window has no caption: Qt would give the window manager the program's name in its
// place, so on X11 the title properties are emptied once the native window exists.
void giveEmptyTitle([[maybe_unused]] QWidget* window) {
#ifdef WEBOPEN_HAVE_XCB
    // Only the xcb platform talks to the X server (the offscreen one may answer too).
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto atom = [connection](const char* name) {
        const auto cookie =
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t found = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    };
    const xcb_atom_t netWmName = atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    if (netWmName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8, 8, 0, "");
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(connection);
#endif
}

} // namespace

WebOpenWindow::WebOpenWindow(Browser& browser, LauncherPrompter& prompter, const QString& address,
                             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint), m_browser(browser), m_prompter(prompter) {
    buildWindow(address.isEmpty() ? QString::fromUtf8(kWebPage) : address);

    m_timConnect = new QTimer(this);
    m_timConnect->setObjectName(QStringLiteral("TimConnect"));
    m_timConnect->setSingleShot(true);
    connect(m_timConnect, &QTimer::timeout, this, &WebOpenWindow::openWebPage);

    m_timEnd = new QTimer(this);
    m_timEnd->setObjectName(QStringLiteral("TimEnd"));
    m_timEnd->setSingleShot(true);
    connect(m_timEnd, &QTimer::timeout, this, &WebOpenWindow::endLauncher);

    // Load: the window goes to a quarter of the free space and connects a moment later,
    // once it has been shown.
    placeOnScreen();
    giveEmptyTitle(this);
    m_timConnect->start(kConnectDelayMs);
}

void WebOpenWindow::buildWindow(const QString& address) {
    setObjectName(QStringLiteral("FrmInternet"));
    setWindowTitle(QString());
    setFixedSize(px(kWidthTwips), px(kHeightTwips));

    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    m_fra = new QGroupBox(QStringLiteral("Connect to :"), this);
    m_fra->setObjectName(QStringLiteral("Fra"));
    m_fra->setGeometry(px(120), px(60), px(4200), px(930));

    m_lblUrl = new QLabel(address, m_fra);
    m_lblUrl->setObjectName(QStringLiteral("LblUrl"));
    m_lblUrl->setGeometry(px(180), px(360), px(3840), px(360));
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    font.setUnderline(true);
    m_lblUrl->setFont(font);
    QPalette blue = m_lblUrl->palette();
    blue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    m_lblUrl->setPalette(blue);
}

void WebOpenWindow::placeOnScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    move(area.left() + (area.width() - width()) / 4, area.top() + (area.height() - height()) / 4);
}

void WebOpenWindow::openWebPage() {
    m_timConnect->stop();
    // The address shown is the address opened.
    const QString address = m_lblUrl->text();
    const QString program = m_browser.find();
    if (program.isEmpty()) {
        m_prompter.warning(this, QStringLiteral("Could not your Browser"),
                           QStringLiteral("Browser Not Found"));
    } else if (!m_browser.start(program, address)) {
        m_prompter.warning(this, QStringLiteral("Web Page not Opened"), QStringLiteral("URL Failed"));
    }
    // The wait before the end counts from here, after any message box was closed.
    m_timEnd->start(kEndDelayMs);
}

void WebOpenWindow::endLauncher() {
    m_timEnd->stop();
    m_prompter.endProgram();
}

} // namespace webopen
