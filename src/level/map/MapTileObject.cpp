#include "level/map/MapTileObject.h"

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

bool isTileShapeType(int typeCode) { return Spatial::isConvexPolygonType(typeCode); }

}  // namespace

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

void MapTileObject::setTileShape(const Spatial::SpatialObject2D& shape) { tileShape = shape.clone(); }

std::uint32_t MapTileObject::getTileVertexCount() const {
    const Spatial::VertexSequence* vertices = dynamic_cast<const Spatial::VertexSequence*>(tileShape.get());
    return vertices ? vertices->getVertexCount() : 0;
}

Math::Vector2 MapTileObject::getTileVertex(std::uint32_t index) const {
    const Spatial::VertexSequence* vertices = dynamic_cast<const Spatial::VertexSequence*>(tileShape.get());
    if (!vertices || index >= vertices->getVertexCount()) return Math::Vector2();
    Math::Vector2 vertex = vertices->getVertex(index);
    if (mirrorX) vertex.setX(tileShape->getMinX() + tileShape->getMaxX() - vertex.x());
    if (mirrorY) vertex.setY(tileShape->getMinY() + tileShape->getMaxY() - vertex.y());
    return vertex;
}

void MapTileObject::addDefaultFields(Property::PropertyTable& table) const {
    table.addString(tilesetField, std::string());
    table.set(tileShapeField, std::make_shared<Property::SpatialObjectProperty>(tileShapeField, *tileShape));
    table.addBool(mirrorXField, false);
    table.addBool(mirrorYField, false);
    MapObject::addDefaultFields(table);
}

void MapTileObject::applyFields(const Property::PropertyTable& table) {
    std::shared_ptr<Property::SpatialObjectProperty> shape =
        std::dynamic_pointer_cast<Property::SpatialObjectProperty>(table.find(tileShapeField));
    if (shape && shape->getShape() && isTileShapeType(shape->getShapeType())) setTileShape(*shape->getShape());
    std::shared_ptr<Property::StringProperty> tileset =
        std::dynamic_pointer_cast<Property::StringProperty>(table.find(tilesetField));
    if (tileset) setTilesetName(tileset->getValue());
    std::shared_ptr<Property::BoolProperty> flipX =
        std::dynamic_pointer_cast<Property::BoolProperty>(table.find(mirrorXField));
    if (flipX) setMirrorX(flipX->getValue());
    std::shared_ptr<Property::BoolProperty> flipY =
        std::dynamic_pointer_cast<Property::BoolProperty>(table.find(mirrorYField));
    if (flipY) setMirrorY(flipY->getValue());
    MapObject::applyFields(table);
}

void MapTileObject::collectFields(Property::PropertyTable& table) const {
    table.addString(tilesetField, tilesetName);
    table.set(tileShapeField, std::make_shared<Property::SpatialObjectProperty>(tileShapeField, *tileShape));
    if (mirrorX) table.addBool(mirrorXField, true);
    if (mirrorY) table.addBool(mirrorYField, true);
    MapObject::collectFields(table);
}

bool MapTileObject::allowsShape(int typeCode) const { return isTileShapeType(typeCode); }

}  // namespace Map
}  // namespace Project
