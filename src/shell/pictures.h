#pragma once

#include <QCursor>
#include <QPixmap>
#include <QString>

// The program's own pictures, drawn in code: tool bar buttons, tool box images, the current-point
// marker and the hand pointer.
namespace shell::pictures {

// A tool bar button's picture (24 x 24 pixels) by the button's key: "New", "Open", ...; a blank
// picture for a key it does not know.
QPixmap toolBarButton(const QString& key);
// A tool box picture by the image's object name: "Image15" ... "Image20", "Image1" ... "Image5"
// (41 x 41, a light drawing on a dark square), and "Image7", the 14 x 14 close button; a blank
// picture for a name it does not know.
QPixmap toolBoxImage(const QString& objectName);
// The current-point marker: an 8 x 16 pixel purple arrow pointing down on a clear background.
QPixmap marker();
// The hand-shaped pointer of the tool box images and the dialog buttons: 32 x 32, hot spot (6, 1).
QCursor handCursor();

}  // namespace shell::pictures
