/*
 * Turns webopen's arguments into one action and holds the French text printed for --help.
 */
#include "CommandLine.h"

namespace webopen {

const char* const kUsage =
    "Utilisation : webopen\n"
    "              webopen --help | --version\n"
    "Ouvre la page Web de Motrellographe dans le navigateur du bureau (sans page Web\n"
    "connue, l'aide du jeu à la section « Récupérer la liste de mots »), puis quitte.\n"
    "\n"
    "  -h, --help     affiche cette aide et quitte\n"
    "  -v, --version  affiche la version et quitte\n";

CommandLine readCommandLine(const QStringList& arguments) {
    CommandLine line;
    // Only the first argument counts, because every branch returns: "-v extra" gives Version, "x
    // --help" gives Wrong, and no arguments leave Open.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            line.action = CommandLine::Action::Version;
            return line;
        }
        line.action = CommandLine::Action::Wrong;
        // A leading dash picks the wording, so "-x" gives option inconnue « -x » and "foo" gives
        // argument inattendu « foo ».
        line.problem = (argument.startsWith(QLatin1Char('-')) ? QStringLiteral("option inconnue « %1 »")
                                                              : QStringLiteral("argument inattendu « %1 »"))
                           .arg(argument);
        return line;
    }
    return line;
}

} // namespace webopen
