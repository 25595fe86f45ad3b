#pragma once

// The shape list resource, and the two free functions that bound a whole
// list (they travel with it).

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "foundation/container/Vector.h"
#include "foundation/math/Vector2.h"
#include "foundation/resource/SerializableResource.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Property {
class SpatialObjectProperty;
}  // namespace Property

namespace Spatial {

// A named, ordered list of shapes, each with a name, a free text and a solid
// flag: the outlines of level objects, props and the player. The physics
// layer makes one fixture per solid entry (reading the fixture definition
// from the entry's text), collision objects copy the solid entries, and
// renderables draw them. Shape lists are resources of the type "shapeList",
// kept in ".shd" list files.
//
// Each entry's shape lives in a shape property (its own copy, written and
// read in the shape text form); users that need to move a shape take a copy.
//
// Text form, every item on a line of its own: the number of entries, then per
// entry its name as a braced string, the shape, the text as a braced string
// and the solid flag as 1 or 0.
class ShapeList : public Resource::SerializableResource {
public:
    struct ShapeListShape {
        // Named as the entry; holds no shape when the entry's shape was a
        // composite or inheritor, which a shape property does not take.
        std::shared_ptr<Property::SpatialObjectProperty> shape;
        // Free text for the list's users (a fixture definition, say).
        std::string text;
        // Entries that are not solid get no fixture, no collision shape and
        // are not drawn; they stay for users that read the entries directly.
        bool solid = true;
    };

    // Makes the shape list type known to the resource lists: ".shd" lists
    // then read into shape lists. Done once at start-up, before any list of
    // the type is loaded.
    static void registerResourceType();

    explicit ShapeList(const std::string& name);
    // One solid entry holding the box, named after its kind ("Aligned Box").
    ShapeList(const AlignedBox2D& box, const std::string& name);
    ~ShapeList() override;

    // Appends a solid entry with an empty text holding a copy of shape (none
    // for a composite or inheritor).
    void addShape(const SpatialObject2D& shape, const std::string& entryName);
    // i must be below getEntryCount() for these and the getters below.
    void setEntryText(std::uint32_t i, const std::string& text);
    void setEntrySolid(std::uint32_t i, bool solid);

    std::uint32_t getEntryCount() const;
    bool isEmpty() const;
    const ShapeListShape& getEntry(std::uint32_t i) const;
    // Read access to the entry's shape; null when it holds none.
    const SpatialObject2D* getShape(std::uint32_t i) const;
    // The entry's shape itself, shared with its property; not a copy.
    std::shared_ptr<const SpatialObject2D> getSharedShape(std::uint32_t i) const;
    std::shared_ptr<const Property::SpatialObjectProperty> getShapeProperty(std::uint32_t i) const;

    // A new shape standing for the whole list: empty for an empty list, a
    // copy of the only shape for a list of one, else a composite of copies of
    // every shape in entry order.
    std::shared_ptr<SpatialObject2D> makeShape() const;

    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // Replaces every entry. Reading stops at the first entry that cannot be
    // read, leaving the stream failed, so a count larger than the text holds
    // costs nothing; an entry whose shape text builds no shape holds a vertex
    // at (0, 0).
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;

private:
    Container::Vector<ShapeListShape> entries;
};

// The box around every entry's shape; the zero box at (0, 0) for a list
// without shapes.
AlignedBox2D shapeListBounds(const ShapeList& list);
// The smallest circle about centre that holds the bounds of every shape.
Circle shapeListBoundingCircle(const ShapeList& list, const Math::Vector2& centre);
// The shape of the first entry of that name, solid or not; null for none.
const SpatialObject2D* findNamedShape(const ShapeList& list, const std::string& name);

}  // namespace Spatial
}  // namespace Project
