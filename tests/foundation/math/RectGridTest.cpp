/*
 * Tests how a rectangular grid maps points to cells and nearest corners, and cells back to
 * positions. It uses the default 32 by 32 grid at the origin and a 16 by 8 grid shifted to (8, 8).
 * A parameterized suite feeds point cases into cellAt and nearestCorner. Other tests check corner
 * and centre positions, fractional and whole grid coordinates, and a zero cell width.
 */
#include <gtest/gtest.h>

#include "foundation/math/RectGrid.h"

#include "foundation/math/MathPrinters.h"

using namespace Project::Math;

namespace {

struct CellCase {
    Vector2 point;
    IntPoint cell;
    IntPoint corner;
};

void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << '(' << c.point.x() << ',' << c.point.y() << ')';
}

class RectGridLookupTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(RectGridLookupTest, CellsAndNearestCorners)
{
    const CellCase& c = GetParam();
    RectGrid grid;  // 32 by 32 at (0, 0)
    EXPECT_EQ(grid.cellAt(c.point), c.cell);
    EXPECT_EQ(grid.nearestCorner(c.point), c.corner);
}

// Worked case: (-33, 5) divides to about (-1.03, 0.16), so the cell is (-2, 0) and rounding gives
// the corner (-1, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, RectGridLookupTest,
    ::testing::Values(CellCase{{10, 40}, {0, 1}, {0, 1}},
                      CellCase{{16, 16}, {0, 0}, {1, 1}},      // a tie rounds away from zero
                      CellCase{{-16, -16}, {-1, -1}, {-1, -1}},
                      CellCase{{-1, -1}, {-1, -1}, {0, 0}},    // just below the origin
                      CellCase{{-33, 5}, {-2, 0}, {-1, 0}},
                      // Points on grid lines: line k >= 1 belongs to cell k,
                      // the line through the origin to cell -1, line k <= -1
                      // to cell k - 1.
                      CellCase{{0, 0}, {-1, -1}, {0, 0}},
                      CellCase{{32, 32}, {1, 1}, {1, 1}},
                      CellCase{{-32, 64}, {-2, 2}, {-1, 2}}));

TEST(RectGrid, PositionsOfCells)
{
    RectGrid grid;
    EXPECT_EQ(grid.centerPosition(IntPoint(-1, 0)), Vector2(-16, 16));
    EXPECT_EQ(grid.cornerPosition(IntPoint(-1, 2)), Vector2(-32, 64));

    // Cells here are 16 wide and 8 high with the origin at (8, 8). Corner (1, 1) is (8 + 16, 8 +
    // 8), and the point (0, 12) sits at ((0 - 8) / 16, (12 - 8) / 8) = (-0.5, 0.5).
    RectGrid shifted(16, 8, Vector2(8, 8));
    EXPECT_EQ(shifted.cornerPosition(IntPoint(1, 1)), Vector2(24, 16));
    EXPECT_EQ(shifted.centerPosition(IntPoint(0, 0)), Vector2(16, 12));
    EXPECT_EQ(shifted.gridCoordinates(Vector2(0, 12)), Vector2(-0.5, 0.5));
    EXPECT_EQ(shifted.cellCoordinates(Vector2(0, 12)), Vector2(-1, 0));
    EXPECT_EQ(shifted.cellAt(Vector2(9, 9)), IntPoint(0, 0));
    EXPECT_EQ(shifted.cellAt(Vector2(7, 7)), IntPoint(-1, -1));
    // Every cell's centre lies in that cell.
    for (int x = -3; x <= 3; ++x)
        for (int y = -3; y <= 3; ++y)
            EXPECT_EQ(shifted.cellAt(shifted.centerPosition(IntPoint(x, y))), IntPoint(x, y));
}

TEST(RectGrid, ZeroCellSizeGivesDefinedIndices)
{
    // With zero width the x quotient is 0 / 0 for x = 0 and +infinity for x = 5, and the expected
    // indices are 0 and INT32_MAX.
    RectGrid grid(0, 32, Vector2());
    EXPECT_EQ(grid.cellAt(Vector2(0, 40)), IntPoint(0, 1));
    EXPECT_EQ(grid.nearestCorner(Vector2(5, 40)).x, INT32_MAX);
}

}  // namespace
