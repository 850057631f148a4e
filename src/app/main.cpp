#include "engine/game/Random.h"
#include "engine/records/Options.h"
#include "lettrix/Version.h"
#include "windows/base/FrenchDesktop.h"
#include "windows/base/GameModel.h"
#include "windows/base/Program.h"
#include "windows/base/ProgramFolder.h"
#include "windows/base/ProgramState.h"
#include "windows/base/QtPrompter.h"
#include "windows/base/SingleInstance.h"
#include "windows/game/ProgramWindows.h"
#include "windows/pictures/TileArt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSessionManager>
#include <QSocketNotifier>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace {

// Exit statuses: the game ended normally (or another copy runs), the game could
// not start here, a wrong command line, and the check found another copy running.
constexpr int kCannotStart = 1;
constexpr int kWrongCommandLine = 2;
constexpr int kCheckFoundAnotherCopy = 3;

constexpr const char* kUsage =
    "Utilisation : lettrix [--dossier DOSSIER] [PARTIE.par]\n"
    "              lettrix [--dossier DOSSIER] --verifier\n"
    "              lettrix --help | --version\n"
    "Motrellographe, jeu de lettres en français : entraînement, partie classique ou duplicate.\n"
    "\n"
    "  PARTIE.par         ouvre directement cette partie enregistrée\n"
    "  --dossier DOSSIER  range les fichiers du jeu (option.ret, motrsco1.ret à motrsco3.ret,\n"
    "                     histori.txt, lettrix.ini) dans DOSSIER, créé s'il manque ; sinon dans\n"
    "                     le dossier de la variable LETTRIX_DIR, sinon dans ~/.local/share/lettrix\n"
    "                     (et lettrix.ini dans ~/.config/lettrix)\n"
    "  --verifier         vérifie sans ouvrir de fenêtre et sans rien créer que le jeu trouve\n"
    "                     son dossier, sa liste de mots, son aide et son son, puis quitte\n"
    "                     (0 : tout est en place, 1 : il manque quelque chose,\n"
    "                     3 : le jeu est déjà lancé)\n"
    "  -h, --help         affiche cette aide et quitte\n"
    "  -v, --version      affiche la version et quitte\n";

struct CommandLine {
    enum class Action { Play, Check, Help, Version, Wrong };
    Action action = Action::Play;
    QString folder;
    QString savedGame;   // a saved game to open, as an absolute path
    std::string problem; // why the command line is wrong
};

CommandLine readCommandLine(int argc, char** argv) {
    CommandLine line;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (arg == "-v" || arg == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (arg == "--verifier") {
            check = true;
        } else if (arg == "--dossier" || arg.starts_with("--dossier=")) {
            std::string folder;
            if (arg == "--dossier") {
                if (i + 1 >= argc) {
                    line.action = CommandLine::Action::Wrong;
                    line.problem = "l'option --dossier demande un nom de dossier";
                    return line;
                }
                folder = argv[++i];
            } else {
                folder = arg.substr(std::strlen("--dossier="));
            }
            if (folder.empty()) {
                line.action = CommandLine::Action::Wrong;
                line.problem = "l'option --dossier demande un nom de dossier";
                return line;
            }
            line.folder = QString::fromLocal8Bit(folder.c_str());
        } else if (!arg.starts_with('-') && !arg.empty() && line.savedGame.isEmpty()) {
            // Taken from the current folder now: a file manager starts us from anywhere.
            line.savedGame = QFileInfo(QString::fromLocal8Bit(arg.c_str())).absoluteFilePath();
        } else {
            line.action = CommandLine::Action::Wrong;
            line.problem =
                (arg.starts_with('-') ? "option inconnue « " : "argument inattendu « ") + arg + " »";
            return line;
        }
    }
    if (check && !line.savedGame.isEmpty()) {
        line.action = CommandLine::Action::Wrong;
        line.problem = "l'option --verifier n'ouvre aucune partie";
        return line;
    }
    line.action = check ? CommandLine::Action::Check : CommandLine::Action::Play;
    return line;
}

void say(const QString& text) {
    std::fprintf(stderr, "lettrix : %s\n", text.toLocal8Bit().constData());
}

// Without HOME, Qt would put the player's files at the root of the disk: take the
// home folder from the user's account instead, and say so.
void findHomeWhenUnset() {
    if (!qEnvironmentVariableIsEmpty("HOME")) {
        return;
    }
    const passwd* account = ::getpwuid(::getuid());
    if (account != nullptr && account->pw_dir != nullptr &&
        QFileInfo(QString::fromLocal8Bit(account->pw_dir)).isDir()) {
        qputenv("HOME", account->pw_dir);
        say(QStringLiteral("la variable HOME n'est pas définie ; dossier personnel pris dans le compte : %1")
                .arg(QString::fromLocal8Bit(account->pw_dir)));
    } else {
        say(QStringLiteral(
            "la variable HOME n'est pas définie et le compte n'indique aucun dossier personnel."));
    }
}

lettrix::ProgramFolder programFolder(const CommandLine& line, bool create) {
    return lettrix::chooseProgramFolder(line.folder, qEnvironmentVariable("LETTRIX_DIR"),
                                        lettrix::userDataFolder(), create);
}

// The player chose the program's folder: lettrix.ini stays in it.
bool folderChosen(const CommandLine& line) {
    return !line.folder.isEmpty() || !qEnvironmentVariableIsEmpty("LETTRIX_DIR");
}

QStringList dataFolders() {
    return lettrix::readOnlyDataFolders(QCoreApplication::applicationDirPath(),
                                        QString::fromUtf8(lettrix::version::kInstalledDataDir));
}

// --verifier: everything the start does before its first window, told on the
// terminal, so that an install can be checked without a display. It creates
// nothing: the folders the game would make are only named.
int checkInstall(const CommandLine& line) {
    const lettrix::ProgramFolder folder = programFolder(line, false);
    if (!folder.problem.isEmpty()) {
        say(folder.problem);
        return kCannotStart;
    }
    const bool exists = QFileInfo(folder.path).isDir();
    std::printf("Dossier du jeu : %s%s\n", qPrintable(QDir::toNativeSeparators(folder.path)),
                exists ? "" : " (créé au premier lancement)");
    bool anotherCopy = false;
    const QString lock = lettrix::SingleInstance(folder.path).probe(&anotherCopy);
    if (anotherCopy) {
        std::printf("Le programme est déja lancé.\n");
        return kCheckFoundAnotherCopy;
    }
    std::printf("Verrou : %s\n", lock.isEmpty() ? "aucun dossier ne peut le recevoir" : qPrintable(lock));
    const QString options = QDir(folder.path).filePath(QString::fromLatin1(lettrix::kOptionsFileName));
    std::printf("Options : %s\n", QFileInfo(options).isFile() ? qPrintable(options) : "options par défaut");
    const lettrix::SettingsPlace settings =
        lettrix::placeSettingsFile(folder.path, folderChosen(line), lettrix::userConfigFolder(), false);
    if (!settings.oldFile.isEmpty()) {
        std::printf("Réglages : %s (déplacé dans %s au prochain lancement)\n", qPrintable(settings.oldFile),
                    qPrintable(settings.path));
    } else {
        std::printf("Réglages : %s\n",
                    QFileInfo(settings.path).isFile() ? qPrintable(settings.path) : "réglages par défaut");
    }

    bool complete = true;
    const QStringList folders = QStringList{folder.path} + dataFolders();
    const QString wordFile =
        lettrix::findDataFile(folders, QString::fromLatin1(lettrix::WordList::kFileName));
    lettrix::WordList words;
    if (wordFile.isEmpty()) {
        std::printf("Liste de mots : introuvable\n");
        complete = false;
    } else if (const auto loaded = words.load(wordFile.toStdString()); !loaded.ok()) {
        std::printf("Liste de mots : %s : erreur n° %d, %s\n", qPrintable(wordFile),
                    loaded.error->errorNumber, loaded.error->errorDescription.c_str());
        complete = false;
    } else {
        std::printf("Liste de mots : %s (%d mots)\n", qPrintable(wordFile), words.wordCount());
    }
    for (const char* name : {lettrix::kHelpFileName, "coucou.wav"}) {
        const QString found = lettrix::findDataFile(folders, QString::fromLatin1(name));
        std::printf("%s : %s\n", name, found.isEmpty() ? "introuvable" : qPrintable(found));
        complete = complete && !found.isEmpty();
    }
    return complete ? 0 : kCannotStart;
}

constexpr const char* kNoDisplay =
    "aucun affichage graphique n'est disponible : Motrellographe se lance depuis une session "
    "graphique (variable DISPLAY ou WAYLAND_DISPLAY). « lettrix --help » et « lettrix --verifier » "
    "fonctionnent sans affichage.";

// Whether a display can be hoped for. Qt would otherwise print an English message
// and abort the program when it finds none.
bool displayExpected() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool desktop = platform.isEmpty() || platform.contains("xcb") || platform.contains("wayland");
    return !desktop || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// While the display is being opened, Qt's failure to reach it ends the program
// with a French message and an error status instead of an abort.
bool g_openingDisplay = false;
QString g_displayDetail;
QtMessageHandler g_qtHandler = nullptr;

void startUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (g_openingDisplay) {
        if (type == QtFatalMsg) {
            say(QString::fromUtf8(kNoDisplay));
            if (!g_displayDetail.isEmpty()) {
                say(QStringLiteral("détail : ") + g_displayDetail);
            }
            std::fflush(stderr);
            std::_Exit(kCannotStart);
        }
        if (context.category != nullptr && std::strncmp(context.category, "qt.qpa", 6) == 0) {
            if (g_displayDetail.isEmpty()) {
                g_displayDetail = text; // the first says why: "could not connect to display"
            }
            return;
        }
    }
    if (g_qtHandler != nullptr) {
        g_qtHandler(type, context, text);
    }
}

// SIGTERM and SIGHUP (the session ends, the system stops) reach the program through
// a pipe, so that the event loop handles them like any event: the end of the
// session, then the end of the program.
int g_endSignals[2] = {-1, -1};

void endSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_endSignals[1], &byte, 1);
}

void watchEndSignals(lettrix::Program& program, QObject& owner) {
    if (::pipe2(g_endSignals, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(g_endSignals[0], QSocketNotifier::Read, &owner);
    QObject::connect(notifier, &QSocketNotifier::activated, &owner, [&program, notifier] {
        char bytes[16];
        while (::read(g_endSignals[0], bytes, sizeof bytes) > 0) {
        }
        notifier->setEnabled(false);
        program.sessionEnding();
        program.endProgram();
    });
    struct sigaction action {};
    action.sa_handler = endSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

// The program's icon on every window: a tile of the game, drawn at the usual sizes.
QIcon programIcon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(lettrix::TileArt::tile(1, QLatin1Char('L'), side, 1.0));
    }
    return icon;
}

int play(const CommandLine& line, char* programName) {
    if (!displayExpected()) {
        say(QString::fromUtf8(kNoDisplay));
        return kCannotStart;
    }
    // Qt sees no argument of ours: a folder named like one of its options stays a folder.
    static int qtArgc = 1;
    static char* qtArgv[] = {programName, nullptr};
    g_qtHandler = qInstallMessageHandler(startUpMessages);
    g_openingDisplay = true;
    QApplication app(qtArgc, qtArgv);
    g_openingDisplay = false;

    QApplication::setDesktopFileName(QStringLiteral("lettrix"));
    // Windows come and go (the game-type window closes before the game window shows):
    // the program ends only when the player quits.
    QApplication::setQuitOnLastWindowClosed(false);
    lettrix::setUpFrenchDesktop();

    QApplication::setWindowIcon(programIcon());

    lettrix::QtPrompter prompter;
    const lettrix::ProgramFolder folder = programFolder(line, true);
    if (!folder.problem.isEmpty()) {
        say(folder.problem);
        prompter.message(nullptr,
                         lettrix::Message{folder.problem.toStdString(), lettrix::kProgramTitle,
                                          lettrix::MessageIcon::Critical, lettrix::MessageButtons::Ok});
        return kCannotStart;
    }

    lettrix::SingleInstance instance(folder.path);
    if (!instance.acquire()) {
        say(QStringLiteral("Le programme est déja lancé."));
        prompter.message(nullptr,
                         lettrix::Message{"Le programme est déja lancé.", lettrix::kProgramTitle,
                                          lettrix::MessageIcon::Warning, lettrix::MessageButtons::Ok});
        return 0;
    }
    if (instance.lockPath().isEmpty()) {
        say(QStringLiteral(
            "aucun dossier ne peut recevoir le verrou : un second lancement ne serait pas refusé."));
    }

    lettrix::ProgramState state;
    state.appDir = folder.path.toStdString();
    state.appDirCreated = folder.created;
    const lettrix::SettingsPlace settings =
        lettrix::placeSettingsFile(folder.path, folderChosen(line), lettrix::userConfigFolder());
    state.settingsFile = settings.path.toStdString();
    if (!settings.movedFrom.isEmpty()) {
        say(QStringLiteral("réglages déplacés de %1 vers %2").arg(settings.movedFrom, settings.path));
    }
    const auto seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    lettrix::SeededRandom random(seed);
    lettrix::ProgramWindows program(state, prompter, random, dataFolders());
    program.model().change(
        [](lettrix::Game& game) { game.setSaveFolder(lettrix::savedGamesFolder().toStdString()); });
    program.setFileToOpen(line.savedGame);
    // The desktop's logout asks for the player's data before it ends the program.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &program,
                     [&program](QSessionManager&) { program.sessionEnding(); });
    watchEndSignals(program, program);
    program.chooseFirstDisplayScale();
    program.start();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const CommandLine line = readCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(kUsage, stdout);
        return 0;
    case CommandLine::Action::Version:
        std::printf("lettrix (Motrellographe) %s\n", lettrix::version::kVersion);
        return 0;
    case CommandLine::Action::Wrong:
        std::fprintf(stderr, "lettrix : %s\n\n%s", line.problem.c_str(), kUsage);
        return kWrongCommandLine;
    case CommandLine::Action::Check:
    case CommandLine::Action::Play:
        break;
    }

    QCoreApplication::setApplicationName(QStringLiteral("lettrix"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(lettrix::version::kVersion));
    findHomeWhenUnset();
    if (line.action == CommandLine::Action::Check) {
        int qtArgc = 1;
        char* qtArgv[] = {argv[0], nullptr};
        QCoreApplication app(qtArgc, qtArgv);
        return checkInstall(line);
    }
    return play(line, argv[0]);
}
