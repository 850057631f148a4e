/*
 * Sets the French locale, Qt's French translation and the 8.25-point application font once at
 * start. When LETTRIX_HAVE_XCB is defined, it also talks to the X server through xcb to write and
 * read a window's title properties directly. x11Connection and atom are helpers for that path
 * only. Without it, showTitleAsGiven does nothing and titleShownByWindowManager returns the
 * widget's own title.
 */
#include "windows/base/FrenchDesktop.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <QWidget>

#ifdef LETTRIX_HAVE_XCB
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <xcb/xcb.h>
#endif

namespace lettrix {

#ifdef LETTRIX_HAVE_XCB
namespace {

// Null unless a QGuiApplication exists on the xcb platform, so callers skip the X11 path
// everywhere else.
xcb_connection_t* x11Connection() {
    // Only the xcb platform talks to the X server (the offscreen one may answer too).
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    // only_if_exists is 0, so the server creates the atom if it is missing. The reply is freed
    // with std::free, as xcb requires, and a failed request yields XCB_ATOM_NONE.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(
        connection, 0, static_cast<std::uint16_t>(std::char_traits<char>::length(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

} // namespace
#endif

void setUpFrenchDesktop() {
    // Dates, numbers and Qt's own texts in French, whatever the system's language.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Parented to qApp, so a loaded translator lives as long as the application. When no French
    // qtbase catalogue is found in Qt's translations folder, it is deleted and Qt's texts stay
    // untranslated.
    auto* qtFrench = new QTranslator(qApp);
    if (qtFrench->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtFrench);
    } else {
        delete qtFrench;
    }
    // The windows are laid out in twips for a small 8.25-point sans-serif: a larger
    // desktop font would not fit their labels and buttons.
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

void showTitleAsGiven(QWidget* window) {
#ifdef LETTRIX_HAVE_XCB
    // Only an empty title is rewritten; a non-empty one is left as Qt gave it.
    if (!window || !window->windowTitle().isEmpty()) {
        return;
    }
    xcb_connection_t* connection = x11Connection();
    if (!connection) {
        return;
    }
    // winId creates the native window if it does not exist yet.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t netWmName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    if (netWmName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE) {
        // A zero-length UTF-8 _NET_WM_NAME is written only when both atoms were interned. A
        // zero-length legacy WM_NAME is written in every case, replacing what Qt put there.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8, 8, 0, "");
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    // Sends the buffered requests to the server now.
    xcb_flush(connection);
#else
    (void)window;
#endif
}

QString titleShownByWindowManager(QWidget* window) {
#ifdef LETTRIX_HAVE_XCB
    xcb_connection_t* connection = x11Connection();
    if (connection && window) {
        const auto id = static_cast<xcb_window_t>(window->winId());
        const xcb_get_property_cookie_t cookie = xcb_get_property(
            connection, 0, id, atom(connection, "_NET_WM_NAME"), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection, cookie, nullptr), &std::free);
        if (!reply) {
            // A failed request gives an empty string, not the widget's title.
            return QString();
        }
        return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                 xcb_get_property_value_length(reply.get()));
    }
#endif
    // Reached without an X11 connection or with a null window; a null window gives an empty
    // string.
    return window ? window->windowTitle() : QString();
}

} // namespace lettrix
