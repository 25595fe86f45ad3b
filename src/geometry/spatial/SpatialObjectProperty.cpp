/*
 * Turns a 2-D shape into a property that can be written as a table of text entries and read back,
 * keeping a shape of allowed types only. Writing puts the type key under "shape:" and the shape's
 * points as an unnamed list under "point:". Per-type extras such as radius, direction, size, loop
 * and subdivision settings are written beside them. Reading walks the entries once into a
 * ShapeText, which supplies defaults for what is absent, and buildShape then constructs the
 * concrete shape from its key. The property holds its own clone of the shape in a shared pointer,
 * and a bitset of allowed type codes gates both setShape and read.
 */
#include "geometry/spatial/SpatialObjectProperty.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "foundation/container/Vector.h"
#include "foundation/misc/TextHelpers.h"
#include "foundation/property/PropertyFactory.h"
#include "foundation/property/PropertyList.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/Vector2Property.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/LineStrip2D.h"
#include "geometry/spatial/OrientedBox2D.h"
#include "geometry/spatial/SubdivisionCurve2D.h"
#include "geometry/spatial/Triangle2D.h"
#include "geometry/spatial/Vertex2D.h"
#include "geometry/spatial/VertexEditable.h"

namespace Project {
namespace Property {

using Math::Vector2;
using Spatial::SpatialObject2D;

namespace {

// Entry names carry their trailing colon; the reader compares whole names against these same
// strings.
const char* const shapeKey = "shape:";
const char* const pointKey = "point:";
const char* const radiusKey = "radius:";
const char* const rightDirKey = "rightdir:";
const char* const widthKey = "width:";
const char* const heightKey = "height:";
const char* const loopKey = "loop:";
const char* const subdivLevelKey = "subdivLevel:";
const char* const subdivTypeKey = "subdivType:";

typedef Container::Vector<Vector2> PointList;

PropertyType pointType() { return PropertyType(vector2Type, std::string()); }

// --- Writing ---

void addPoint(PropertyList& points, const Vector2& point) {
    points.addItem(Vector2Property(std::string(), point));
}

// A shape that is not VertexEditable adds no points. Its text then holds only its key and extras,
// and reading rebuilds it from defaults.
void addVertices(PropertyList& points, const SpatialObject2D& shape) {
    const Spatial::VertexEditable* vertices = dynamic_cast<const Spatial::VertexEditable*>(&shape);
    if (!vertices) return;
    for (std::uint32_t i = 0; i < vertices->getVertexCount(); ++i) addPoint(points, vertices->getVertex(i));
}

// The entries beside "shape:" and "point:" that a shape of the type needs.
void fillShapeTable(PropertyTable& table, PropertyList& points, const SpatialObject2D& shape) {
    // Each cast below relies on getType matching the concrete class; a mismatch makes the
    // reference dynamic_cast throw std::bad_cast.
    switch (shape.getType()) {
        case Spatial::TypeVertex:
            addPoint(points, shape.getCenter());
            break;
        case Spatial::TypeCircle: {
            const Spatial::Circle& circle = dynamic_cast<const Spatial::Circle&>(shape);
            addPoint(points, circle.getCenter());
            table.addDouble(radiusKey, circle.getRadius());
            break;
        }
        case Spatial::TypeAlignedBox: {
            const Spatial::AlignedBox2D& box = dynamic_cast<const Spatial::AlignedBox2D&>(shape);
            // Written as two corners, which buildAlignedBox reads back through the two-point
            // constructor because no size entry is written.
            addPoint(points, box.getMinCorner());
            addPoint(points, box.getMaxCorner());
            break;
        }
        case Spatial::TypeOrientedBox: {
            const Spatial::OrientedBox2D& box = dynamic_cast<const Spatial::OrientedBox2D&>(shape);
            addPoint(points, box.getVertex(0));
            table.addVector2(rightDirKey, box.getDirection());
            table.addDouble(widthKey, box.getBoxWidth());
            table.addDouble(heightKey, box.getBoxHeight());
            break;
        }
        case Spatial::TypeCurve: {
            const Spatial::SubdivisionCurve2D& curve = dynamic_cast<const Spatial::SubdivisionCurve2D&>(shape);
            // Level and scheme are written only for a nonzero level; a level-0 curve reads back
            // with the reader's default level of 0.
            if (curve.getSubdivisionLevel() != 0) {
                table.addInt(subdivLevelKey, curve.getSubdivisionLevel());
                table.addString(subdivTypeKey, Spatial::subdivisionSchemeName(curve.getSubdivisionType()));
            }
            // Falls into the strip case, which casts the curve to LineStrip2D to write its loop
            // flag and then its control points.
            [[fallthrough]];  // a curve is a strip of control points
        }
        case Spatial::TypeLineStrip:
            // Only a true loop is written; an absent "loop:" reads as false.
            if (dynamic_cast<const Spatial::LineStrip2D&>(shape).isLoop()) table.addBool(loopKey, true);
            [[fallthrough]];
        case Spatial::TypeLineSegment:
        case Spatial::TypeTriangle:
        case Spatial::TypePolygon:
            addVertices(points, shape);
            break;
        // Any other type writes no points.
        default:
            break;
    }
}

// --- Reading ---

// What a shape text said, with the defaults for what it left out. Read into
// plain fields by the table's word walk, with each value read as the
// property of its kind reads it: levels hold thousands of shapes, and a
// table of properties per shape made reading them allocation-bound.
struct ShapeText {
    std::string key;
    PointList points;
    Vector2 rightDir = Vector2(1.0, 0.0);
    double width = 1.0;
    double height = 1.0;
    double radius = 1.0;
    bool loop = false;
    std::string subdivType;
    int subdivLevel = 0;
    // Whether "width:" or "height:" was named.
    bool sized = false;

    // Room for the points of a box or a triangle without growing.
    ShapeText() : points(4) {}

    // readEntries hands each entry name to the lambda, which reads that entry's value straight
    // from the same stream. Repeated "point:" entries append in order, while other repeated names
    // let the last readable value win.
    std::istream& read(std::istream& in) {
        return PropertyTable::readEntries(in, [&](const std::string& name) {
            if (name == pointKey) {
                // A list item whose value cannot be read is not added.
                Vector2 point;
                if (Math::readVector2(in, point)) points.add(point);
            } else if (name == shapeKey) {
                readValue(in, key);
            } else if (name == widthKey) {
                // Set even when the value fails to read, so a named but unreadable size still
                // picks the size constructor for an aligned box.
                sized = true;
                readValue(in, width);
            } else if (name == heightKey) {
                sized = true;
                readValue(in, height);
            } else if (name == radiusKey) {
                readValue(in, radius);
            } else if (name == rightDirKey) {
                Vector2 direction;
                if (Math::readVector2(in, direction)) rightDir = direction;
            } else if (name == loopKey) {
                readValue(in, loop);
            } else if (name == subdivTypeKey) {
                readValue(in, subdivType);
            } else if (name == subdivLevelKey) {
                readValue(in, subdivLevel);
            }
        });
    }

    // A value that cannot be read fails the stream and keeps the old one.
    template <typename T>
    static void readValue(std::istream& in, T& value) {
        // Reads into a copy so a failed extraction cannot overwrite the default.
        T read = value;
        if (in >> read) value = read;
    }

    static void readValue(std::istream& in, double& value) {
        double read = value;
        if (Misc::readDouble(in, read)) value = read;
    }

    static void readValue(std::istream& in, std::string& value) {
        // Reads into a fresh string, so a failed read leaves the old value untouched.
        std::string read;
        if (Misc::readBracedString(in, read)) value = read;
    }

    // Point i read, or (0, 0) when fewer were read.
    Vector2 point(std::uint32_t i) const { return i < points.size() ? points.get(i) : Vector2(); }
};

// A size-based box is used only with at most one point and a named size. For example, one point
// (2, 3) with "width: 4" gives a 4 by 1 box placed by (2, 3). One point and no size gives corners
// (2, 3) and (0, 0).
std::unique_ptr<SpatialObject2D> buildAlignedBox(const ShapeText& text) {
    if (text.points.size() <= 1 && text.sized) {
        return std::make_unique<Spatial::AlignedBox2D>(text.width, text.height, text.point(0));
    }
    return std::make_unique<Spatial::AlignedBox2D>(text.point(0), text.point(1));
}

std::unique_ptr<SpatialObject2D> buildCurve(const ShapeText& text) {
    std::unique_ptr<Spatial::SubdivisionCurve2D> curve =
        std::make_unique<Spatial::SubdivisionCurve2D>(text.points.getIterator(), text.loop);
    // The scheme is set before the level.
    curve->setSubdivisionType(Spatial::subdivisionSchemeFromName(text.subdivType));
    // Clamps the level into [0, maxReadSubdivisionLevel], so -3 reads as 0 and a huge level as the
    // maximum.
    int level = std::min(std::max(text.subdivLevel, 0),
                         SpatialObjectProperty::maxReadSubdivisionLevel);
    curve->setSubdivisionLevel(level);
    return curve;
}

// A new shape as the text describes it; null for a key that builds none.
std::unique_ptr<SpatialObject2D> buildShape(const ShapeText& text) {
    // Fixed-count shapes take their first points and ignore extras; missing ones stand at (0, 0)
    // through point(i).
    switch (Spatial::spatialTypeFromKey(text.key)) {
        case Spatial::TypeVertex:
            return std::make_unique<Spatial::Vertex2D>(text.point(0));
        case Spatial::TypeLineSegment:
            return std::make_unique<Spatial::LineSegment2D>(text.point(0), text.point(1));
        case Spatial::TypeCircle:
            return std::make_unique<Spatial::Circle>(text.point(0), text.radius);
        case Spatial::TypeAlignedBox:
            return buildAlignedBox(text);
        case Spatial::TypeOrientedBox:
            return std::make_unique<Spatial::OrientedBox2D>(text.width, text.height, text.point(0), text.rightDir);
        case Spatial::TypeTriangle:
            return std::make_unique<Spatial::Triangle2D>(text.point(0), text.point(1), text.point(2));
        case Spatial::TypePolygon: {
            // A polygon needs a vertex for its bounds; one without points
            // stands at (0, 0) like every point the text leaves out.
            PointList points = text.points;
            if (points.isEmpty()) points.add(Vector2());
            return std::make_unique<Spatial::ConvexPolygon2D>(points.getIterator());
        }
        case Spatial::TypeLineStrip:
            return std::make_unique<Spatial::LineStrip2D>(text.points.getIterator(), text.loop);
        case Spatial::TypeCurve:
            return buildCurve(text);
        default:
            return nullptr;
    }
}

}  // namespace

// All types except composite and inheritor are allowed, and the allowed set is settled before
// setShape. A shape of a disallowed type therefore leaves the property holding none.
SpatialObjectProperty::SpatialObjectProperty(const std::string& name, const SpatialObject2D& shape)
    : Property(name) {
    allowedTypes.set();
    allowedTypes.reset(Spatial::TypeComposite);
    allowedTypes.reset(Spatial::TypeInheritor);
    setShape(shape);
}

// setShape runs while every type is still allowed, so the given shape is kept even when typeData
// later excludes its type. An empty typeData leaves all types allowed.
SpatialObjectProperty::SpatialObjectProperty(const std::string& name, const std::string& typeData,
                                             const SpatialObject2D& shape)
    : Property(name) {
    allowedTypes.set();
    setShape(shape);
    if (typeData.empty()) return;
    allowedTypes.reset();
    std::istringstream words(typeData);
    std::string word;
    while (words >> word) {
        const Spatial::SpatialType code = Spatial::spatialTypeFromKey(word);
        // Words that map to no code below TypeCount are skipped.
        if (code < Spatial::TypeCount) allowedTypes.set(code);
    }
}

// A disallowed type is silently ignored. A new shared pointer is made each time, so holders of an
// earlier getSharedShape keep the old shape.
void SpatialObjectProperty::setShape(const SpatialObject2D& newShape) {
    if (!isTypeAllowed(newShape.getType())) return;
    shape = std::shared_ptr<SpatialObject2D>(newShape.clone());
}

const SpatialObject2D* SpatialObjectProperty::getShape() const { return shape.get(); }

std::shared_ptr<const SpatialObject2D> SpatialObjectProperty::getSharedShape() const { return shape; }

Spatial::SpatialType SpatialObjectProperty::getShapeType() const {
    // TypeCount stands for "no shape".
    return shape ? shape->getType() : Spatial::TypeCount;
}

bool SpatialObjectProperty::isTypeAllowed(int typeCode) const {
    // The range check comes first because bitset::test throws std::out_of_range for a code outside
    // the set.
    return typeCode >= 0 && typeCode < Spatial::TypeCount && allowedTypes.test(typeCode);
}

std::ostream& SpatialObjectProperty::write(std::ostream& out, const std::string& baseDirectory) const {
    PropertyTable table;
    table.addString(shapeKey, getValueText());
    // Points and extras are written only for type codes below TypeComposite; other shapes, or
    // none, write just the key.
    if (shape && shape->getType() < Spatial::TypeComposite) {
        std::shared_ptr<PropertyList> points = std::make_shared<PropertyList>(pointKey, pointType());
        fillShapeTable(table, *points, *shape);
        table.set(pointKey, points);
    }
    return table.write(out, std::string());
}

std::istream& SpatialObjectProperty::read(std::istream& in, const std::string& baseDirectory) {
    std::unique_ptr<SpatialObject2D> built = readShapeText(in);
    // A text that builds nothing, or builds a disallowed type, leaves the current shape in place.
    // The stream's state is passed back unchanged for the caller to check.
    if (built && isTypeAllowed(built->getType())) shape = std::move(built);
    return in;
}

std::string SpatialObjectProperty::getValueText() const { return Spatial::spatialTypeKey(getShapeType()); }

PropertyTypeId SpatialObjectProperty::getTypeId() const { return spatialObjectType; }

std::string SpatialObjectProperty::getTypeData() const {
    // Empty when everything is allowed, which the typeData constructor reads back as "all types".
    if (allowedTypes.all()) return std::string();
    std::string keys;
    // Keys are joined by single spaces in type-code order, matching the word split in the typeData
    // constructor.
    for (int code = 0; code < Spatial::TypeCount; ++code) {
        if (!allowedTypes.test(code)) continue;
        if (!keys.empty()) keys += ' ';
        keys += Spatial::spatialTypeKey(code);
    }
    return keys;
}

Property* SpatialObjectProperty::clone() const {
    if (!shape) {
        // Nothing to copy: the copy holds no shape either.
        SpatialObjectProperty* copy = new SpatialObjectProperty(getName(), Spatial::Vertex2D(Vector2()));
        copy->shape.reset();
        return copy;
    }
    return new SpatialObjectProperty(getName(), *shape);
}

bool SpatialObjectProperty::equals(const Property& other) const { return false; }

bool SpatialObjectProperty::assign(const Property& other) { return false; }

namespace {

std::shared_ptr<Property> makeShapeProperty(const std::string& name, const std::string& typeData) {
    // The vertex at (0, 0) is the starting shape of a property made by name. Because of the
    // constructor's order it is kept even when typeData excludes vertices.
    return std::make_shared<SpatialObjectProperty>(name, typeData, Spatial::Vertex2D(Vector2()));
}

}  // namespace

// Builds whatever the text describes without checking any property's allowed types; null means the
// key built no shape.
std::unique_ptr<Spatial::SpatialObject2D> readShapeText(std::istream& in) {
    ShapeText text;
    text.read(in);
    return buildShape(text);
}

// Makes the property factory create shape properties for spatialObjectType through
// makeShapeProperty.
void registerShapePropertyKind() { registerPropertyCreator(spatialObjectType, &makeShapeProperty); }

void addShape(PropertyTable& table, const std::string& name, const Spatial::SpatialObject2D& shape) {
    // The property is made with the default allowed set, so a composite or inheritor shape is
    // stored without a shape.
    table.set(name, std::make_shared<SpatialObjectProperty>(name, shape));
}

}  // namespace Property
}  // namespace Project
