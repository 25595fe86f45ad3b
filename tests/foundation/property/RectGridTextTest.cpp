/*
 * Reads a rectangular grid from its bracketed key/value text and checks the result case by case.
 * Each case gives the text, whether the stream must still be good, the expected cell size and
 * origin, and the text that must be left unread. The grid starts with values unlike every default,
 * so each field that stays missing must be reset rather than kept.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/math/RectGrid.h"
#include "foundation/property/RectGridText.h"

using namespace Project::Property;
using Project::Math::RectGrid;
using Project::Math::Vector2;

namespace {

struct GridTextCase {
    const char* text;
    bool ok;
    double cellWidth;
    double cellHeight;
    Vector2 origin;
    // Compared only when ok is true, since a failed read leaves the stream position unspecified
    // for this check.
    const char* rest;  // what is left unread (checked when ok)
};

// googletest calls this to name a case in failure output, so it shows only the input text.
void PrintTo(const GridTextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class RectGridTextTest : public ::testing::TestWithParam<GridTextCase> {};

TEST_P(RectGridTextTest, MissingFieldsTakeTheirDefaults) {
    const GridTextCase& c = GetParam();
    // Whatever the grid held before is replaced.
    RectGrid grid(5, 6, Vector2(-1, -1));
    std::istringstream in(c.text);
    readRectGrid(in, grid);
    // A good stream after reading must match the case's ok flag.
    EXPECT_EQ(!in.fail(), c.ok);
    EXPECT_EQ(grid.getCellWidth(), c.cellWidth);
    EXPECT_EQ(grid.getCellHeight(), c.cellHeight);
    EXPECT_EQ(grid.getOrigin(), c.origin);
    if (c.ok) {
        // Collects everything still unread so the case can confirm that reading stopped right
        // after the closing bracket.
        std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(rest, c.rest);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectGridTextTest,
    ::testing::Values(
        GridTextCase{"< cellWidth: 16 cellHeight: 16 origin: (8,8) >", true, 16, 16, {8, 8}, ""},
        GridTextCase{"< origin: (8,8) >", true, 32, 32, {8, 8}, ""},
        GridTextCase{"< >", true, 32, 32, {0, 0}, ""},
        GridTextCase{"\n  < origin: (1,2) cellHeight: 4.5 cellWidth: 3 > bgColor:", true, 3,
                     4.5, {1, 2}, " bgColor:"},
        GridTextCase{"< unknown: cellWidth: 10 >", true, 10, 32, {0, 0}, ""},
        // A value that cannot be read ends the table; the rest are defaults.
        GridTextCase{"< cellWidth: 10 cellHeight: wide >", false, 10, 32, {0, 0}, ""}));

}  // namespace
