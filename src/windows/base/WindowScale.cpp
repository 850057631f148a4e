#include "windows/base/WindowScale.h"

#include "windows/base/DisplayScale.h"
#include "windows/base/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QWidget>
#include <vector>

namespace lettrix {
namespace {

// A length at the old size back at 100 %, then at the new size. The lengths were
// made from whole pixels at 100 %, so this gives back exactly those pixels.
int rescaled(int length, int from, int to) {
    const double atNormal = static_cast<double>(length) * display::kNormalScale / from;
    return display::scaled(static_cast<int>(atNormal >= 0 ? atNormal + 0.5 : atNormal - 0.5), to);
}

QSize rescaled(QSize size, int from, int to) {
    return {rescaled(size.width(), from, to), rescaled(size.height(), from, to)};
}

QRect rescaled(const QRect& r, int from, int to) {
    return {QPoint(rescaled(r.x(), from, to), rescaled(r.y(), from, to)), rescaled(r.size(), from, to)};
}

// What a widget was before the change: read for every widget first, because a
// widget's font follows its parent's and must not be scaled twice.
struct Before {
    QWidget* widget = nullptr;
    QRect geometry;
    QSize minimum;
    QSize maximum;
    double points = 0;
    bool ownFont = false;
    QSize iconSize;
};

void remember(QWidget* widget, std::vector<Before>& list) {
    Before before{widget,
                  widget->geometry(),
                  widget->minimumSize(),
                  widget->maximumSize(),
                  widget->font().pointSizeF(),
                  widget->testAttribute(Qt::WA_SetFont),
                  QSize()};
    if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
        before.iconSize = button->iconSize();
    }
    list.push_back(before);
    for (QObject* child : widget->children()) {
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) {
            remember(w, list);
        }
    }
}

bool isScaledWindow(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

void resizeWidget(const Before& b, int from, int to, const QWidget* anchor, QPoint anchorBefore,
                  QPoint anchorAfter) {
    QWidget* w = b.widget;
    const bool fixed = b.minimum == b.maximum && !b.minimum.isEmpty();
    if (fixed) {
        w->setFixedSize(rescaled(b.minimum, from, to));
    } else {
        if (!b.minimum.isNull()) {
            w->setMinimumSize(rescaled(b.minimum, from, to));
        }
        QSize maximum = b.maximum;
        if (maximum.width() < QWIDGETSIZE_MAX) {
            maximum.setWidth(rescaled(maximum.width(), from, to));
        }
        if (maximum.height() < QWIDGETSIZE_MAX) {
            maximum.setHeight(rescaled(maximum.height(), from, to));
        }
        w->setMaximumSize(maximum);
    }
    if (w->isWindow()) {
        // A window keeps its place relative to the game window's corner.
        w->resize(rescaled(b.geometry.size(), from, to));
        if (anchor) {
            const QPoint offset = b.geometry.topLeft() - anchorBefore;
            w->move(anchorAfter + QPoint(rescaled(offset.x(), from, to), rescaled(offset.y(), from, to)));
        }
    } else {
        w->setGeometry(rescaled(b.geometry, from, to));
    }
    if (b.ownFont && b.points > 0) {
        QFont font = w->font();
        font.setPointSizeF(b.points * to / from);
        w->setFont(font);
    }
    if (b.iconSize.isValid()) {
        static_cast<QAbstractButton*>(w)->setIconSize(rescaled(b.iconSize, from, to));
    }
}

// The game window grows or shrinks around its centre, kept inside the screen.
QPoint anchorCorner(const QWidget* anchor, QSize newSize) {
    const QRect before = anchor->frameGeometry();
    QPoint corner =
        anchor->pos() -
        (QPoint(newSize.width(), newSize.height()) - QPoint(anchor->width(), anchor->height())) / 2;
    if (const QScreen* screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        const QSize frame = before.size() - anchor->size();
        corner.setX(
            std::max(area.left(), std::min(corner.x(), area.right() + 1 - newSize.width() - frame.width())));
        corner.setY(std::max(area.top(),
                             std::min(corner.y(), area.bottom() + 1 - newSize.height() - frame.height())));
    }
    return corner;
}

// The desktop style's fixed sizes (check boxes, radio buttons, scroll bars, the
// message box icon) grow with the windows.
class ScaledStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
        case PM_MessageBoxIconSize:
        case PM_SmallIconSize:
        case PM_ButtonIconSize:
        case PM_ListViewIconSize:
        case PM_MenuButtonIndicator:
        case PM_ComboBoxFrameWidth:
            return twips::pixels(base);
        default:
            return base;
        }
    }
};

} // namespace

void useScaledStyle() {
    QApplication::setStyle(new ScaledStyle);
}

void rescaleWindows(int percent, QWidget* anchor) {
    const int from = twips::scalePercent();
    if (percent <= 0 || percent == from) {
        return;
    }
    std::vector<Before> before;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (isScaledWindow(window)) {
            remember(window, before);
        }
    }
    const QPoint anchorBefore = anchor ? anchor->pos() : QPoint();
    const QPoint anchorAfter =
        anchor ? anchorCorner(anchor, rescaled(anchor->size(), from, percent)) : QPoint();

    twips::setScalePercent(percent);
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * percent / from);
    QApplication::setFont(font);
    // Qt tells the windows only once its event loop runs; before (a test, the
    // start) they are told here, and a second telling changes nothing.
    for (const Before& b : before) {
        if (b.widget->isWindow()) {
            QEvent change(QEvent::ApplicationFontChange);
            QApplication::sendEvent(b.widget, &change);
        }
    }
    for (const Before& b : before) {
        resizeWidget(b, from, percent, anchor, anchorBefore, anchorAfter);
    }
    // A style sheet fixes the fonts of the widgets under it when it is applied:
    // applied again, it hands them the new size.
    for (const Before& b : before) {
        if (!b.widget->styleSheet().isEmpty()) {
            b.widget->setStyleSheet(b.widget->styleSheet());
        }
        b.widget->update();
    }
}

} // namespace lettrix
