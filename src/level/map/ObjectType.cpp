/*
 * Holds one object type's definition: its name, tree links, shape rules, drawing defaults, editor
 * flags and typed properties. Parents keep children as weak pointers, so getChild yields empty
 * once a child is destroyed. The getters and setters are virtual, and this base class reports no
 * parent. Properties live in three containers kept in step: the property list, its descriptions,
 * and a name-to-position index.
 */
#include "level/map/ObjectType.h"

#include "foundation/property/Property.h"

namespace Project {
namespace Map {

// No shape bit is set, so no shape is allowed until setShapeAllowed or setAllShapesAllowed runs.
// placeable is the only flag that starts true.
ObjectType::ObjectType(const std::string& name)
    : name(name),
      typeClass(normalClass),
      presetShape(),
      allowedShapes(),
      depth(0.0),
      colorPack(),
      placeable(true),
      transformable(false),
      rotatable(false),
      colorable(false),
      customSprite(false),
      initiallyHidden(false),
      initiallyExpanded(false),
      directionality(false) {}

ObjectType::~ObjectType() {}

// hasAncestor walks getParent, so an instance of this class alone never has an ancestor.
std::string ObjectType::getParentName() const { return std::string(); }

std::shared_ptr<ObjectType> ObjectType::getParent() const { return std::shared_ptr<ObjectType>(); }

std::uint32_t ObjectType::getChildCount() const { return children.size(); }

std::shared_ptr<ObjectType> ObjectType::getChild(std::uint32_t index) const {
    // An index past the end yields empty, as does a child that has expired.
    if (index >= children.size()) return std::shared_ptr<ObjectType>();
    return children.get(index).lock();
}

void ObjectType::addChild(const std::shared_ptr<ObjectType>& child) { children.add(child); }

bool ObjectType::isKindOf(const std::string& typeName) const {
    return name == typeName || hasAncestor(typeName);
}

bool ObjectType::hasAncestor(const std::string& typeName) const {
    // The chain ends: a parent is always a type that was complete before its
    // child was, so no type can be its own ancestor.
    for (std::shared_ptr<ObjectType> type = getParent(); type; type = type->getParent()) {
        if (type->getName() == typeName) return true;
    }
    return false;
}

int ObjectType::getClass() const { return typeClass; }

// A tileset-class type reports no preset shape even when one is stored: after
// setClass(tilesetClass), hasPresetShape is false while getPresetShape still returns the shape.
bool ObjectType::hasPresetShape() const { return typeClass == normalClass && presetShape != nullptr; }

std::shared_ptr<Spatial::SpatialObject2D> ObjectType::getPresetShape() const { return presetShape; }

bool ObjectType::isShapeAllowed(int code) const {
    // The range check comes first because std::bitset::test throws std::out_of_range for a
    // position beyond the set; a negative code cast to size_t would be such a position.
    return code >= 0 && code < Spatial::TypeCount && allowedShapes.test(static_cast<std::size_t>(code));
}

double ObjectType::getDepth() const { return depth; }

const OpenGL::ColorPack& ObjectType::getColorPack() const { return colorPack; }

std::string ObjectType::getSpriteName() const { return spriteName; }

std::string ObjectType::getIconFilename() const { return iconFilename; }

std::string ObjectType::getDescription() const { return description; }

std::string ObjectType::getMeta() const { return meta; }

bool ObjectType::isPlaceable() const { return placeable; }

bool ObjectType::isTransformable() const { return transformable; }

bool ObjectType::isRotatable() const { return rotatable; }

bool ObjectType::isColorable() const { return colorable; }

bool ObjectType::hasCustomSprite() const { return customSprite; }

bool ObjectType::isInitiallyHidden() const { return initiallyHidden; }

bool ObjectType::isInitiallyExpanded() const { return initiallyExpanded; }

bool ObjectType::showsDirectionality() const { return directionality; }

void ObjectType::setClass(int value) { typeClass = value; }

void ObjectType::setPresetShape(const Spatial::SpatialObject2D* shape) {
    // The clone means later changes to the caller's shape do not reach this type, unlike
    // sharePresetShape.
    presetShape = shape ? std::shared_ptr<Spatial::SpatialObject2D>(shape->clone()) : nullptr;
}

void ObjectType::sharePresetShape(const std::shared_ptr<Spatial::SpatialObject2D>& shape) { presetShape = shape; }

void ObjectType::setShapeAllowed(int code, bool allowed) {
    if (code < 0 || code >= Spatial::TypeCount) return;
    allowedShapes.set(static_cast<std::size_t>(code), allowed);
}

void ObjectType::setAllShapesAllowed(bool allowed) {
    // Each code goes through the virtual setShapeAllowed, so an override applies to every code.
    for (int code = 0; code < Spatial::TypeCount; ++code) setShapeAllowed(code, allowed);
}

void ObjectType::setSpriteName(const std::string& text) { spriteName = text; }

void ObjectType::setIconFilename(const std::string& text) { iconFilename = text; }

void ObjectType::setDescription(const std::string& text) { description = text; }

void ObjectType::setMeta(const std::string& text) { meta = text; }

void ObjectType::setDepth(double value) { depth = value; }

void ObjectType::setColor(int index, const OpenGL::Color& color) { colorPack.setColor(index, color); }

void ObjectType::setColorPack(const OpenGL::ColorPack& pack) { colorPack = pack; }

void ObjectType::setPlaceable(bool value) { placeable = value; }

void ObjectType::setTransformable(bool value) { transformable = value; }

void ObjectType::setRotatable(bool value) { rotatable = value; }

void ObjectType::setColorable(bool value) { colorable = value; }

void ObjectType::setCustomSprite(bool value) { customSprite = value; }

void ObjectType::setInitiallyHidden(bool value) { initiallyHidden = value; }

void ObjectType::setInitiallyExpanded(bool value) { initiallyExpanded = value; }

void ObjectType::setShowDirectionality(bool value) { directionality = value; }

bool ObjectType::addProperty(const Property::Property& property) {
    // The clone becomes this type's own copy, shared from here on through the shared pointer.
    return addPropertyWithDescription(std::shared_ptr<Property::Property>(property.clone()), std::string());
}

bool ObjectType::addPropertyWithDescription(const std::shared_ptr<Property::Property>& property,
                                            const std::string& text) {
    if (!property) return false;
    // The name is entered in the index first, with the current size as its value; only on success
    // are the property and description appended. With two properties present, the new one gets
    // index 2, matching its position in both vectors.
    if (!propertyIndex.add(property->getName(), static_cast<int>(properties.size()))) return false;
    properties.add(property);
    propertyDescriptions.add(text);
    return true;
}

int ObjectType::setPropertyDescription(const std::string& propertyName, const std::string& text) {
    // An unknown name returns -1 and changes no description.
    const int index = getPropertyIndex(propertyName);
    if (index >= 0) propertyDescriptions.set(static_cast<std::uint32_t>(index), text);
    return index;
}

std::uint32_t ObjectType::getPropertyCount() const { return properties.size(); }

std::shared_ptr<Property::Property> ObjectType::getProperty(std::uint32_t index) const {
    return properties.at(index);
}

const std::string& ObjectType::getPropertyDescription(std::uint32_t index) const {
    return propertyDescriptions.at(index);
}

int ObjectType::getPropertyIndex(const std::string& propertyName) const {
    // A null pointer means the name was never added.
    const int* index = propertyIndex.getPointer(propertyName);
    return index ? *index : -1;
}

}  // namespace Map
}  // namespace Project
