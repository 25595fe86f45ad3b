/*
 * Maps between cell indices and world positions for a grid of equal rectangular cells; the
 * point-to-index methods first divide into fractional coordinates, then round them.
 */
#include "foundation/math/RectGrid.h"

#include "foundation/math/ScalarHelpers.h"

namespace Project {
namespace Math {

const double RectGrid::DEFAULT_CELL_SIZE = 32.0;

RectGrid::RectGrid() : RectGrid(DEFAULT_CELL_SIZE, DEFAULT_CELL_SIZE, Vector2()) {}

RectGrid::RectGrid(double width, double height, const Vector2& position)
    : cellWidth(width), cellHeight(height), origin(position)
{
}

Vector2 RectGrid::cornerPosition(const IntPoint& cell) const
{
    return origin + Vector2(cell.x * cellWidth, cell.y * cellHeight);
}

Vector2 RectGrid::centerPosition(const IntPoint& cell) const
{
    // The 0.5 moves from the cell's smallest corner to its middle.
    return origin + Vector2((cell.x + 0.5) * cellWidth, (cell.y + 0.5) * cellHeight);
}

Vector2 RectGrid::gridCoordinates(const Vector2& p) const
{
    return Vector2((p.x() - origin.x()) / cellWidth, (p.y() - origin.y()) / cellHeight);
}

Vector2 RectGrid::cellCoordinates(const Vector2& p) const
{
    // Subtracting half a cell places cell centres on whole numbers. Example: width 32, origin 0, x
    // = 40 gives (40 - 16) / 32 = 0.75.
    return Vector2((p.x() - origin.x() - cellWidth * 0.5) / cellWidth,
                   (p.y() - origin.y() - cellHeight * 0.5) / cellHeight);
}

IntPoint RectGrid::nearestCorner(const Vector2& p) const
{
    Vector2 g = gridCoordinates(p);
    // Example: width 32, origin 0, x = 40 gives 1.25, which rounds to corner 1.
    return IntPoint(roundToInt(g.x()), roundToInt(g.y()));
}

IntPoint RectGrid::cellAt(const Vector2& p) const
{
    Vector2 c = cellCoordinates(p);
    // Continuing the example, 0.75 rounds to 1, the cell spanning x 32 to 64.
    return IntPoint(roundToInt(c.x()), roundToInt(c.y()));
}

}  // namespace Math
}  // namespace Project
