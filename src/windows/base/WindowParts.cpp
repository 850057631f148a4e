/*
 * Builds fonts, palettes, labels and buttons for the game's windows. Every point size goes through
 * twips::points, so it follows the current display size, while places are taken as pixels exactly
 * as given. Colours are set by copying the widget's palette, changing one role and setting it
 * back.
 */
#include "windows/base/WindowParts.h"

#include "windows/base/Colours.h"
#include "windows/base/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace lettrix {

QFont pointFont(const QWidget* widget, double points, bool bold) {
    QFont font = widget->font();
    font.setPointSizeF(twips::points(points));
    font.setBold(bold);
    return font;
}

QFont fittingFont(const QWidget* widget, double points, const QStringList& lines, int widthPx, bool bold) {
    QFont font = pointFont(widget, points, bold);
    // Tries sizes 0.25 points apart, from `points` down to 5.5, and keeps the first at which every
    // line fits; when none fits, the last size tried stays. An empty list fits at once. When
    // `points` is below 5.5, the loop never runs and the pointFont size is kept.
    for (double size = points; size >= 5.5; size -= 0.25) {
        font.setPointSizeF(twips::points(size));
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
    // Without automatic filling, a child widget does not paint its Window role, and the colour
    // would not show.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    // The disabled group gets the same colour, so text keeps its colour while its window is
    // disabled.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, colour);
    palette.setColor(QPalette::Disabled, QPalette::Text, colour);
    widget->setPalette(palette);
}

void setLabelColour(QWidget* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                 Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text keeps a text with tags or markup from being read as rich text.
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

QLabel* addTitleStrip(QWidget* parent, const QString& text, const QRect& place) {
    QLabel* title = addLabel(parent, QStringLiteral("LblTitre"), text, place, Qt::AlignCenter);
    // Replaces the 8.25-point font that addLabel gave.
    title->setFont(pointFont(parent, 13.5, true));
    title->setAutoFillBackground(true);
    QPalette strip = title->palette();
    strip.setColor(QPalette::Window, Qt::white);
    strip.setColor(QPalette::WindowText, bgr(0x000080));
    title->setPalette(strip);
    return title;
}

void setBaseColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

QFont fixedPitchFont(double points) {
    QFont font;
    // The families are tried in order, and the TypeWriter hint picks a monospace font when neither
    // is installed. The size is not taken from any widget's font.
    font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(twips::points(points));
    return font;
}

QString withLineFeeds(QString text) {
    // A lone CR is left as it is.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace lettrix
