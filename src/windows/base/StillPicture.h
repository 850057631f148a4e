#pragma once

#include <QLabel>

namespace lettrix {

// A picture that keeps its look when its window is disabled: Qt would wash a disabled
// label's picture out (the stone of an empty rack slot turns turquoise while the manual
// draw or an options window has the game window disabled).
class StillPicture : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lettrix
