#pragma once

class QString;
class QWidget;

namespace lettrix {

// What the program sets once its QApplication exists, before any window is built:
// French for every Qt dialog and every date or number Qt formats (Qt's own French
// translation, the French locale) and the small sans-serif the windows are laid out for.
// No application display name is ever set: Qt would add it after every caption, and the
// window manager must show each window's caption exactly as it is given.
void setUpFrenchDesktop();

// Gives the window manager exactly the window's title, also when it is empty: Qt would put
// the program's name in place of an empty title. Creates the native window if needed.
// Only an X11 desktop shows the difference; elsewhere the title is left as Qt shows it.
void showTitleAsGiven(QWidget* window);

// The title the window manager was given for this window (_NET_WM_NAME), or the window's
// own title where the desktop is not X11.
QString titleShownByWindowManager(QWidget* window);

} // namespace lettrix
