#include "windows/base/PrintedPage.h"

#include <QPainter>

namespace lettrix {

QRect placeOnSheet(const QSize& picture, const QRect& printable) {
    if (picture.isEmpty() || printable.isEmpty()) {
        return printable;
    }
    const QSize placed = picture.scaled(printable.size(), Qt::KeepAspectRatio);
    return QRect(printable.topLeft(), placed);
}

void drawPageOnSheet(QPainter& painter, const QRect& printable, const QImage& page) {
    // The size in real pixels: a picture drawn finer than the screen carries a pixel ratio,
    // which drawImage at a point would use to shrink it to its size on screen.
    const QRect target = placeOnSheet(page.size(), printable);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, page, page.rect());
}

QString withPdfSuffix(const QString& typed) {
    if (typed.isEmpty() || typed.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        return typed;
    }
    return typed + QStringLiteral(".pdf");
}

} // namespace lettrix
