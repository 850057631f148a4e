/*
 * Draws the pixmap stretched over contentsRect in every state; with no pixmap, QLabel paints as
 * usual.
 */
#include "windows/base/StillPicture.h"

#include <QPainter>

namespace lettrix {

void StillPicture::paintEvent(QPaintEvent* event) {
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(contentsRect(), picture);
}

} // namespace lettrix
