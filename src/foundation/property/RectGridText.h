#pragma once

// The text form of a rectangular grid: a property table with the double
// entries "cellWidth:" and "cellHeight:" and the vector entry "origin:", as in
// < cellWidth: 16 cellHeight: 16 origin: (8,8) >. It lives beside the property
// table, like the transform's text form, so that the grid stays a plain
// value. A level's map header holds one such grid.

#include <istream>

#include "foundation/math/RectGrid.h"

namespace Project {
namespace Property {

// Reads the table (entries in any order) and sets all three fields: one
// missing from the text takes its default (cells of 32, origin (0, 0)),
// whatever the grid held before. A failed stream tells the caller the text
// was incomplete.
std::istream& readRectGrid(std::istream& in, Math::RectGrid& grid);

}  // namespace Property
}  // namespace Project
