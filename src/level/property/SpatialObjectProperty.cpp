/*
 * Converts 2D shapes to and from property-table text and keeps one shape together with the set of
 * shape types it may hold. Writing stores a "shape:" key plus a list of points and the extra
 * entries the type needs. Reading binds default-valued properties into a table through ShapeText,
 * reads into them, then builds a shape with buildShape. setShape then stores a clone only when the
 * type is allowed. The typedata is the allowed type keys separated by spaces, or empty when every
 * type is allowed.
 */
#include "level/property/SpatialObjectProperty.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "foundation/container/Vector.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/LineStrip2D.h"
#include "geometry/spatial/OrientedBox2D.h"
#include "geometry/spatial/SubdivisionCurve2D.h"
#include "geometry/spatial/Triangle2D.h"
#include "geometry/spatial/VertexEditable.h"
#include "geometry/spatial/Vertex2D.h"
#include "level/property/BoolProperty.h"
#include "level/property/DoubleProperty.h"
#include "level/property/IntProperty.h"
#include "level/property/PropertyList.h"
#include "level/property/PropertyTable.h"
#include "level/property/StringProperty.h"
#include "level/property/Vector2Property.h"

namespace Project {
namespace Property {

using Math::Vector2;
using Spatial::SpatialObject2D;

namespace {

// Entry names of the shape table; the trailing colon is part of each key.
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

// Items of the point list are plain vectors with no typedata.
PropertyType pointType() { return PropertyType(vector2Type, std::string()); }

// --- Writing ---

void addPoint(PropertyList& points, const Vector2& point) {
    // List items are unnamed; their order is what carries meaning.
    points.addItem(Vector2Property(std::string(), point));
}

void addVertices(PropertyList& points, const SpatialObject2D& shape) {
    // Only shapes that expose editable vertices contribute points here; any other shape adds
    // nothing.
    const Spatial::VertexEditable* vertices = dynamic_cast<const Spatial::VertexEditable*>(&shape);
    if (!vertices) return;
    for (std::uint32_t i = 0; i < vertices->getVertexCount(); ++i) addPoint(points, vertices->getVertex(i));
}

// The entries beside "shape:" and "point:" that a shape of the type needs.
void fillShapeTable(PropertyTable& table, PropertyList& points, const SpatialObject2D& shape) {
    // Each case writes only what its reading counterpart in buildShape needs; values equal to
    // ShapeText's defaults are left out where the reader already assumes them.
    switch (shape.getType()) {
        case Spatial::TypeVertex:
            addPoint(points, shape.getCenter());
            break;
        case Spatial::TypeCircle: {
            // A reference dynamic_cast throws std::bad_cast if the type code and the actual class
            // disagree.
            const Spatial::Circle& circle = dynamic_cast<const Spatial::Circle&>(shape);
            addPoint(points, circle.getCenter());
            table.addDouble(radiusKey, circle.getRadius());
            break;
        }
        case Spatial::TypeAlignedBox: {
            const Spatial::AlignedBox2D& box = dynamic_cast<const Spatial::AlignedBox2D&>(shape);
            // Both corners are written, so reading takes the two-point form in buildAlignedBox.
            addPoint(points, box.getMinCorner());
            addPoint(points, box.getMaxCorner());
            break;
        }
        case Spatial::TypeOrientedBox: {
            const Spatial::OrientedBox2D& box = dynamic_cast<const Spatial::OrientedBox2D&>(shape);
            // Vertex 0 together with direction, width and height is what the OrientedBox2D
            // constructor takes back when reading.
            addPoint(points, box.getVertex(0));
            table.addVector2(rightDirKey, box.getDirection());
            table.addDouble(widthKey, box.getBoxWidth());
            table.addDouble(heightKey, box.getBoxHeight());
            break;
        }
        case Spatial::TypeCurve: {
            const Spatial::SubdivisionCurve2D& curve = dynamic_cast<const Spatial::SubdivisionCurve2D&>(shape);
            // Level 0 omits both entries, which is what the reader assumes by default (level 0 and
            // an empty scheme name).
            if (curve.getSubdivisionLevel() != 0) {
                table.addInt(subdivLevelKey, curve.getSubdivisionLevel());
                table.addString(subdivTypeKey, Spatial::subdivisionSchemeName(curve.getSubdivisionType()));
            }
            [[fallthrough]];  // a curve is a strip of control points
        }
        case Spatial::TypeLineStrip:
            // Only a true loop flag is written, since the reader defaults to false; falling
            // through then adds the vertices.
            if (dynamic_cast<const Spatial::LineStrip2D&>(shape).isLoop()) table.addBool(loopKey, true);
            [[fallthrough]];
        // These types need nothing beyond their vertices.
        case Spatial::TypeLineSegment:
        case Spatial::TypeTriangle:
        case Spatial::TypePolygon:
            addVertices(points, shape);
            break;
        // Composite and other types add no points or extras; only the shape key is written for
        // them.
        default:
            break;
    }
}

// --- Reading ---

// What a shape text said, with the defaults for what it left out.
struct ShapeText {
    // Each default matches what writing omits: right direction (1, 0), width, height and radius 1,
    // loop false, subdivision level 0.
    std::shared_ptr<StringProperty> key = std::make_shared<StringProperty>(shapeKey, "");
    std::shared_ptr<PropertyList> points = std::make_shared<PropertyList>(pointKey, pointType());
    std::shared_ptr<Vector2Property> rightDir = std::make_shared<Vector2Property>(rightDirKey, Vector2(1.0, 0.0));
    std::shared_ptr<DoubleProperty> width = std::make_shared<DoubleProperty>(widthKey, 1.0);
    std::shared_ptr<DoubleProperty> height = std::make_shared<DoubleProperty>(heightKey, 1.0);
    std::shared_ptr<DoubleProperty> radius = std::make_shared<DoubleProperty>(radiusKey, 1.0);
    std::shared_ptr<BoolProperty> loop = std::make_shared<BoolProperty>(loopKey, false);
    std::shared_ptr<StringProperty> subdivType = std::make_shared<StringProperty>(subdivTypeKey, "");
    std::shared_ptr<IntProperty> subdivLevel = std::make_shared<IntProperty>(subdivLevelKey, 0);
    // Records which keys appeared in the text, so that an explicit width or height can be told
    // apart from the default of 1.
    PropertyTable::NameSet namesRead;

    // The table shares these very properties, so reading updates the fields in place and the table
    // can be dropped afterwards.
    std::istream& read(std::istream& in) {
        PropertyTable table;
        table.set(shapeKey, key);
        table.set(pointKey, points);
        table.set(rightDirKey, rightDir);
        table.set(widthKey, width);
        table.set(heightKey, height);
        table.set(radiusKey, radius);
        table.set(loopKey, loop);
        table.set(subdivTypeKey, subdivType);
        table.set(subdivLevelKey, subdivLevel);
        return table.read(in, std::string(), &namesRead);
    }

    PointList pointList() const {
        PointList list;
        // Items that are not vector properties are skipped, so the list can be shorter than
        // count().
        for (std::uint32_t i = 0; i < points->count(); ++i) {
            std::shared_ptr<Vector2Property> point = points->getItemAs<Vector2Property>(i);
            if (point) list.add(point->getValue());
        }
        return list;
    }

    // Point i read, or (0, 0) when fewer were read.
    Vector2 point(std::uint32_t i) const {
        // The bounds check comes first, so a missing point yields (0, 0) instead of indexing past
        // the list.
        std::shared_ptr<Vector2Property> p = i < points->count() ? points->getItemAs<Vector2Property>(i) : nullptr;
        return p ? p->getValue() : Vector2();
    }
};

std::unique_ptr<SpatialObject2D> buildAlignedBox(const ShapeText& text) {
    // Example: "point: <(2,3)> width: 4" has one point and is sized, so the box is built from
    // width 4, height 1 and the point (2,3). With two points, or with no size given, the box uses
    // the two-point form.
    bool sized = text.namesRead.contains(widthKey) || text.namesRead.contains(heightKey);
    if (text.points->count() <= 1 && sized) {
        return std::make_unique<Spatial::AlignedBox2D>(text.width->getValue(), text.height->getValue(),
                                                       text.point(0));
    }
    return std::make_unique<Spatial::AlignedBox2D>(text.point(0), text.point(1));
}

std::unique_ptr<SpatialObject2D> buildCurve(const ShapeText& text) {
    PointList points = text.pointList();
    std::unique_ptr<Spatial::SubdivisionCurve2D> curve =
        std::make_unique<Spatial::SubdivisionCurve2D>(points.getIterator(), text.loop->getValue());
    curve->setSubdivisionType(Spatial::subdivisionSchemeFromName(text.subdivType->getValue()));
    // The level is clamped to 0 and maxReadSubdivisionLevel, so -2 becomes 0 and an oversized
    // level becomes that maximum; the scheme is set before the level.
    int level = std::min(std::max(text.subdivLevel->getValue(), 0),
                         SpatialObjectProperty::maxReadSubdivisionLevel);
    curve->setSubdivisionLevel(level);
    return curve;
}

// A new shape as the text describes it; null for a key that builds none.
std::unique_ptr<SpatialObject2D> buildShape(const ShapeText& text) {
    // An unknown key maps to the default case and builds nothing; any point the text leaves out is
    // (0, 0).
    switch (Spatial::spatialTypeFromKey(text.key->getValue())) {
        case Spatial::TypeVertex:
            return std::make_unique<Spatial::Vertex2D>(text.point(0));
        case Spatial::TypeLineSegment:
            return std::make_unique<Spatial::LineSegment2D>(text.point(0), text.point(1));
        case Spatial::TypeCircle:
            return std::make_unique<Spatial::Circle>(text.point(0), text.radius->getValue());
        case Spatial::TypeAlignedBox:
            return buildAlignedBox(text);
        case Spatial::TypeOrientedBox:
            // Entries left out take the defaults: width 1, height 1, right direction (1, 0).
            return std::make_unique<Spatial::OrientedBox2D>(text.width->getValue(), text.height->getValue(),
                                                            text.point(0), text.rightDir->getValue());
        case Spatial::TypeTriangle:
            return std::make_unique<Spatial::Triangle2D>(text.point(0), text.point(1), text.point(2));
        case Spatial::TypePolygon: {
            // A polygon needs a vertex for its bounds; one without points
            // stands at (0, 0) like every point the text leaves out.
            PointList points = text.pointList();
            if (points.isEmpty()) points.add(Vector2());
            return std::make_unique<Spatial::ConvexPolygon2D>(points.getIterator());
        }
        case Spatial::TypeLineStrip:
            // The loop flag defaults to false, so an open strip is what a text without "loop:"
            // gives.
            return std::make_unique<Spatial::LineStrip2D>(text.pointList().getIterator(), text.loop->getValue());
        case Spatial::TypeCurve:
            return buildCurve(text);
        default:
            return nullptr;
    }
}

}  // namespace

SpatialObjectProperty::SpatialObjectProperty(const std::string& name, const SpatialObject2D& shape)
    : Property(name) {
    // The shape-only constructor allows every type except composite and inheritor; the shape is
    // checked after that.
    allowedTypes.set();
    allowedTypes.reset(Spatial::TypeComposite);
    allowedTypes.reset(Spatial::TypeInheritor);
    setShape(shape);
}

SpatialObjectProperty::SpatialObjectProperty(const std::string& name, const std::string& typeData,
                                             const SpatialObject2D& shape)
    : Property(name) {
    allowedTypes.set();
    // The initial shape is checked against all types before the typedata narrows them, so it is
    // kept whatever the typedata says.
    setShape(shape);
    if (typeData.empty()) return;
    allowedTypes.reset();
    std::istringstream words(typeData);
    std::string word;
    while (words >> word) {
        int code = Spatial::spatialTypeFromKey(word);
        // Words that map to no code below TypeCount are ignored, so unknown keys only drop out of
        // the allowed set.
        if (code < Spatial::TypeCount) allowedTypes.set(code);
    }
}

void SpatialObjectProperty::setShape(const SpatialObject2D& newShape) {
    // A disallowed type leaves the current shape unchanged; the clone gives this property its own
    // copy of the shape.
    if (!isTypeAllowed(newShape.getType())) return;
    shape = std::shared_ptr<SpatialObject2D>(newShape.clone());
}

const SpatialObject2D* SpatialObjectProperty::getShape() const { return shape.get(); }

std::shared_ptr<const SpatialObject2D> SpatialObjectProperty::getSharedShape() const { return shape; }

// TypeCount stands for no shape; getValueText passes it on to spatialTypeKey.
int SpatialObjectProperty::getShapeType() const { return shape ? shape->getType() : Spatial::TypeCount; }

bool SpatialObjectProperty::isTypeAllowed(int typeCode) const {
    // The range check must come first because std::bitset::test throws std::out_of_range for
    // positions past its size.
    return typeCode >= 0 && typeCode < Spatial::TypeCount && allowedTypes.test(typeCode);
}

std::ostream& SpatialObjectProperty::write(std::ostream& out, const std::string& baseDirectory) const {
    PropertyTable table;
    table.addString(shapeKey, getValueText());
    // Points and extras are written only for types below TypeComposite; other shapes are written
    // as the key alone.
    if (shape && shape->getType() < Spatial::TypeComposite) {
        std::shared_ptr<PropertyList> points = std::make_shared<PropertyList>(pointKey, pointType());
        fillShapeTable(table, *points, *shape);
        table.set(pointKey, points);
    }
    // Shape tables carry no file names, so the base directory is not passed on.
    return table.write(out, std::string());
}

std::istream& SpatialObjectProperty::read(std::istream& in, const std::string& baseDirectory) {
    ShapeText text;
    // The stream state comes from the table read, and the shape is built from whatever was read
    // even when the stream has failed.
    text.read(in);
    std::unique_ptr<SpatialObject2D> built = buildShape(text);
    // A key that builds nothing, or a type that is not allowed, leaves the current shape as it
    // was.
    if (built) setShape(*built);
    return in;
}

std::string SpatialObjectProperty::getValueText() const { return Spatial::spatialTypeKey(getShapeType()); }

int SpatialObjectProperty::getTypeId() const { return spatialObjectType; }

std::string SpatialObjectProperty::getTypeData() const {
    // All types allowed gives empty text, which the typedata constructor turns back into all
    // allowed.
    if (allowedTypes.all()) return std::string();
    std::string keys;
    // Keys come out in code order; two allowed codes give their two keys joined by a single space.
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

}  // namespace Property
}  // namespace Project
