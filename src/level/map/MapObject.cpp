/*
 * Keeps a placed level object in step with its type. The constructor copies each type property,
 * keeping link properties in a second list, and takeInitialShape picks the starting shape.
 * setShape registers that shape as the object's one collision shape. Position and rotation are
 * measured against the type's preset shape when there is one, so a turned preset stays where
 * getPosition placed it. read fills a RecordFields through readField, hands it to applyFields,
 * then reads the changed properties by name; write mirrors this through collectFields and the
 * type's default properties.
 */
#include "level/map/MapObject.h"

#include "foundation/misc/TextHelpers.h"
#include "foundation/property/ColorPackText.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/Property.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/Transform2DProperty.h"
#include "foundation/property/Transform2DText.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/spatial/Rotatable.h"
#include "geometry/spatial/SpatialObjectProperty.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/Vertex2D.h"
#include "level/map/ObjectType.h"
#include "level/map/SpatialObjectFactory.h"

namespace Project {
namespace Map {

namespace {

// These are the keys of the record's property table, colon included; readField matches them on
// read and collectFields and write use them on write.
const char* const shapeField = "shape:";
const char* const originField = "origin:";
const char* const rotationField = "rot:";
const char* const transformField = "transf:";
const char* const colorField = "col:";
const char* const spriteField = "sprite:";
const char* const propertyCountField = "numProps:";

// Map objects stand on the first layer of whatever space holds them.
const Collision::CollisionLayer mapObjectLayer = static_cast<Collision::CollisionLayer>(0);

// True only when the type has a preset shape that is a Rotatable. The constructor computes this
// once into rotatablePreset.
bool presetCanTurn(const ObjectType& type) {
    std::shared_ptr<Spatial::SpatialObject2D> preset = type.getPresetShape();
    return preset && dynamic_cast<const Spatial::Rotatable*>(preset.get()) != nullptr;
}

}  // namespace

// Properties are cloned so that changing the object's values leaves the type's defaults untouched,
// since write compares against them.
MapObject::MapObject(const std::shared_ptr<ObjectType>& type, std::uint32_t id)
    : Collision::CollisionObject(Collision::layerSetOf(mapObjectLayer)),
      id(id),
      type(type),
      rotatablePreset(presetCanTurn(*type)),
      shape(),
      transform(),
      rotation(),
      colorPack(),
      spriteName(type->getSpriteName()) {
    for (std::uint32_t i = 0; i < type->getPropertyCount(); ++i) {
        // One clone is shared by properties and, for link kinds, linkProperties, so both lists see
        // the same value.
        std::shared_ptr<Property::Property> copy(type->getProperty(i)->clone());
        properties.add(copy);
        if (Property::isMapObjectLinkProperty(*copy)) linkProperties.add(copy);
    }
    // Called from MapObject's constructor, so allowsShape here resolves to MapObject::allowsShape,
    // not to an override.
    takeInitialShape();
}

MapObject::~MapObject() {}

// A preset shape wins. Otherwise type codes are scanned upward, and the lowest allowed code that
// createSpatialObject can build is taken; a null from the factory moves on to the next code.
void MapObject::takeInitialShape() {
    if (type->hasPresetShape()) {
        setShape(std::shared_ptr<Spatial::SpatialObject2D>(type->getPresetShape()->clone()));
        return;
    }
    for (int code = 0; code < Spatial::TypeCount; ++code) {
        if (!allowsShape(code)) continue;
        std::unique_ptr<Spatial::SpatialObject2D> made = createSpatialObject(code);
        if (made) {
            setShape(std::shared_ptr<Spatial::SpatialObject2D>(std::move(made)));
            return;
        }
    }
    // Reached when no code is allowed or none could be made, so shape is never left empty.
    setShape(std::make_shared<Spatial::Vertex2D>(Math::Vector2()));
}

std::shared_ptr<const Spatial::SpatialObject2D> MapObject::getShape() const { return shape; }

// The early return keeps shape non-null and skips removing and re-adding the same shape. The old
// shape is removed before it is replaced because removeShape needs its pointer.
void MapObject::setShape(const std::shared_ptr<Spatial::SpatialObject2D>& newShape) {
    if (!newShape || newShape == shape) return;
    if (shape) removeShape(shape.get());
    shape = newShape;
    addShape(shape);
}

void MapObject::setShapeIfAllowed(const Spatial::SpatialObject2D& newShape) {
    if (allowsShape(newShape.getType())) setShape(std::shared_ptr<Spatial::SpatialObject2D>(newShape.clone()));
}

Math::Vector2 MapObject::getPosition() const {
    if (type->hasPresetShape()) {
        // The preset's own origin, turned by the object's rotation, is taken from where the shape
        // is. For example, a preset at (2, 0) with rotation 180 degrees and the shape at (5, 5)
        // gives (5, 5) − (−2, 0) = (7, 5).
        return shape->getPosition() - type->getPresetShape()->getPosition().rotated(rotation);
    }
    const Spatial::SpatialType code = shape->getType();
    if (code == Spatial::TypeLineStrip || code == Spatial::TypeCurve) return shape->getPosition();
    return shape->getCenter();
}

// Translating by the difference moves every point of the shape. For example, getPosition (1, 1)
// and point (4, 3) move the shape by (3, 2).
void MapObject::setPosition(const Math::Vector2& point) { shape->translate(point - getPosition()); }

void MapObject::setRotation(const Math::Angle& angle) {
    // Each call starts from the untouched preset rather than the current shape, so the angle is
    // absolute and turns never add up.
    if (rotatablePreset) {
        // Read before the shape changes, because afterwards getPosition would combine the old
        // rotation with the new shape.
        const Math::Vector2 position = getPosition();
        std::shared_ptr<Spatial::SpatialObject2D> turned(type->getPresetShape()->clone());
        Spatial::Rotatable* turnable = dynamic_cast<Spatial::Rotatable*>(turned.get());
        if (turnable) turnable->rotate(angle);
        // Translated, not placed through setPosition: for some shapes that
        // moves only one point.
        const Math::Vector2 target = position + type->getPresetShape()->getPosition().rotated(angle);
        // Places the turned shape so that getPosition, once rotation holds angle below, gives back
        // the position read above.
        turned->translate(target - turned->getPosition());
        setShape(turned);
    }
    // Stored even without a turnable preset, so getRotation and collectFields keep it.
    rotation = angle;
}

std::string MapObject::getSpriteName() const {
    // An empty own name falls back to the type's, so clearing spriteName restores the default.
    if (type->hasCustomSprite() && !spriteName.empty()) return spriteName;
    return type->getSpriteName();
}

std::uint32_t MapObject::getPropertyCount() const { return properties.size(); }

std::shared_ptr<Property::Property> MapObject::getProperty(std::uint32_t index) const { return properties.at(index); }

// Relies on the object's properties being in the type's order, as the constructor copied them. An
// index past the object's list gives empty.
std::shared_ptr<Property::Property> MapObject::findProperty(const std::string& name) const {
    const int index = type->getPropertyIndex(name);
    if (index < 0 || static_cast<std::uint32_t>(index) >= properties.size()) {
        return std::shared_ptr<Property::Property>();
    }
    return properties.get(static_cast<std::uint32_t>(index));
}

std::uint32_t MapObject::getLinkPropertyCount() const { return linkProperties.size(); }

std::shared_ptr<Property::Property> MapObject::getLinkProperty(std::uint32_t index) const {
    return linkProperties.at(index);
}

MapObject::RecordFields::RecordFields()
    : shape(std::make_unique<Spatial::Vertex2D>(Math::Vector2())),
      origin(),
      rotation(),
      transform(),
      colorPack(),
      spriteName(),
      propertyCount(0),
      tilesetName(),
      tileShape(),
      mirrorX(false),
      mirrorY(false) {}

MapObject::RecordFields::~RecordFields() {}

// Most branches read into a copy and assign only on success, so a failed read keeps the default;
// the colour branch reads straight into fields.colorPack. A shape is replaced only by a non-null
// read, keeping fields.shape non-null.
bool MapObject::readField(const std::string& name, std::istream& in, RecordFields& fields) const {
    if (name == shapeField) {
        std::unique_ptr<Spatial::SpatialObject2D> read = Property::readShapeText(in);
        if (read) fields.shape = std::move(read);
    } else if (name == originField) {
        Math::Vector2 value = fields.origin;
        if (Math::readVector2(in, value)) fields.origin = value;
    } else if (name == rotationField) {
        Math::Angle value = fields.rotation;
        if (Math::readAngle(in, value)) fields.rotation = value;
    } else if (name == transformField) {
        Math::Transform2D value = fields.transform;
        if (Property::readTransform2D(in, value)) fields.transform = value;
    } else if (name == colorField) {
        Property::readColorPack(in, fields.colorPack);
    } else if (name == spriteField) {
        std::string value;
        if (Misc::readBracedString(in, value)) fields.spriteName = value;
    } else if (name == propertyCountField) {
        int value = fields.propertyCount;
        // A negative count read here makes the property loop in read run zero times.
        if (in >> value) fields.propertyCount = value;
    } else {
        return false;
    }
    return true;
}

void MapObject::applyFields(RecordFields& fields) {
    // The origin goes before the rotation: turning a preset shape keeps the
    // position just read.
    if (!type->hasPresetShape()) {
        // A disallowed shape is left in fields, and the object keeps the shape it has.
        if (allowsShape(fields.shape->getType())) {
            setShape(std::shared_ptr<Spatial::SpatialObject2D>(std::move(fields.shape)));
        }
    } else {
        // A preset type's shape is fixed, so only its origin is applied.
        setPosition(fields.origin);
    }
    if (type->isRotatable()) setRotation(fields.rotation);
    if (type->isTransformable()) setTransform(fields.transform);
    if (type->isColorable()) setColorPack(fields.colorPack);
    if (type->hasCustomSprite()) setSpriteName(fields.spriteName);
}

void MapObject::collectFields(Property::PropertyTable& table) const {
    if (!type->hasPresetShape()) {
        // Made allowing every type, so that whatever shape the object has is
        // written as it is.
        table.set(shapeField, std::make_shared<Property::SpatialObjectProperty>(shapeField, std::string(), *shape));
    } else {
        table.addVector2(originField, getPosition());
    }
    // Zero rotation, identity transform, white colours and the type's sprite are left out; they
    // match the defaults RecordFields starts from on read.
    if (type->isRotatable() && !rotation.isZero()) table.addAngle(rotationField, rotation);
    if (type->isTransformable() && !transform.isIdentity()) {
        table.set(transformField, std::make_shared<Property::Transform2DProperty>(transformField, transform));
    }
    if (type->isColorable() && !colorPack.isWhite()) table.addColorPack(colorField, colorPack);
    if (type->hasCustomSprite() && getSpriteName() != type->getSpriteName()) {
        table.addString(spriteField, getSpriteName());
    }
}

bool MapObject::allowsShape(int typeCode) const {
    return !type->hasPresetShape() && type->isShapeAllowed(typeCode);
}

std::ostream& MapObject::write(std::ostream& out, const std::string& baseDirectory) const {
    Property::PropertyTable table;
    collectFields(table);
    // Properties equal to the type's default are left out; they take the
    // default again when read.
    Container::Vector<std::shared_ptr<Property::Property>> changed;
    // An index past the type's count has no default to compare with, so it is always written.
    for (std::uint32_t i = 0; i < properties.size(); ++i) {
        const std::shared_ptr<Property::Property>& own = properties.get(i);
        if (i >= type->getPropertyCount() || own->notEquals(*type->getProperty(i))) changed.add(own);
    }
    if (!changed.isEmpty()) {
        // Left out when nothing changed, and propertyCount then reads as its default 0.
        table.set(propertyCountField,
                  std::make_shared<Property::IntProperty>(propertyCountField, static_cast<int>(changed.size())));
    }
    table.write(out, baseDirectory);
    for (std::uint32_t i = 0; i < changed.size(); ++i) {
        out << "\n\t";
        Misc::writeBracedString(out, changed.get(i)->getName());
        out << ' ';
        changed.get(i)->write(out, baseDirectory);
    }
    return out;
}

std::istream& MapObject::read(std::istream& in, const std::string& baseDirectory) {
    // The fields' table as a property table reads it: a name that is no
    // field leaves its value words to be read as names.
    RecordFields fields;
    // Fields are gathered first and applied only after the whole table is read, so their order in
    // the file does not matter to applyFields.
    Property::PropertyTable::readEntries(in, [&](const std::string& name) { readField(name, in, fields); });
    applyFields(fields);
    // The count comes from the file: every round reads at least a name, so
    // the loop ends with the text whatever the count says.
    for (int i = 0; i < fields.propertyCount && in; ++i) {
        std::string name;
        // A name that cannot be read ends the loop early.
        if (!Misc::readBracedString(in, name)) break;
        std::shared_ptr<Property::Property> property = findProperty(name);
        if (property) {
            property->read(in, baseDirectory);
        } else {
            // A name the type does not declare has its value skipped to the end of the line, since
            // write puts one property on each line.
            Misc::skipLine(in);
        }
    }
    return in;
}

}  // namespace Map
}  // namespace Project
