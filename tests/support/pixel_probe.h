#pragma once

#include "platform/surface.h"

namespace testing_support {

// Whether the surface shows the colour within `reach` pixels of a point given in twips. A pixel
// or so of slack keeps the checks independent of how the painter rounds tiny shapes.
inline bool colourNear(const platform::Surface& surface, platform::Point p,
                       platform::ColourValue colour, int reach = 1) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (surface.colourAt({p.x + dx * platform::kTwipsPerPixel,
                                  p.y + dy * platform::kTwipsPerPixel}) == colour)
                return true;
    return false;
}

}  // namespace testing_support
