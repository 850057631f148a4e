#include "windows/base/FileDialog.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

namespace lettrix {
namespace {

// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

} // namespace

QVariant FrenchFileDetails::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole && index.column() >= kSizeColumn && index.column() <= kDateColumn) {
        if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == kDateColumn) {
                return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            }
            if (index.column() == kTypeColumn && files->isDir(source)) {
                return QStringLiteral("Dossier"); // Qt's catalogue leaves "Folder" untranslated
            }
            if (index.column() == kSizeColumn && !files->isDir(source)) {
                return QLocale().formattedDataSize(files->size(source));
            }
        }
    }
    return QIdentityProxyModel::data(index, role);
}

QFileDialog* makeFileDialog(QWidget* parent, const QString& title, const QString& folder,
                            const QString& filter, QFileDialog::AcceptMode mode,
                            const QString& defaultSuffix) {
    auto* dialog = new QFileDialog(parent, title, folder, filter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!defaultSuffix.isEmpty()) {
        dialog->setDefaultSuffix(defaultSuffix);
    }
    dialog->setProxyModel(new FrenchFileDetails(dialog));
    // The French dates are longer than the English ones: the column is as wide as they are.
    // Qt gives no other way to its own dialog's list than its object name.
    if (auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        details->header()->setSectionResizeMode(kDateColumn, QHeaderView::ResizeToContents);
    }
    // A proposed name (a folder and a file name) is selected in its folder.
    const QFileInfo proposed(folder);
    if (!folder.isEmpty() && !proposed.isDir()) {
        dialog->setDirectory(proposed.absolutePath());
        dialog->selectFile(proposed.fileName());
    }
    return dialog;
}

} // namespace lettrix
