#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/container/Set.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/collision/CollisionQuery.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/SpatialContainer2D.h"

namespace Project {
namespace Collision {

class CollisionObject;

// A spatial index of collision objects split into numbered layers, each an
// independent spatial container of the shapes filed on it. The game world
// has one with four layers; a level's map data has its own.
//
// Layers are numbered 0 to 63 (the width of a layer set); a layer is made by
// addLayer with a container type:
//   0 a flat SpatialSet;
//   1 (and any code but 0, 2, 3) a BSPTree2D over the bounds;
//   2 a BSPTree1D over the bounds' x range;
//   3 a BSPTree1D over the bounds' y range;
// each tree with at most 8 shapes per node, minimum extent 0.01 and, for the
// 2-D tree, straddle limit 8.
//
// The space keeps plain pointers to its objects and weak references to their
// shapes; an object leaves the space when it dies, and a space that dies or
// is cleared tells its objects.
//
// A shape filed on several layers is met once per layer by a query over them,
// and an object with several shapes found is met once per shape.
class CollisionManager {
public:
    enum ContainerType : int { FlatSet = 0, Tree2D = 1, TreeX = 2, TreeY = 3 };

    explicit CollisionManager(const Spatial::AlignedBox2D& bounds);
    CollisionManager(const CollisionManager&) = delete;
    CollisionManager& operator=(const CollisionManager&) = delete;
    ~CollisionManager();

    // Gives the layer a new container of the type; nothing when it has one
    // already or the number is 64 or more. A layer made after objects were
    // added holds only the shapes filed after it was made.
    void addLayer(CollisionLayer layer, ContainerType containerType);
    bool hasLayer(CollisionLayer layer) const;
    // Re-bounds every tree layer (a flat layer has no bounds); layers made
    // later are built over these bounds too.
    void setBounds(const Spatial::AlignedBox2D& bounds);
    const Spatial::AlignedBox2D& getBounds() const;

    // Registers the object, which then files its shapes here. The object's
    // self reference becomes this pointer. False for an empty pointer and for
    // an object registered already.
    bool addObject(const std::shared_ptr<CollisionObject>& object);
    // Forgets the object; with unfile, the object also takes its shapes out
    // of this space and forgets it. Nothing for null, for an object not
    // registered, or while the space is being cleared.
    void removeObject(CollisionObject* object, bool unfile);
    bool containsObject(const CollisionObject* object) const;
    std::uint32_t getObjectCount() const;
    // Forgets every object (they survive and may be added again) and empties
    // every layer.
    void clear();

    // Filing, used by collision objects: the shape goes in, or out of, every
    // existing layer of the set.
    void addShape(LayerSet layers, const std::shared_ptr<Spatial::SpatialObject2D>& shape);
    void removeShape(LayerSet layers, Spatial::SpatialObject2D* shape);

    // Queries walk the existing layers of the query's layer set in
    // increasing number, each with the query's filter for that layer. A query
    // without layers does nothing.
    // Whether some shape stands in the query's relation to queryShape.
    bool intersectsAny(const CollisionQuery& query, const Spatial::SpatialObject2D& queryShape) const;
    // Hands every shape in the query's relation to queryShape to op (usually
    // a CollisionObjectOperator, which turns it into its object).
    void query(const Spatial::SpatialObject2D& queryShape, const CollisionQuery& query,
               Spatial::SpatialOperator& op) const;
    // Hands every shape of the query's layers to op, whatever the relation.
    void forEach(const CollisionQuery& query, Spatial::SpatialOperator& op) const;

    // The container of a layer; null for a layer without one.
    const Spatial::SpatialContainer2D* getLayerContainer(CollisionLayer layer) const;

private:
    struct Layer {
        std::shared_ptr<Spatial::SpatialContainer2D> container;
        ContainerType type = FlatSet;
    };

    std::shared_ptr<Spatial::SpatialContainer2D> createLayerContainer(ContainerType type) const;
    // Calls visit(layer number, container, filter) for every existing layer
    // of the set, in increasing number.
    template <typename Visit>
    void forQueryLayers(const CollisionQuery& query, Visit visit) const;

    Container::Set<CollisionObject*> objects;  // not owned
    bool clearing;
    Spatial::AlignedBox2D bounds;
    std::vector<Layer> layers;
};

}  // namespace Collision
}  // namespace Project
