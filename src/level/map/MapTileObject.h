#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "level/map/MapObject.h"

namespace Project {
namespace Map {

// A map object of a tileset-class type: besides its placed shape (a box,
// triangle or polygon) it names a tileset and the region of the tileset's
// texture it shows, in texture pixels, mirrored in x and y when asked.
class MapTileObject : public MapObject {
public:
    MapTileObject(const std::shared_ptr<ObjectType>& type, std::uint32_t id);
    ~MapTileObject() override;

    const std::string& getTilesetName() const { return tilesetName; }
    void setTilesetName(const std::string& name) { tilesetName = name; }
    const Spatial::SpatialObject2D& getTileShape() const { return *tileShape; }
    // A clone of the shape replaces the tile shape.
    void setTileShape(const Spatial::SpatialObject2D& shape);
    bool isMirroredX() const { return mirrorX; }
    bool isMirroredY() const { return mirrorY; }
    void setMirrorX(bool value) { mirrorX = value; }
    void setMirrorY(bool value) { mirrorY = value; }
    std::uint32_t getTileVertexCount() const;
    // Vertex index of the tile shape, mirrored about the tile shape's centre
    // as asked; (0, 0) for an index at or above the count.
    Math::Vector2 getTileVertex(std::uint32_t index) const;

    bool readField(const std::string& name, std::istream& in, RecordFields& fields) const override;
    void applyFields(RecordFields& fields) override;
    void collectFields(Property::PropertyTable& table) const override;
    // Boxes, triangles and polygons, whatever the type says.
    bool allowsShape(int typeCode) const override;

private:
    std::string tilesetName;
    std::unique_ptr<Spatial::SpatialObject2D> tileShape;
    bool mirrorX;
    bool mirrorY;
};

}  // namespace Map
}  // namespace Project
