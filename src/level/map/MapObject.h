#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "foundation/container/Vector.h"
#include "foundation/math/Angle.h"
#include "foundation/math/ColorPack.h"
#include "foundation/math/Transform2D.h"
#include "foundation/math/Vector2.h"
#include "geometry/collision/CollisionObject.h"
#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Property {
class Property;
class PropertyTable;
}  // namespace Property

namespace Map {

class ObjectType;

// One placed object of a level: an instance of an object type with an id, a
// shape in world coordinates, a rotation, transform, colour pack and sprite
// name, and its own copy of every property of its type. The level loader
// files map objects by category and hands each to the factory that makes the
// level object, which then reads its parameters from it.
//
// A map object is a collision object on layer 0 whose one shape is the
// object's current shape.
//
// Its record in a level map follows "obj:" and the hexadecimal id: a property
// table of the fields worth writing ("shape:" or "origin:", "rot:",
// "transf:", "col:", "sprite:", and for tiles "tileset:", "tileShape:",
// "mirrorX:", "mirrorY:"), with "numProps:" when properties follow, then one
// line per property that differs from the type's default: a tab, the name as
// a braced string, a blank and the value.
class MapObject : public Collision::CollisionObject {
public:
    // Takes the type's preset shape (a clone of it), or else a default shape
    // of the first type code allowsShape accepts, or else a vertex at (0, 0).
    MapObject(const std::shared_ptr<ObjectType>& type, std::uint32_t id);
    ~MapObject() override;

    std::uint32_t getId() const { return id; }
    const std::shared_ptr<ObjectType>& getObjectType() const { return type; }

    // Never empty.
    std::shared_ptr<const Spatial::SpatialObject2D> getShape() const;
    // Lets the current shape go and takes this one.
    void setShape(const std::shared_ptr<Spatial::SpatialObject2D>& newShape);
    // setShape with a clone when allowsShape accepts the shape's type.
    void setShapeIfAllowed(const Spatial::SpatialObject2D& newShape);
    // With a preset shape: where the preset shape's own origin was put.
    // Otherwise the position of line strips and curves, the centre of other
    // shapes.
    Math::Vector2 getPosition() const;
    // Moves the shape so that getPosition gives point.
    void setPosition(const Math::Vector2& point);
    const Math::Angle& getRotation() const { return rotation; }
    // A type whose preset shape can turn gets the preset turned to the angle
    // in place of its shape, keeping getPosition; the angle is stored in any
    // case.
    void setRotation(const Math::Angle& angle);
    const Math::Transform2D& getTransform() const { return transform; }
    void setTransform(const Math::Transform2D& value) { transform = value; }
    const OpenGL::ColorPack& getColorPack() const { return colorPack; }
    void setColorPack(const OpenGL::ColorPack& value) { colorPack = value; }
    // The object's own sprite name when its type allows custom sprites and it
    // is not empty, else the type's.
    std::string getSpriteName() const;
    void setSpriteName(const std::string& name) { spriteName = name; }

    std::uint32_t getPropertyCount() const;
    // index must be below getPropertyCount.
    std::shared_ptr<Property::Property> getProperty(std::uint32_t index) const;
    // The object's property of the name its type declares; empty when the
    // type has no property of that name.
    std::shared_ptr<Property::Property> findProperty(const std::string& name) const;
    // The properties that link to other objects (links and lists of links),
    // in property order.
    std::uint32_t getLinkPropertyCount() const;
    std::shared_ptr<Property::Property> getLinkProperty(std::uint32_t index) const;

    // The values of a record's fields, each starting at its default: what
    // a record that leaves a field out sets. Plain values rather than a
    // table of properties: a level holds thousands of records.
    struct RecordFields {
        RecordFields();
        ~RecordFields();

        // Never null; by default a vertex at (0, 0).
        std::unique_ptr<Spatial::SpatialObject2D> shape;
        Math::Vector2 origin;
        Math::Angle rotation;
        Math::Transform2D transform;
        OpenGL::ColorPack colorPack;
        std::string spriteName;
        int propertyCount;  // "numProps:"
        // The fields of tile objects.
        std::string tilesetName;
        // Null by default: the tile shape stays as it is.
        std::unique_ptr<Spatial::SpatialObject2D> tileShape;
        bool mirrorX;
        bool mirrorY;
    };

    // Reads the value of the field called name into fields, as the field's
    // property kind reads it: a value that cannot be read fails the stream
    // and keeps the field as it was. False when the object has no field of
    // that name (nothing is read).
    virtual bool readField(const std::string& name, std::istream& in, RecordFields& fields) const;
    // Sets the object from the fields read (it may take their shapes).
    virtual void applyFields(RecordFields& fields);
    // Adds the fields worth writing.
    virtual void collectFields(Property::PropertyTable& table) const;
    // Whether the object may take a shape of that type code: never when its
    // type has a preset shape.
    virtual bool allowsShape(int typeCode) const;
    // The record (without "obj:" and the id). File names are written
    // relative to baseDirectory.
    virtual std::ostream& write(std::ostream& out, const std::string& baseDirectory) const;
    // Reads a record; file names are joined to baseDirectory. Reading stops
    // early at the end of the text or at a value that cannot be read (the
    // stream is then failed).
    virtual std::istream& read(std::istream& in, const std::string& baseDirectory);

protected:
    // Gives the object the shape a new object of its kind starts with;
    // constructors call it once their allowsShape answers for their kind.
    void takeInitialShape();

private:
    std::uint32_t id;
    std::shared_ptr<ObjectType> type;
    bool rotatablePreset;
    std::shared_ptr<Spatial::SpatialObject2D> shape;
    Math::Transform2D transform;
    Math::Angle rotation;
    OpenGL::ColorPack colorPack;
    std::string spriteName;
    Container::Vector<std::shared_ptr<Property::Property>> properties;
    Container::Vector<std::shared_ptr<Property::Property>> linkProperties;
};

}  // namespace Map
}  // namespace Project
