/*
 * Computes the box in which the objects of a map may lie.
 */
#include "level/map/LevelLimits.h"

#include <algorithm>

#include "geometry/spatial/AlignedBox2D.h"

namespace Project {
namespace Map {

Spatial::AlignedBox2D LevelLimits::allowedArea(double mapWidth, double mapHeight) {
    // A 2560 by 1600 map gets a margin of 4096, giving a box from (-4096, -4096) to (6656, 5696).
    const double margin = std::max(std::max(mapWidth, mapHeight), minAreaMargin);
    return Spatial::AlignedBox2D(Math::Vector2(-margin, -margin), Math::Vector2(mapWidth + margin, mapHeight + margin));
}

}  // namespace Map
}  // namespace Project
