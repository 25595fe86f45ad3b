#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/container/Vector.h"
#include "foundation/math/ColorPack.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Property {
class Property;
}  // namespace Property

namespace Map {

// What a placed map object is: its name (which the level loader and the
// object factories dispatch on), its place in the type tree, the shapes an
// object of it may or must have, its drawing defaults and editor flags, and
// the typed properties every object of the type carries with their defaults.
//
// The map profile declares and owns every type (through shared pointers);
// parents know their children only by weak pointers. ChildObjectType is a
// type declared with a parent.
class ObjectType {
public:
    // Values of getClass.
    enum TypeClass { normalClass = 0, tilesetClass = 1 };
    typedef std::bitset<Spatial::TypeCount> ShapeBits;

    explicit ObjectType(const std::string& name);
    ObjectType(const ObjectType&) = delete;
    ObjectType& operator=(const ObjectType&) = delete;
    virtual ~ObjectType();

    const std::string& getName() const { return name; }

    // --- Tree ---
    // Empty for a type without parent.
    virtual std::string getParentName() const;
    virtual std::shared_ptr<ObjectType> getParent() const;
    std::uint32_t getChildCount() const;
    // In the order the children were added; empty when the child is gone.
    std::shared_ptr<ObjectType> getChild(std::uint32_t index) const;
    void addChild(const std::shared_ptr<ObjectType>& child);
    // The type's own name or an ancestor's equals name (exactly).
    bool isKindOf(const std::string& name) const;
    // Some ancestor (not the type itself) is named name.
    bool hasAncestor(const std::string& name) const;

    // --- Shapes and drawing ---
    virtual int getClass() const;
    // Only normal types have a preset shape: objects of such a type all have
    // that shape, placed and turned.
    virtual bool hasPresetShape() const;
    // May be empty.
    virtual std::shared_ptr<Spatial::SpatialObject2D> getPresetShape() const;
    // Whether objects may be given a shape of that type code; false for
    // codes outside 0 to 10.
    virtual bool isShapeAllowed(int code) const;
    virtual double getDepth() const;
    virtual const OpenGL::ColorPack& getColorPack() const;
    virtual std::string getSpriteName() const;
    virtual std::string getIconFilename() const;
    virtual std::string getDescription() const;
    virtual std::string getMeta() const;

    // --- Flags ---
    virtual bool isPlaceable() const;
    virtual bool isTransformable() const;
    virtual bool isRotatable() const;
    virtual bool isColorable() const;
    virtual bool hasCustomSprite() const;
    virtual bool isInitiallyHidden() const;
    virtual bool isInitiallyExpanded() const;
    virtual bool showsDirectionality() const;

    // --- Setters (a child type also marks the field as its own) ---
    virtual void setClass(int typeClass);
    // Stores a clone of the shape; a null shape clears it.
    virtual void setPresetShape(const Spatial::SpatialObject2D* shape);
    // Codes outside 0 to 10 change nothing.
    virtual void setShapeAllowed(int code, bool allowed);
    void setAllShapesAllowed(bool allowed);
    virtual void setSpriteName(const std::string& text);
    virtual void setIconFilename(const std::string& text);
    virtual void setDescription(const std::string& text);
    virtual void setMeta(const std::string& text);
    virtual void setDepth(double value);
    // Index 0 the main colour, 1 the glow factor; others change nothing.
    virtual void setColor(int index, const OpenGL::Color& color);
    virtual void setColorPack(const OpenGL::ColorPack& pack);
    virtual void setPlaceable(bool value);
    virtual void setTransformable(bool value);
    virtual void setRotatable(bool value);
    virtual void setColorable(bool value);
    virtual void setCustomSprite(bool value);
    virtual void setInitiallyHidden(bool value);
    virtual void setInitiallyExpanded(bool value);
    virtual void setShowDirectionality(bool value);

    // --- Properties ---
    // Adds a clone of the property with an empty description; false when the
    // type already has a property of that name.
    virtual bool addProperty(const Property::Property& property);
    // Adds the property itself (shared, not copied); false, and nothing is
    // added, for an empty pointer or a name the type already has.
    virtual bool addPropertyWithDescription(const std::shared_ptr<Property::Property>& property,
                                            const std::string& description);
    // The position of the named property, or -1 when the type has none.
    virtual int setPropertyDescription(const std::string& propertyName, const std::string& description);
    std::uint32_t getPropertyCount() const;
    // In declaration order (a child's own first, then its parent's); index
    // must be below getPropertyCount.
    std::shared_ptr<Property::Property> getProperty(std::uint32_t index) const;
    const std::string& getPropertyDescription(std::uint32_t index) const;
    // -1 when the type has no property of that name.
    int getPropertyIndex(const std::string& propertyName) const;

protected:
    // Takes the shape itself, shared with whoever else holds it: a child
    // type shares its parent's preset shape.
    void sharePresetShape(const std::shared_ptr<Spatial::SpatialObject2D>& shape);

private:
    std::string name;
    int typeClass;
    std::shared_ptr<Spatial::SpatialObject2D> presetShape;
    ShapeBits allowedShapes;
    Container::Vector<std::weak_ptr<ObjectType>> children;
    Container::Vector<std::shared_ptr<Property::Property>> properties;
    Container::Vector<std::string> propertyDescriptions;
    Container::Map<std::string, int> propertyIndex;
    std::string spriteName;
    std::string iconFilename;
    std::string description;
    std::string meta;
    double depth;
    OpenGL::ColorPack colorPack;
    bool placeable;
    bool transformable;
    bool rotatable;
    bool colorable;
    bool customSprite;
    bool initiallyHidden;
    bool initiallyExpanded;
    bool directionality;
};

}  // namespace Map
}  // namespace Project
