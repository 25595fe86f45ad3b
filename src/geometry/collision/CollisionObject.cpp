/*
 * Keeps a collision object's shapes filed, while it is enabled, in each manager it has joined on
 * each layer of its layer set. Every change to shapes, layers, enabled state or managers goes
 * through the register and unregister helpers. These loop over managers and shapes and do nothing
 * while the object is disabled. So each change unfiles under the old state, makes the change, then
 * refiles. Managers call addManager and removeManager, and the object calls removeObject on its
 * managers when it dies.
 */
#include "geometry/collision/CollisionObject.h"

#include "foundation/iterator/CastIterator.h"
#include "geometry/collision/CollisionManager.h"

namespace Project {
namespace Collision {

using Spatial::SpatialObject2D;

CollisionObject::CollisionObject(LayerSet layers)
    : layers(layers), enabled(true), owner(nullptr) {}

CollisionObject::~CollisionObject() {
    // Shapes are unfiled while the managers are still known; each manager is then told with unfile
    // false, so it does not call removeManager back into the set this loop is iterating.
    unregisterAllShapes();
    for (CollisionManager* manager : managers) manager->removeObject(this, false);
    // The shapes may outlive the object in other hands; they must not lead
    // back to it.
    for (ShapeMap::Position it = shapes.begin(); it != shapes.end(); ++it) it->second->setOwner(nullptr);
}

bool CollisionObject::isEnabled() const { return enabled; }

void CollisionObject::setEnabled(bool newEnabled) {
    if (newEnabled == enabled) return;
    // The flag is set before filing and cleared after unfiling because the helpers do nothing
    // while disabled; the other order would never file the shapes or would leave them filed.
    if (newEnabled) {
        enabled = true;
        registerAllShapes();
    } else {
        unregisterAllShapes();
        enabled = false;
    }
}

LayerSet CollisionObject::getLayers() const { return layers; }

void CollisionObject::setLayers(LayerSet newLayers) {
    if (newLayers == layers) return;
    // Unfiling must use the old layer set; removing under the new one would leave shapes in layers
    // the object has left.
    unregisterAllShapes();
    layers = newLayers;
    registerAllShapes();
}

void CollisionObject::addShape(const std::shared_ptr<SpatialObject2D>& shape) {
    // The map is keyed by the shape's address and holds the owning reference.
    if (!shape || shapes.contains(shape.get())) return;
    shapes.add(shape.get(), shape);
    shape->setOwner(this);
    registerShape(shape);
}

bool CollisionObject::removeShape(SpatialObject2D* shape) {
    ShapeMap::Position it = shapes.find(shape);
    if (it == shapes.end()) return false;
    std::shared_ptr<SpatialObject2D> held = it->second;
    unregisterShape(shape);
    held->setOwner(nullptr);
    shapes.eraseAt(it);
    return true;
}

void CollisionObject::clearShapes() {
    // Unfile before the map is cleared, since unfiling walks the map.
    unregisterAllShapes();
    for (ShapeMap::Position it = shapes.begin(); it != shapes.end(); ++it) it->second->setOwner(nullptr);
    shapes.clear();
}

Iterator::Iterator<std::shared_ptr<const SpatialObject2D>> CollisionObject::getShapes() const {
    // CastIterator turns each stored pointer into a pointer to const, so callers can read the
    // shapes but not change them.
    return Iterator::CastIterator<std::shared_ptr<const SpatialObject2D>, std::shared_ptr<SpatialObject2D>>::create(
        shapes.getValueIterator());
}

std::uint32_t CollisionObject::getShapeCount() const { return shapes.size(); }

void CollisionObject::setOwner(void* newOwner) { owner = newOwner; }

void* CollisionObject::getOwner() const { return owner; }

std::weak_ptr<CollisionObject> CollisionObject::getSelf() const { return self; }

void CollisionObject::setSelf(const std::weak_ptr<CollisionObject>& newSelf) { self = newSelf; }

void CollisionObject::addManager(CollisionManager* manager) {
    // A manager already known is ignored, so the shapes are not filed twice.
    if (!manager || !managers.add(manager)) return;
    registerAllShapesWith(manager);
}

void CollisionObject::removeManager(CollisionManager* manager, bool unfile) {
    if (!managers.contains(manager)) return;
    // With unfile false the manager's layers keep the shapes; the manager empties them itself.
    if (unfile) unregisterAllShapesFrom(manager);
    managers.remove(manager);
}

void CollisionObject::registerShapeWith(CollisionManager* manager, const std::shared_ptr<SpatialObject2D>& shape) {
    if (enabled) manager->addShape(layers, shape);
}

void CollisionObject::unregisterShapeFrom(SpatialObject2D* shape, CollisionManager* manager) {
    if (enabled) manager->removeShape(layers, shape);
}

void CollisionObject::registerShape(const std::shared_ptr<SpatialObject2D>& shape) {
    for (CollisionManager* manager : managers) registerShapeWith(manager, shape);
}

void CollisionObject::unregisterShape(SpatialObject2D* shape) {
    for (CollisionManager* manager : managers) unregisterShapeFrom(shape, manager);
}

void CollisionObject::registerAllShapes() {
    for (CollisionManager* manager : managers) registerAllShapesWith(manager);
}

void CollisionObject::unregisterAllShapes() {
    for (CollisionManager* manager : managers) unregisterAllShapesFrom(manager);
}

void CollisionObject::registerAllShapesWith(CollisionManager* manager) {
    for (ShapeMap::Position it = shapes.begin(); it != shapes.end(); ++it) registerShapeWith(manager, it->second);
}

void CollisionObject::unregisterAllShapesFrom(CollisionManager* manager) {
    for (ShapeMap::Position it = shapes.begin(); it != shapes.end(); ++it) {
        unregisterShapeFrom(it->second.get(), manager);
    }
}

CollisionObject* collisionObjectOf(const SpatialObject2D& shape) {
    // The cast assumes any owner set on a shape was set by CollisionObject::addShape.
    return static_cast<CollisionObject*>(shape.getOwner());
}

}  // namespace Collision
}  // namespace Project
