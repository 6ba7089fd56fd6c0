#pragma once

#include <QPixmap>
#include <QString>

// The main window's own pictures, drawn in code: tool bar buttons and tool box images.
namespace shell::pictures {

// A tool bar button's picture (24 x 24 pixels) by the button's key: "New", "Open", ...; a blank
// picture for a key it does not know.
QPixmap toolBarButton(const QString& key);
// A tool box picture by the image's object name: "Image15" ... "Image20", "Image1" ... "Image5"
// (41 x 41, a light drawing on a dark square), and "Image7", the 14 x 14 close button; a blank
// picture for a name it does not know.
QPixmap toolBoxImage(const QString& objectName);

}  // namespace shell::pictures
