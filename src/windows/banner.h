#pragma once

#include <QPixmap>

class QLabel;
class QWidget;

// The product's banner, shown by the splash window and the about box.
namespace windows {

// The banner picture: 400 x 60 pixels with the product's name and version.
QPixmap banner();

// The picture box `Picture1` (6060 x 1440 twips) at the place given in twips: a white box
// holding the banner in its top-left corner.
QLabel* bannerBox(QWidget* parent, double left, double top);

}  // namespace windows
