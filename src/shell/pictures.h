#pragma once

#include <QCursor>
#include <QPixmap>
#include <QString>

// The program's own pictures, drawn in code: tool bar buttons, tool box images, the current-point
// marker and the hand pointer.
namespace shell::pictures {

// A tool bar button's picture (about 24 x 24 pixels) by the button's key: "New", "Open", ...
QPixmap toolBarButton(const QString& key);
// A tool box picture by the image's object name: "Image15" ... "Image20", "Image1" ... "Image5",
// and "Image7", the close button.
QPixmap toolBoxImage(const QString& objectName);
// The current-point marker: an 8 x 16 pixel purple arrow pointing down.
QPixmap marker();
// The hand-shaped pointer of the tool box images and the dialog buttons: 32 x 32, hot spot (6, 1).
QCursor handCursor();

}  // namespace shell::pictures
