#include "DesktopBrowser.h"
#include "QtLauncherPrompter.h"
#include "WebOpenWindow.h"
#include "WebPage.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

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

} // namespace

// webopen: shows the project's web page address for a moment, opens it in the
// desktop's browser and ends by itself. It takes no arguments.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    webopen::DesktopBrowser browser;
    webopen::QtLauncherPrompter prompter;
    webopen::WebOpenWindow window(browser, prompter, addressToOpen());
    window.show();
    return QApplication::exec();
}
