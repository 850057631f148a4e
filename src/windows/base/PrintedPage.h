#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

namespace lettrix {

// Where the picture of the print preview goes on the sheet: the whole printable width,
// its proportions kept, from the top-left corner of the printable area; a picture too
// tall for the sheet is made smaller to fit its height instead.
QRect placeOnSheet(const QSize& picture, const QRect& printable);

// Draws the picture on the sheet at that place, whatever the picture's pixel ratio.
void drawPageOnSheet(QPainter& painter, const QRect& printable, const QImage& page);

// The name the PDF file dialog proposes, and the name typed with ".pdf" added when it has
// no such ending.
inline constexpr const char* kProposedPdfName = "grille.pdf";
QString withPdfSuffix(const QString& typed);

} // namespace lettrix
