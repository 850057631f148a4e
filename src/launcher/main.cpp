#include "CommandLine.h"
#include "DesktopBrowser.h"
#include "QtLauncherPrompter.h"
#include "WebOpenWindow.h"
#include "WebPage.h"
#include "lettrix/Version.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The address to open: the project's web page, or, when the build sets none, the
// game's help page at its section on where the files live and how to get the word
// list back (share/lettrix beside bin/, then the folder fixed at configuration).
QString addressToOpen() {
    const QString page = QString::fromUtf8(webopen::kWebPage).trimmed();
    if (!page.isEmpty()) {
        return page;
    }
    const QString bin = QCoreApplication::applicationDirPath();
    for (const QString& folder :
         {bin + QStringLiteral("/../share/lettrix"), bin, QStringLiteral(WEBOPEN_DATA_DIR)}) {
        const QFileInfo help(QDir(folder).filePath(QStringLiteral("AideMM.html")));
        if (help.isFile()) {
            QUrl url = QUrl::fromLocalFile(QDir::cleanPath(help.absoluteFilePath()));
            url.setFragment(QStringLiteral("liste-de-mots"));
            return url.toString();
        }
    }
    return {};
}

constexpr const char* kNoDisplayText =
    "webopen : aucun affichage graphique n'est disponible : la page s'ouvre depuis une session "
    "graphique (variable DISPLAY ou WAYLAND_DISPLAY).\n";

// Whether a display can be hoped for; Qt would otherwise print an English message
// and abort the program when it finds none.
bool displayExpected() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool desktop = platform.isEmpty() || platform.contains("xcb") || platform.contains("wayland");
    return !desktop || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// While the display is being opened, Qt's failure to reach it ends the program
// with the French message and an error status instead of an abort.
bool g_openingDisplay = false;
QtMessageHandler g_qtHandler = nullptr;

void startUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (g_openingDisplay) {
        if (type == QtFatalMsg) {
            std::fputs(kNoDisplayText, stderr);
            std::fflush(stderr);
            std::_Exit(webopen::kNoDisplay);
        }
        if (context.category != nullptr && std::strncmp(context.category, "qt.qpa", 6) == 0) {
            return;
        }
    }
    if (g_qtHandler != nullptr) {
        g_qtHandler(type, context, text);
    }
}

} // namespace

// webopen: shows the project's web page address for a moment, opens it in the
// desktop's browser and ends by itself.
int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const webopen::CommandLine line = webopen::readCommandLine(arguments);
    switch (line.action) {
    case webopen::CommandLine::Action::Help:
        std::fputs(webopen::kUsage, stdout);
        return 0;
    case webopen::CommandLine::Action::Version:
        std::printf("webopen (Motrellographe) %s\n", lettrix::version::kVersion);
        return 0;
    case webopen::CommandLine::Action::Wrong:
        std::fprintf(stderr, "webopen : %s\n\n%s", line.problem.toLocal8Bit().constData(), webopen::kUsage);
        return webopen::kWrongCommandLine;
    case webopen::CommandLine::Action::Open:
        break;
    }
    if (!displayExpected()) {
        std::fputs(kNoDisplayText, stderr);
        return webopen::kNoDisplay;
    }
    // Qt sees no argument: there are none left to give it.
    int qtArgc = 1;
    g_qtHandler = qInstallMessageHandler(startUpMessages);
    g_openingDisplay = true;
    QApplication app(qtArgc, argv);
    g_openingDisplay = false;
    webopen::DesktopBrowser browser;
    webopen::QtLauncherPrompter prompter;
    webopen::WebOpenWindow window(browser, prompter, addressToOpen());
    window.show();
    return QApplication::exec();
}
