#pragma once

#include <QFileDialog>
#include <QIdentityProxyModel>
#include <QString>

namespace lettrix {

// The details of Qt's file dialog (size, date of change) are written by Qt in the system's
// language; this view of its files writes them in French, like the rest of the program.
class FrenchFileDetails : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override;
};

// Qt's own file dialog (never the desktop's, whose texts and dates follow the system's
// language): translated by Qt's French catalogue, dates and sizes in French.
// `defaultSuffix` is added to a name typed without one (e.g. "pdf").
QFileDialog* makeFileDialog(QWidget* parent, const QString& title, const QString& folder,
                            const QString& filter, QFileDialog::AcceptMode mode,
                            const QString& defaultSuffix = QString());

} // namespace lettrix
