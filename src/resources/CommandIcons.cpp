/*
 * Maps a picture button's object name to an icon of the current application style by a linear
 * search through a fixed table that pairs each name with a standard pixmap.
 */
#include "resources/CommandIcons.h"

#include <QApplication>
#include <QStyle>

namespace lettrix {

QIcon commandIcon(const QString& buttonName) {
    QStyle* style = QApplication::style();
    struct Entry {
        const char* name;
        QStyle::StandardPixmap pixmap;
    };
    // Static, so the table is built once. Names are compared exactly and case-sensitively, and the
    // first match wins. A name not in the table falls through to the default-constructed, null
    // QIcon.
    static const Entry kEntries[] = {
        {"CmdOuvre", QStyle::SP_DialogOpenButton},
        {"CmdEnreg", QStyle::SP_DialogSaveButton},
        {"CmdSupp", QStyle::SP_TrashIcon},
        {"CmdAide", QStyle::SP_DialogHelpButton},
        {"CmdAp", QStyle::SP_MessageBoxInformation},
        {"CmdPrint", QStyle::SP_FileDialogDetailedView},
        {"CmdMeilleur", QStyle::SP_FileDialogListView},
        {"CmdOp", QStyle::SP_FileDialogInfoView},
        {"CmdQuitte", QStyle::SP_DialogCloseButton},
        {"CmdCherche", QStyle::SP_FileDialogContentsView},
        {"CmdDico", QStyle::SP_FileIcon},
        {"CmdUtilit", QStyle::SP_FileDialogStart},
        {"CmdDures", QStyle::SP_MessageBoxWarning},
    };
    for (const Entry& e : kEntries) {
        if (buttonName == QLatin1String(e.name)) {
            return style->standardIcon(e.pixmap);
        }
    }
    return {};
}

} // namespace lettrix
