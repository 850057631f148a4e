#pragma once

#include "Browser.h"

#include <QProcessEnvironment>

namespace webopen {

// The browser as the desktop chooses it: the first usable entry of $BROWSER
// (a list separated by colons, as other programs read it), otherwise xdg-open,
// which hands the address to the desktop's default handler for web pages,
// otherwise Debian's x-www-browser.
class DesktopBrowser : public Browser {
public:
    explicit DesktopBrowser(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

    QString find() const override;
    bool start(const QString& program, const QString& address) override;

private:
    QString findProgram(const QString& name) const;

    QProcessEnvironment m_environment;
};

} // namespace webopen
