/*
 * Records, for each inheritable field, whether this type set the field itself. Every overriding
 * setter calls the base setter and then raises that field's flag. inherit later fills the
 * unflagged fields from the parent through the base setters directly, so the values it copies stay
 * unflagged. The parent is held weakly, so getParent and getParentName give empty results once the
 * parent is gone.
 */
#include "level/map/ChildObjectType.h"

#include "foundation/property/Property.h"

namespace Project {
namespace Map {

ChildObjectType::ChildObjectType(const std::string& name)
    : ObjectType(name),
      parent(),
      classSet(false),
      presetShapeSet(false),
      spriteNameSet(false),
      iconFilenameSet(false),
      depthSet(false),
      colorPackSet(false),
      transformableSet(false),
      rotatableSet(false),
      colorableSet(false),
      customSpriteSet(false),
      directionalitySet(false),
      shapeSet(),
      inherited(false) {}

ChildObjectType::~ChildObjectType() {}

void ChildObjectType::inherit(const std::shared_ptr<ObjectType>& parentType) {
    // A null parent leaves inherited false, so a later call with a real parent still runs.
    if (inherited || !parentType) return;
    inherited = true;
    parent = parentType;
    // The base setters store without marking anything as set here.
    if (!classSet) ObjectType::setClass(parentType->getClass());
    // The parent's preset is skipped both when setPresetShape ran and when setShapeAllowed allowed
    // any shape.
    if (!presetShapeSet) sharePresetShape(parentType->getPresetShape());
    // Each shape code is decided on its own. If the child set only code 2, every other code takes
    // the parent's answer, and code 2 keeps the child's, whether allowed or not.
    for (int code = 0; code < Spatial::TypeCount; ++code) {
        if (!shapeSet.test(static_cast<std::size_t>(code))) {
            ObjectType::setShapeAllowed(code, parentType->isShapeAllowed(code));
        }
    }
    if (!spriteNameSet) ObjectType::setSpriteName(parentType->getSpriteName());
    if (!iconFilenameSet) ObjectType::setIconFilename(parentType->getIconFilename());
    if (!depthSet) ObjectType::setDepth(parentType->getDepth());
    if (!colorPackSet) ObjectType::setColorPack(parentType->getColorPack());
    if (!transformableSet) ObjectType::setTransformable(parentType->isTransformable());
    if (!rotatableSet) ObjectType::setRotatable(parentType->isRotatable());
    if (!colorableSet) ObjectType::setColorable(parentType->isColorable());
    if (!customSpriteSet) ObjectType::setCustomSprite(parentType->hasCustomSprite());
    if (!directionalitySet) ObjectType::setShowDirectionality(parentType->showsDirectionality());
    // The parent's properties come after any the type already holds, each with its description, in
    // the parent's order.
    for (std::uint32_t i = 0; i < parentType->getPropertyCount(); ++i) {
        ObjectType::addPropertyWithDescription(parentType->getProperty(i), parentType->getPropertyDescription(i));
    }
}

std::string ChildObjectType::getParentName() const {
    std::shared_ptr<ObjectType> type = parent.lock();
    // The result is empty both before inherit has run and after the parent has been destroyed.
    return type ? type->getName() : std::string();
}

std::shared_ptr<ObjectType> ChildObjectType::getParent() const { return parent.lock(); }

void ChildObjectType::setClass(int typeClass) {
    ObjectType::setClass(typeClass);
    classSet = true;
}

void ChildObjectType::setPresetShape(const Spatial::SpatialObject2D* shape) {
    ObjectType::setPresetShape(shape);
    presetShapeSet = true;
}

void ChildObjectType::setShapeAllowed(int code, bool allowed) {
    // An out-of-range code is ignored entirely. This keeps every index into shapeSet within its
    // size.
    if (code < 0 || code >= Spatial::TypeCount) return;
    ObjectType::setShapeAllowed(code, allowed);
    shapeSet.set(static_cast<std::size_t>(code));
    // Disallowing a shape flags only that code and leaves presetShapeSet as it was.
    if (allowed) presetShapeSet = true;
}

void ChildObjectType::setSpriteName(const std::string& text) {
    ObjectType::setSpriteName(text);
    spriteNameSet = true;
}

void ChildObjectType::setIconFilename(const std::string& text) {
    ObjectType::setIconFilename(text);
    iconFilenameSet = true;
}

void ChildObjectType::setDepth(double value) {
    ObjectType::setDepth(value);
    depthSet = true;
}

// Setting a single colour flags the whole pack, so inherit takes none of the parent's colours.
void ChildObjectType::setColor(int index, const OpenGL::Color& color) {
    ObjectType::setColor(index, color);
    colorPackSet = true;
}

void ChildObjectType::setColorPack(const OpenGL::ColorPack& pack) {
    ObjectType::setColorPack(pack);
    colorPackSet = true;
}

void ChildObjectType::setTransformable(bool value) {
    ObjectType::setTransformable(value);
    transformableSet = true;
}

void ChildObjectType::setRotatable(bool value) {
    ObjectType::setRotatable(value);
    rotatableSet = true;
}

void ChildObjectType::setColorable(bool value) {
    ObjectType::setColorable(value);
    colorableSet = true;
}

void ChildObjectType::setCustomSprite(bool value) {
    ObjectType::setCustomSprite(value);
    customSpriteSet = true;
}

void ChildObjectType::setShowDirectionality(bool value) {
    ObjectType::setShowDirectionality(value);
    directionalitySet = true;
}

}  // namespace Map
}  // namespace Project
