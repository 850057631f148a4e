#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

namespace lettrix {

// The pictures of the game window's picture buttons, by button name
// ("CmdOuvre", "CmdEnreg", "CmdAide", ...), drawn at run time for 22, 32, 44 and 64 pixels
// so that they stay sharp on ordinary and high-density screens. Unknown names give a null icon.
QIcon commandIcon(const QString& buttonName);

// The names of the buttons that have a picture, in the order of the game window's groups.
QStringList commandIconNames();

} // namespace lettrix
