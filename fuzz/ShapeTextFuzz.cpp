// Arbitrary bytes against the shape text form and the shape list form. The
// first byte picks the reader; the rest is the text.
//
// Besides "no crash, no huge allocation, no endless loop", it checks that
// what was read is written in a form that reads back to the same text, and
// that the shapes built from text answer the questions their users ask first
// (bounds, centre, a point test, copies, a composite of the whole list).

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/math/Vector2.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "geometry/spatial/SpatialObjectProperty.h"
#include "geometry/spatial/Vertex2D.h"

using namespace Project;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// Values beyond the double range are written as "inf" or "nan", which no
// number reader takes back; such texts are not expected to round-trip.
bool allFinite(const std::string& text) {
    return text.find("inf") == std::string::npos && text.find("nan") == std::string::npos;
}

void exercise(const Spatial::SpatialObject2D& shape) {
    volatile double sink = shape.getMinX() + shape.getMaxY() + shape.getCenter().x();
    (void)sink;
    shape.containsPoint(Math::Vector2(0.5, 0.5));
    std::unique_ptr<Spatial::SpatialObject2D> copy = shape.clone();
    require(copy && copy->getType() == shape.getType());
}

template <typename T>
std::string written(const T& value) {
    std::ostringstream out;
    value.write(out, std::string());
    return out.str();
}

void fuzzShapeText(const std::string& text) {
    Property::SpatialObjectProperty property("shape", "", Spatial::Vertex2D(Math::Vector2(3, 4)));
    std::istringstream in(text);
    property.read(in, std::string());
    require(property.getShape() != nullptr);
    exercise(*property.getShape());

    // Once written, the text is stable: reading it and writing again gives
    // it back (the first write may round numbers the text gave in more
    // digits than a number property keeps).
    const std::string first = written(property);
    Property::SpatialObjectProperty again("shape", "", Spatial::Vertex2D(Math::Vector2()));
    std::istringstream back(first);
    again.read(back, std::string());
    require(again.getShapeType() == property.getShapeType());
    const std::string second = written(again);
    if (!allFinite(second)) return;
    Property::SpatialObjectProperty third("shape", "", Spatial::Vertex2D(Math::Vector2()));
    std::istringstream backAgain(second);
    third.read(backAgain, std::string());
    require(written(third) == second);
}

void fuzzShapeList(const std::string& text) {
    Spatial::ShapeList list("list");
    std::istringstream in(text);
    list.read(in, std::string());
    for (std::uint32_t i = 0; i < list.getEntryCount(); ++i) {
        require(list.getShape(i) != nullptr);
        exercise(*list.getShape(i));
    }
    std::shared_ptr<Spatial::SpatialObject2D> whole = list.makeShape();
    require(list.isEmpty() == !whole);
    Spatial::shapeListBounds(list);
    Spatial::shapeListBoundingCircle(list, Math::Vector2());

    const std::string first = written(list);
    Spatial::ShapeList copy("copy");
    std::istringstream back(first);
    copy.read(back, std::string());
    require(copy.getEntryCount() == list.getEntryCount());
    const std::string second = written(copy);
    if (!allFinite(second)) return;
    Spatial::ShapeList third("third");
    std::istringstream backAgain(second);
    third.read(backAgain, std::string());
    require(!backAgain.fail());
    require(written(third) == second);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 2) {
        case 0: fuzzShapeText(text); break;
        case 1: fuzzShapeList(text); break;
    }
    return 0;
}
