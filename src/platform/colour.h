#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

// The drawing's colour form: red in the lowest byte, green in the next, blue in the third.
using ColourValue = std::int32_t;

inline constexpr ColourValue kBlack = 0;
inline constexpr ColourValue kWhite = 16777215;

inline constexpr ColourValue rgbValue(int red, int green, int blue) {
    return (red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16);
}

inline QColor toQColor(ColourValue value) {
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

inline ColourValue fromQColor(const QColor& colour) {
    return rgbValue(colour.red(), colour.green(), colour.blue());
}

}  // namespace platform
