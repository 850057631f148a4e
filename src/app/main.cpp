#include "game/ProgramState.h"
#include "game/Random.h"
#include "game/ui/FrenchDesktop.h"
#include "game/ui/Program.h"
#include "game/ui/QtPrompter.h"
#include "game/ui/SingleInstance.h"
#include "lettrix/Version.h"

#include <QApplication>
#include <QDir>
#include <chrono>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lettrix"));
    QApplication::setApplicationVersion(QString::fromLatin1(lettrix::version::kVersion));
    QApplication::setDesktopFileName(QStringLiteral("lettrix"));
    // Windows come and go (the game-type window closes before the game window shows):
    // the program ends only when the player quits.
    QApplication::setQuitOnLastWindowClosed(false);
    lettrix::setUpFrenchDesktop();

    lettrix::QtPrompter prompter;
    lettrix::SingleInstance instance;
    if (!instance.acquire()) {
        prompter.message(nullptr,
                         lettrix::Message{"Le programme est déja lancé.", lettrix::kProgramTitle,
                                          lettrix::MessageIcon::Warning, lettrix::MessageButtons::Ok});
        return 0;
    }
    prompter.setBeforeEnd([&instance] { instance.release(); });

    lettrix::ProgramState state;
    const auto seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    lettrix::SeededRandom random(seed);
    const QStringList dataFolders{QApplication::applicationDirPath(),
                                  QString::fromUtf8(lettrix::version::kInstalledDataDir)};
    lettrix::Program program(state, prompter, random, dataFolders);
    program.start();
    return QApplication::exec();
}
