/*
 * Reads a rectangular grid's text form. It seeds three properties with a default-constructed
 * grid's values, lets a PropertyTable fill whichever entries the text holds, then copies all three
 * into the grid.
 */
#include "foundation/property/RectGridText.h"

#include <memory>
#include <string>

#include "foundation/property/DoubleProperty.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/Vector2Property.h"

namespace Project {
namespace Property {

std::istream& readRectGrid(std::istream& in, Math::RectGrid& grid) {
    const Math::RectGrid defaults;
    std::shared_ptr<DoubleProperty> cellWidth =
        std::make_shared<DoubleProperty>("cellWidth:", defaults.getCellWidth());
    std::shared_ptr<DoubleProperty> cellHeight =
        std::make_shared<DoubleProperty>("cellHeight:", defaults.getCellHeight());
    std::shared_ptr<Vector2Property> origin =
        std::make_shared<Vector2Property>("origin:", defaults.getOrigin());
    PropertyTable table;
    table.addProperty(cellWidth);
    table.addProperty(cellHeight);
    table.addProperty(origin);
    table.read(in, std::string());
    // These run whatever state the stream is in, so the grid is overwritten even after a failed
    // read; the caller must check the returned stream.
    grid.setCellWidth(cellWidth->getValue());
    grid.setCellHeight(cellHeight->getValue());
    grid.setOrigin(origin->getValue());
    return in;
}

}  // namespace Property
}  // namespace Project
