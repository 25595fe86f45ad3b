/*
 * A map object that also shows part of a tileset: besides the base object's data it holds a
 * tileset name, a tile shape limited to the kinds isTileShapeType accepts, and two mirror flags.
 * Loading goes through readField, which parses the tile keys into RecordFields and hands every
 * other key to MapObject; applyFields then moves those values onto the object before the base
 * applies its own. collectFields writes the same keys back out, so what it collects can be read
 * again by readField.
 */
#include "level/map/MapTileObject.h"

#include "foundation/misc/TextHelpers.h"
#include "foundation/property/BoolProperty.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/StringProperty.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/SpatialObjectProperty.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/VertexSequence.h"

namespace Project {
namespace Map {

namespace {

const char* const tilesetField = "tileset:";
const char* const tileShapeField = "tileShape:";
const char* const mirrorXField = "mirrorX:";
const char* const mirrorYField = "mirrorY:";

// The same test both limits the object's placed shape (allowsShape) and filters the tile shape in
// applyFields.
bool isTileShapeType(int typeCode) { return Spatial::isConvexPolygonType(typeCode); }

}  // namespace

// tileShape starts as a box with two default corners, so getTileShape always has a shape to
// return. The takeInitialShape call sits in this body because virtual calls made inside
// MapObject's constructor reach the base allowsShape, not this override.
MapTileObject::MapTileObject(const std::shared_ptr<ObjectType>& type, std::uint32_t id)
    : MapObject(type, id),
      tilesetName(),
      tileShape(std::make_unique<Spatial::AlignedBox2D>(Math::Vector2(), Math::Vector2())),
      mirrorX(false),
      mirrorY(false) {
    // The base constructor chose the shape by the base's allowsShape.
    takeInitialShape();
}

MapTileObject::~MapTileObject() {}

// Any shape kind is stored here; only applyFields applies the isTileShapeType filter.
void MapTileObject::setTileShape(const Spatial::SpatialObject2D& shape) { tileShape = shape.clone(); }

std::uint32_t MapTileObject::getTileVertexCount() const {
    // Shapes that are not a VertexSequence report zero vertices.
    const Spatial::VertexSequence* vertices = dynamic_cast<const Spatial::VertexSequence*>(tileShape.get());
    return vertices ? vertices->getVertexCount() : 0;
}

Math::Vector2 MapTileObject::getTileVertex(std::uint32_t index) const {
    const Spatial::VertexSequence* vertices = dynamic_cast<const Spatial::VertexSequence*>(tileShape.get());
    // Mirroring reflects about the midpoint of the shape's bounds: with minX 0, maxX 32 and a
    // vertex at x 8, the mirrored x is 0 + 32 - 8 = 24.
    if (!vertices || index >= vertices->getVertexCount()) return Math::Vector2();
    Math::Vector2 vertex = vertices->getVertex(index);
    if (mirrorX) vertex.setX(tileShape->getMinX() + tileShape->getMaxX() - vertex.x());
    if (mirrorY) vertex.setY(tileShape->getMinY() + tileShape->getMaxY() - vertex.y());
    return vertex;
}

// Returns true once a tile key is handled, even when its value fails to parse; in that case the
// field in RecordFields keeps its earlier value.
bool MapTileObject::readField(const std::string& name, std::istream& in, RecordFields& fields) const {
    if (name == tilesetField) {
        std::string value;
        if (Misc::readBracedString(in, value)) fields.tilesetName = value;
    } else if (name == tileShapeField) {
        std::unique_ptr<Spatial::SpatialObject2D> read = Property::readShapeText(in);
        if (read) fields.tileShape = std::move(read);
    } else if (name == mirrorXField || name == mirrorYField) {
        // Both mirror keys share one path; the reference selects which flag is written. The bool
        // is read in the stream's bool format (0 or 1 unless boolalpha is set).
        bool& field = name == mirrorXField ? fields.mirrorX : fields.mirrorY;
        bool value = field;
        if (in >> value) field = value;
    } else {
        return MapObject::readField(name, in, fields);
    }
    return true;
}

// The tile shape is moved out of fields, so fields no longer holds it afterwards. The tileset name
// and mirror flags are copied whether or not their keys were read, so the values in fields always
// win.
void MapTileObject::applyFields(RecordFields& fields) {
    // A tile shape of another kind keeps the one the tile has.
    if (fields.tileShape && isTileShapeType(fields.tileShape->getType())) tileShape = std::move(fields.tileShape);
    setTilesetName(fields.tilesetName);
    setMirrorX(fields.mirrorX);
    setMirrorY(fields.mirrorY);
    MapObject::applyFields(fields);
}

// A false mirror flag writes no entry, while the tileset name is written even when empty. The tile
// shape is wrapped in a SpatialObjectProperty under the same key that readField parses.
void MapTileObject::collectFields(Property::PropertyTable& table) const {
    table.addString(tilesetField, tilesetName);
    table.set(tileShapeField, std::make_shared<Property::SpatialObjectProperty>(tileShapeField, *tileShape));
    if (mirrorX) table.addBool(mirrorXField, true);
    if (mirrorY) table.addBool(mirrorYField, true);
    MapObject::collectFields(table);
}

// This ignores the type's own isShapeAllowed bits.
bool MapTileObject::allowsShape(int typeCode) const { return isTileShapeType(typeCode); }

}  // namespace Map
}  // namespace Project
