#pragma once

#include <QIcon>
#include <QString>

namespace lettrix {

// The pictures of the game window's picture buttons, by button name
// ("CmdOuvre", "CmdEnreg", "CmdAide", ...). Unknown names give a null icon.
QIcon commandIcon(const QString& buttonName);

} // namespace lettrix
