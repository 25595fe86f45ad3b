#pragma once

#include <bitset>
#include <memory>
#include <string>

#include "foundation/property/Property.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Property {

class PropertyTable;

// One 2-D shape (spatialObjectType), restricted to a set of shape types. Its
// text form is the one text form of a single shape in the game: map objects,
// shape lists and fixture definitions all write and read shapes through it.
//
// The text form is a property table: "shape:" the type key, "point:" once per
// point, and by type "radius:", "rightdir:", "width:", "height:", "loop:",
// "subdivLevel:", "subdivType:". A box from (0, 0) to (10, 5) is written
//     < point: (0,0) point: (10,5) shape: {abox} >
// Composites and inheritors are written as their key alone and read back as
// nothing.
//
// The property keeps its own copy of the shape; callers never share the
// shape they hand in. The held shape may be shared out read-only (shape
// lists do), and a new shape replaces it rather than changing it, so a
// shape handed out never changes under its holder.
//
// The typedata is the list of allowed type keys ("circle abox"); empty when
// every type is allowed.
class SpatialObjectProperty : public Property {
public:
    // The most subdivision steps a curve read from text gets: each step
    // doubles the curve's points, and the level comes from files.
    static constexpr int maxReadSubdivisionLevel = 8;

    // Allows every type but composite and inheritor, then setShape(shape):
    // a composite or inheritor leaves the property without a shape.
    SpatialObjectProperty(const std::string& name, const Spatial::SpatialObject2D& shape);
    // Allows every type, takes a copy of shape, then restricts the types to
    // the keys in typeData (words that are no key are skipped; an empty text
    // keeps every type). The shape is kept even when the restriction
    // excludes it.
    SpatialObjectProperty(const std::string& name, const std::string& typeData,
                          const Spatial::SpatialObject2D& shape);

    // Replaces the shape by a copy of shape when its type is allowed;
    // nothing changes otherwise.
    void setShape(const Spatial::SpatialObject2D& shape);
    // Null when the property holds no shape.
    const Spatial::SpatialObject2D* getShape() const;
    // The held shape itself, not a copy; empty when there is none.
    std::shared_ptr<const Spatial::SpatialObject2D> getSharedShape() const;
    // The held shape's type code; Spatial::TypeCount without a shape.
    Spatial::SpatialType getShapeType() const;
    bool isTypeAllowed(int typeCode) const;

    // The base directory is not used.
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // Builds a new shape from the text and offers it to setShape: an unknown
    // or missing key, a composite, an inheritor or a type not allowed keeps
    // the held shape. Points the text does not give are (0, 0).
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;
    // The key of the held shape's type.
    std::string getValueText() const override;
    PropertyTypeId getTypeId() const override;
    std::string getTypeData() const override;
    // A property of the same name and shape made with the (name, shape)
    // constructor: the copy allows every type but composite and inheritor.
    Property* clone() const override;
    // Shapes are not compared: always false.
    bool equals(const Property& other) const override;
    // Always false.
    bool assign(const Property& other) override;

private:
    std::shared_ptr<Spatial::SpatialObject2D> shape;
    std::bitset<Spatial::TypeCount> allowedTypes;
};

// Reads one shape in the text form above, as read does: a new shape, or
// null for an unknown or missing key, a composite or an inheritor.
std::unique_ptr<Spatial::SpatialObject2D> readShapeText(std::istream& in);

// Adds the shape kind to the property factory, so that descriptors naming
// "spatial_obj" make shape properties (a vertex at the origin, restricted by
// the typedata). The property code sits below this layer and cannot make
// shapes itself; whatever reads such descriptors calls this first. Calling
// it again changes nothing.
void registerShapePropertyKind();

// Stores a new shape property holding a copy of shape under name in the
// table, replacing an entry of that name. Composites and inheritors are not
// taken (the property then holds no shape).
void addShape(PropertyTable& table, const std::string& name, const Spatial::SpatialObject2D& shape);

}  // namespace Property
}  // namespace Project
