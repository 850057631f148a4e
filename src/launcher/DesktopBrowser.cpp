#include "DesktopBrowser.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace webopen {

DesktopBrowser::DesktopBrowser(QProcessEnvironment environment) : m_environment(std::move(environment)) {}

QString DesktopBrowser::find() const {
    // An entry of $BROWSER names one program, optionally followed by "%s" where the
    // address goes; the address is always its one argument here, so "%s" adds nothing.
    // Entries with other arguments are not usable without a shell and are passed over.
    const QStringList entries = m_environment.value(QStringLiteral("BROWSER")).split(QLatin1Char(':'));
    for (const QString& entry : entries) {
        QString name = entry.trimmed();
        if (name.endsWith(QLatin1String(" %s"))) {
            name.chop(3);
            name = name.trimmed();
        }
        if (name.isEmpty() || name.contains(QLatin1Char(' '))) {
            continue;
        }
        const QString program = findProgram(name);
        if (!program.isEmpty()) {
            return program;
        }
    }
    for (const QString& name : {QStringLiteral("xdg-open"), QStringLiteral("x-www-browser")}) {
        const QString program = findProgram(name);
        if (!program.isEmpty()) {
            return program;
        }
    }
    return {};
}

QString DesktopBrowser::findProgram(const QString& name) const {
    if (name.contains(QLatin1Char('/'))) {
        // A path: taken as it stands when it is an executable file.
        return QStandardPaths::findExecutable(QFileInfo(name).absoluteFilePath());
    }
    const QStringList path =
        m_environment.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (path.isEmpty()) {
        return {};
    }
    return QStandardPaths::findExecutable(name, path);
}

bool DesktopBrowser::start(const QString& program, const QString& address) {
    return QProcess::startDetached(program, {address});
}

} // namespace webopen
