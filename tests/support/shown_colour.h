#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QWidget>

namespace testing_support {

// The colour a control shows over most of its face, as drawn on the screen: its background,
// whatever palette role the style fills it from.
inline QColor mostlyShown(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    return QColor::fromRgb(most);
}

}  // namespace testing_support
