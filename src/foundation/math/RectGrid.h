#pragma once

// A rectangular grid of equal cells whose cell (0, 0) has its smallest
// corner at the origin. Cell x counts columns and y rows; both may be
// negative. Nothing prevents a zero or negative cell size; with a zero size
// the point-to-cell operations divide by zero (the cell indices then come out
// as 0 or saturated, see roundToInt).

#include "foundation/math/AbstractGrid.h"

namespace Project {
namespace Math {

class RectGrid : public AbstractGrid {
public:
    // The grid of a new level's map: 32 by 32 cells at (0, 0).
    RectGrid();
    RectGrid(double cellWidth, double cellHeight, const Vector2& origin);

    double getCellWidth() const { return cellWidth; }
    double getCellHeight() const { return cellHeight; }
    const Vector2& getOrigin() const { return origin; }
    void setCellWidth(double width) { cellWidth = width; }
    void setCellHeight(double height) { cellHeight = height; }
    void setOrigin(const Vector2& position) { origin = position; }

    Vector2 cornerPosition(const IntPoint& cell) const override;
    Vector2 centerPosition(const IntPoint& cell) const override;
    // Fractional grid coordinates of p, measured from cell corners.
    Vector2 gridCoordinates(const Vector2& p) const;
    // The same measured from cell centres.
    Vector2 cellCoordinates(const Vector2& p) const;
    // Rounds the grid coordinates, halves away from zero.
    IntPoint nearestCorner(const Vector2& p) const override;
    // Rounds the cell coordinates, halves away from zero. So a point on a grid
    // line at index k >= 1 belongs to cell k, one on the line through the
    // origin to cell -1, and one on the line at k <= -1 to cell k - 1.
    IntPoint cellAt(const Vector2& p) const override;

    static const double DEFAULT_CELL_SIZE;

private:
    double cellWidth;
    double cellHeight;
    Vector2 origin;  // the smallest corner of cell (0, 0)
};

}  // namespace Math
}  // namespace Project
