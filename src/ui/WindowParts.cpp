/*
 * Builds fonts, palettes and child widgets for the windows. Every font starts from a widget's own
 * font, with only its point size and weight changed. The label and button helpers give each new
 * child its object name and geometry, plus an 8.25-point font taken from the parent.
 */
#include "ui/WindowParts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace lettrix {

QFont pointFont(const QWidget* widget, double points, bool bold) {
    QFont font = widget->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont fittingFont(const QWidget* widget, double points, const QStringList& lines, int widthPx, bool bold) {
    QFont font = pointFont(widget, points, bold);
    // Shrinks in quarter-point steps, stopping at the first size at which every line's advance is
    // at most widthPx; 8.25 tries 8.25, 8.0, 7.75 and so on. If none fits, the font keeps the last
    // size tried (5.5 from 8.25). Below 5.5 the loop never runs and the asked size stays. An empty
    // list fits at once.
    for (double size = points; size >= 5.5; size -= 0.25) {
        font.setPointSizeF(size);
        const QFontMetrics metrics(font);
        const bool fits = std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
            return metrics.horizontalAdvance(line) <= widthPx;
        });
        if (fits) {
            break;
        }
    }
    return font;
}

void setBackground(QWidget* widget, const QColor& colour) {
    // Without auto-fill the palette's Window colour is not painted behind the widget.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    // The Disabled group is set too, so a disabled widget keeps this colour instead of a greyed
    // one.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, colour);
    palette.setColor(QPalette::Disabled, QPalette::Text, colour);
    widget->setPalette(palette);
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                 Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text, so markup in the text is shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(alignment);
    label->setGeometry(place);
    label->setFont(pointFont(parent, 8.25));
    return label;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(pointFont(parent, 8.25));
    return button;
}

} // namespace lettrix
