#pragma once

namespace platform {

// Every coordinate of the drawing is in twips (1/1440 inch); at 96 dots per inch a pixel is 15.
inline constexpr double kTwipsPerPixel = 15.0;

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

inline constexpr double toPixels(double twips) {
    return twips / kTwipsPerPixel;
}
inline constexpr double toTwips(double pixels) {
    return pixels * kTwipsPerPixel;
}
inline constexpr int twipsToPixels(double twips) {
    // Control places in twips are all multiples of 15 or near them; round to the nearest pixel.
    return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5));
}

}  // namespace platform
