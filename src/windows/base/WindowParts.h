#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QWidget;

namespace lettrix {

// Small pieces every window of the game builds itself with.

QFont pointFont(const QWidget* widget, double points, bool bold = false);
// The font of `points`, made smaller as needed (down to 5.5 points) so that every
// line fits in `widthPx`: the desktop's sans-serif may be wider than the one the
// windows were drawn for.
QFont fittingFont(const QWidget* widget, double points, const QStringList& lines, int widthPx,
                  bool bold = false);
void setBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);
// The colour of a label's text while its window is enabled (a disabled window greys it).
void setLabelColour(QWidget* label, const QColor& colour);

// A label with plain text (doubled spaces kept), 8.25 points, placed in pixels.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, const QRect& place);
// The strip across the top of the "about" and error windows: its text centred, 13.5 points
// bold, dark blue on white.
QLabel* addTitleStrip(QWidget* parent, const QString& text, const QRect& place);

// The colour behind the text of a text box or a list.
void setBaseColour(QWidget* widget, const QColor& colour);
// The fixed-pitch font of the score lists, the history and the printed history, where
// the columns must line up.
QFont fixedPitchFont(double points);
// The program's texts end their lines with CR LF; a Qt widget breaks lines at LF alone.
QString withLineFeeds(QString text);

} // namespace lettrix
