#pragma once

#include <QCursor>
#include <QPixmap>

// The pictures drawn in code that several windows use: the current-point marker and the hand
// pointer.
namespace model::pictures {

// The current-point marker: an 8 x 16 pixel purple arrow pointing down on a clear background.
QPixmap marker();
// The hand-shaped pointer of the tool box images and the dialog buttons: 32 x 32, hot spot (6, 1).
QCursor handCursor();

}  // namespace model::pictures
