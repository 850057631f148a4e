#include "DesktopBrowser.h"
#include "FrmInternet.h"
#include "QtLauncherPrompter.h"

#include <QApplication>

// webopen: shows the project's web page address for a moment, opens it in the
// desktop's browser and ends by itself. It takes no arguments.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    webopen::DesktopBrowser browser;
    webopen::QtLauncherPrompter prompter;
    webopen::FrmInternet window(browser, prompter);
    window.show();
    return QApplication::exec();
}
