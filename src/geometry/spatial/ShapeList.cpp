/*
 * Keeps each entry's shape in a shape property named after the entry, with the entry's text and
 * solid flag beside it. The accessors index the entries vector directly, and the free functions
 * reach the shapes only through getEntryCount, getShape and getEntry. Reading clears the list and
 * rebuilds it through addShape, in the same order that write lays the entries out.
 */
#include "geometry/spatial/ShapeList.h"

#include "foundation/misc/TextHelpers.h"
#include "foundation/resource/ResourceTypeRegistry.h"
#include "foundation/resource/ResourceTypes.h"
#include "geometry/spatial/CompositeObject2D.h"
#include "geometry/spatial/SpatialObjectProperty.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/Vertex2D.h"

namespace Project {
namespace Spatial {

using Property::SpatialObjectProperty;

namespace {

// Factory for the resource registry: each list of the shapeList type starts as an empty ShapeList
// that read then fills.
std::shared_ptr<Resource::SerializableResource> makeShapeListForResourceList(const std::string& name) {
    return std::make_shared<ShapeList>(name);
}

}  // namespace

void ShapeList::registerResourceType() {
    Resource::registerResourceParser(Resource::shapeListType, &makeShapeListForResourceList);
}

ShapeList::ShapeList(const std::string& name) : Resource::SerializableResource(name) {}

ShapeList::ShapeList(const AlignedBox2D& box, const std::string& name) : Resource::SerializableResource(name) {
    addShape(box, spatialTypeDisplayName(box.getType()));
}

ShapeList::~ShapeList() {}

void ShapeList::addShape(const SpatialObject2D& shape, const std::string& entryName) {
    ShapeListShape entry;
    entry.shape = std::make_shared<SpatialObjectProperty>(entryName, shape);
    entries.add(entry);
}

void ShapeList::setEntryText(std::uint32_t i, const std::string& text) { entries.at(i).text = text; }

void ShapeList::setEntrySolid(std::uint32_t i, bool solid) { entries.at(i).solid = solid; }

std::uint32_t ShapeList::getEntryCount() const { return entries.size(); }

bool ShapeList::isEmpty() const { return entries.isEmpty(); }

const ShapeList::ShapeListShape& ShapeList::getEntry(std::uint32_t i) const { return entries.at(i); }

const SpatialObject2D* ShapeList::getShape(std::uint32_t i) const { return entries.at(i).shape->getShape(); }

std::shared_ptr<const SpatialObject2D> ShapeList::getSharedShape(std::uint32_t i) const {
    return entries.at(i).shape->getSharedShape();
}

std::shared_ptr<const SpatialObjectProperty> ShapeList::getShapeProperty(std::uint32_t i) const {
    return entries.at(i).shape;
}

// The solid flag plays no part here, so entries that are not solid are copied too.
std::shared_ptr<SpatialObject2D> ShapeList::makeShape() const {
    if (entries.isEmpty()) return std::shared_ptr<SpatialObject2D>();
    if (entries.size() == 1) {
        const SpatialObject2D* only = getShape(0);
        // An entry whose property holds no shape yields an empty pointer, just as an empty list
        // does.
        return only ? std::shared_ptr<SpatialObject2D>(only->clone()) : std::shared_ptr<SpatialObject2D>();
    }
    std::shared_ptr<CompositeObject2D> composite = std::make_shared<CompositeObject2D>();
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const SpatialObject2D* shape = getShape(i);
        // Entries without a shape are skipped, so a list of two or more entries that holds no
        // shapes still gives an empty composite, not null.
        if (shape) composite->addMember(*shape);
    }
    return composite;
}

std::ostream& ShapeList::write(std::ostream& out, const std::string& baseDirectory) const {
    out << entries.size() << '\n';
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const ShapeListShape& entry = entries.get(i);
        Misc::writeBracedString(out, entry.shape->getName()) << '\n';
        entry.shape->write(out, baseDirectory) << '\n';
        Misc::writeBracedString(out, entry.text) << '\n';
        out << (entry.solid ? 1 : 0) << '\n';
    }
    return out;
}

std::istream& ShapeList::read(std::istream& in, const std::string& baseDirectory) {
    // The list is cleared before the count is read, so a stream that fails at once leaves an empty
    // list.
    entries.clear();
    long long count = 0;
    if (!(in >> count)) return in;
    // Every entry read consumes text, and the first that cannot be read ends
    // the list: the text, not the count, bounds the work.
    for (long long i = 0; i < count; ++i) {
        // Each entry gets a fresh property seeded with a vertex at the origin, which stays when
        // the shape text builds nothing.
        const Vertex2D origin{Math::Vector2()};
        SpatialObjectProperty shape(std::string(), origin);
        std::string name;
        std::string text;
        bool solid = true;
        if (!Misc::readBracedString(in, name)) break;
        shape.read(in, baseDirectory);
        if (!Misc::readBracedString(in, text) || !(in >> solid)) break;
        // addShape copies the read shape into a new last entry, and that entry's text and solid
        // flag are then set.
        addShape(*shape.getShape(), name);
        entries.last().text = text;
        entries.last().solid = solid;
    }
    return in;
}

AlignedBox2D shapeListBounds(const ShapeList& list) {
    AlignedBox2D bounds{Math::Vector2(), Math::Vector2()};
    bool first = true;
    for (std::uint32_t i = 0; i < list.getEntryCount(); ++i) {
        const SpatialObject2D* shape = list.getShape(i);
        if (!shape) continue;
        // The first shape sets the box, so the origin is not pulled in: one shape from (2, 2) to
        // (3, 3) gives that box alone.
        if (first) {
            bounds.setToBoundsOf(*shape);
            first = false;
        } else {
            bounds.includeBounds(*shape);
        }
    }
    return bounds;
}

Circle shapeListBoundingCircle(const ShapeList& list, const Math::Vector2& centre) {
    // With no shapes the radius stays zero.
    Circle circle(centre, 0.0);
    for (std::uint32_t i = 0; i < list.getEntryCount(); ++i) {
        const SpatialObject2D* shape = list.getShape(i);
        if (shape) circle.includeBounds(*shape);
    }
    return circle;
}

const SpatialObject2D* findNamedShape(const ShapeList& list, const std::string& name) {
    for (std::uint32_t i = 0; i < list.getEntryCount(); ++i) {
        const ShapeList::ShapeListShape& entry = list.getEntry(i);
        // Only the first entry with the name counts: if it holds no shape the result is null, even
        // when a later entry shares the name.
        if (entry.shape && entry.shape->getName() == name) return list.getShape(i);
    }
    return nullptr;
}

}  // namespace Spatial
}  // namespace Project
