/*
 * Paints the banner in code, with no image file, and wraps it in a label. Every call to banner()
 * paints a new pixmap, which needs a running QGuiApplication.
 */
#include "windows/banner.h"

#include <QFont>
#include <QLabel>
#include <QPainter>

#include "platform/colour.h"
#include "platform/control_place.h"

namespace windows {

namespace {
constexpr QSize kBannerSize(400, 60);
constexpr double kBoxWidth = 6060;
constexpr double kBoxHeight = 1440;
const QColor kInk(0, 0, 128);
}  // namespace

QPixmap banner() {
    QPixmap picture(kBannerSize);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // A resistor's zig-zag between two wire ends, the program's own trade, left of the name.
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The wire runs at y = 30, and the peaks swing 10 pixels to either side of it, between 20 and
    // 40.
    p.drawPolyline(QPolygonF(
        {{8, 30}, {20, 30}, {24, 20}, {32, 40}, {40, 20}, {48, 40}, {56, 20}, {60, 30}, {72, 30}}));

    QFont name = platform::controlFont("Times New Roman", 24, true);
    name.setItalic(true);
    p.setFont(name);
    p.drawText(QRect(84, 4, 220, 52), Qt::AlignLeft | Qt::AlignVCenter, "Trellwick");

    p.setFont(platform::controlFont("Arial", 12, true));
    p.drawText(QRect(290, 4, 104, 52), Qt::AlignRight | Qt::AlignBottom, "version 2.0");
    return picture;
}

// The parent owns the returned label and deletes it.
QLabel* bannerBox(QWidget* parent, double left, double top) {
    auto* box = new QLabel(parent);
    box->setObjectName("Picture1");
    // At 96 dpi a pixel is 15 twips, so the box is 404 x 96 pixels and leaves white to the right
    // of and below the 400 x 60 picture.
    box->setGeometry(platform::twipsRect(left, top, kBoxWidth, kBoxHeight));
    platform::paintBackground(box, platform::toQColor(platform::kWhite));
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setPixmap(banner());
    return box;
}

}  // namespace windows
