#pragma once

#include <memory>

#include "foundation/container/Map.h"
#include "foundation/container/Set.h"
#include "foundation/iterator/Iterator.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Collision {

class CollisionManager;

// A set of the game's own shapes filed, on chosen layers, in one or more
// collision spaces: activation areas, flames and what they ignite,
// platform-denial zones, the bounding shapes of renderables, map objects.
//
// The object owns its shapes and makes itself their owner pointer, so a shape
// found in a collision space leads back to the object (CollisionObjectFilter,
// CollisionObjectOperator).
//
// Invariant: while enabled, every shape is filed in every manager of the
// object on every layer of its layer set; while disabled, in none.
//
// The spaces keep only plain pointers and weak references: an object must be
// held by a shared pointer for as long as it is registered. A space and an
// object may die in either order; each tells the other.
class CollisionObject {
public:
    explicit CollisionObject(LayerSet layers);
    CollisionObject(const CollisionObject&) = delete;
    CollisionObject& operator=(const CollisionObject&) = delete;
    // Unfiles every shape and leaves every space.
    virtual ~CollisionObject();

    bool isEnabled() const;
    // Enabling files every shape everywhere, disabling unfiles them; nothing
    // when the state does not change.
    void setEnabled(bool enabled);
    LayerSet getLayers() const;
    // Moves every shape to the new layers; nothing when they are the same.
    void setLayers(LayerSet layers);

    // Takes the shape (nothing when it is held already), becomes its owner
    // and files it.
    void addShape(const std::shared_ptr<Spatial::SpatialObject2D>& shape);
    // Unfiles the shape, clears its owner and lets it go; false when it is
    // not held.
    bool removeShape(Spatial::SpatialObject2D* shape);
    // Unfiles and lets go every shape.
    void clearShapes();
    // The shapes in ascending address order.
    Iterator::Iterator<std::shared_ptr<const Spatial::SpatialObject2D>> getShapes() const;
    std::uint32_t getShapeCount() const;

    // The game object that carries this one (only stored; none by default).
    void setOwner(void* owner);
    void* getOwner() const;
    // Set when the object is added to a collision space.
    std::weak_ptr<CollisionObject> getSelf() const;
    void setSelf(const std::weak_ptr<CollisionObject>& self);

    // For CollisionManager only: joining a space files every shape there;
    // leaving it unfiles them when unfile is set (a space being cleared
    // empties itself and does not need it).
    void addManager(CollisionManager* manager);
    void removeManager(CollisionManager* manager, bool unfile);

protected:
    // Filing and unfiling; all do nothing while the object is disabled.
    void registerShapeWith(CollisionManager* manager, const std::shared_ptr<Spatial::SpatialObject2D>& shape);
    void unregisterShapeFrom(Spatial::SpatialObject2D* shape, CollisionManager* manager);
    void registerShape(const std::shared_ptr<Spatial::SpatialObject2D>& shape);
    void unregisterShape(Spatial::SpatialObject2D* shape);
    void registerAllShapes();
    void unregisterAllShapes();
    void registerAllShapesWith(CollisionManager* manager);
    void unregisterAllShapesFrom(CollisionManager* manager);

    typedef Container::Map<const Spatial::SpatialObject2D*, std::shared_ptr<Spatial::SpatialObject2D>> ShapeMap;
    const ShapeMap& getShapeMap() const { return shapes; }

private:
    LayerSet layers;
    std::weak_ptr<CollisionObject> self;
    ShapeMap shapes;
    Container::Set<CollisionManager*> managers;  // not owned
    bool enabled;
    void* owner;  // not owned
};

// The collision object a shape was filed by; null for a shape that no
// collision object holds.
CollisionObject* collisionObjectOf(const Spatial::SpatialObject2D& shape);

}  // namespace Collision
}  // namespace Project
