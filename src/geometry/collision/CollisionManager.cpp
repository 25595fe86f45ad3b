/*
 * Keeps one spatial container per layer and a registry of collision objects. Joining objects file
 * their shapes back through addShape, and removeShape and removeObject undo that filing. The
 * manager and its objects hold pointers to each other, so clear, the destructor and the clearing
 * flag handle teardown without either side changing a set the other is iterating. Every query goes
 * through forQueryLayers, which pairs each selected layer with that layer's filter.
 */
#include "geometry/collision/CollisionManager.h"

#include "geometry/collision/CollisionObject.h"
#include "geometry/spatial/BSPTree1D.h"
#include "geometry/spatial/BSPTree2D.h"
#include "geometry/spatial/SpatialSet.h"

namespace Project {
namespace Collision {

using Spatial::SpatialContainer2D;
using Spatial::SpatialObject2D;

namespace {

const std::uint32_t treeMaxObjects = 8;
const double treeMinExtent = 0.01;
const int treeStraddleLimit = 8;

}  // namespace

CollisionManager::CollisionManager(const Spatial::AlignedBox2D& bounds) : clearing(false), bounds(bounds) {}

CollisionManager::~CollisionManager() {
    // Clearing first makes every object drop its pointer to this manager, so an object destroyed
    // later does not call removeObject on a destroyed manager.
    clear();
    layers.clear();
}

std::shared_ptr<SpatialContainer2D> CollisionManager::createLayerContainer(ContainerType type) const {
    switch (type) {
        case FlatSet:
            return std::make_shared<Spatial::SpatialSet>();
        case TreeX:
            return std::make_shared<Spatial::BSPTree1D>(0, bounds.getMinX(), bounds.getMaxX(), treeMaxObjects,
                                                        treeMinExtent);
        case TreeY:
            return std::make_shared<Spatial::BSPTree1D>(1, bounds.getMinY(), bounds.getMaxY(), treeMaxObjects,
                                                        treeMinExtent);
        // Tree2D and any unlisted type value reach this branch and get a BSPTree2D; setBounds
        // relies on the same mapping.
        default:
            return std::make_shared<Spatial::BSPTree2D>(bounds, treeMaxObjects, treeMinExtent, treeStraddleLimit);
    }
}

void CollisionManager::addLayer(CollisionLayer layer, ContainerType containerType) {
    // An existing layer is never replaced, so its shapes survive a repeated call.
    if (layer >= maxCollisionLayers || hasLayer(layer)) return;
    // Growing leaves gaps with null containers: adding layer 3 to an empty manager makes entries 0
    // to 3 with only entry 3 filled, and hasLayer reports the others as absent.
    if (layer >= layers.size()) layers.resize(layer + 1u);
    layers[layer].container = createLayerContainer(containerType);
    layers[layer].type = containerType;
}

bool CollisionManager::hasLayer(CollisionLayer layer) const {
    return layer < layers.size() && layers[layer].container != nullptr;
}

void CollisionManager::setBounds(const Spatial::AlignedBox2D& newBounds) {
    bounds = newBounds;
    for (Layer& layer : layers) {
        if (!layer.container) continue;
        switch (layer.type) {
            case FlatSet:
                break;
            case TreeX:
                // The static casts hold because addLayer sets type and container together from the
                // same switch.
                static_cast<Spatial::BSPTree1D&>(*layer.container).setRange(bounds.getMinX(), bounds.getMaxX());
                break;
            case TreeY:
                static_cast<Spatial::BSPTree1D&>(*layer.container).setRange(bounds.getMinY(), bounds.getMaxY());
                break;
            default:
                static_cast<Spatial::BSPTree2D&>(*layer.container).setBounds(bounds);
                break;
        }
    }
}

const Spatial::AlignedBox2D& CollisionManager::getBounds() const { return bounds; }

bool CollisionManager::addObject(const std::shared_ptr<CollisionObject>& object) {
    if (!object) return false;
    // The self reference is set before joining, so filters and operators resolving this object's
    // shapes can reach a shared pointer to it.
    object->setSelf(object);
    // A duplicate is rejected here, before addManager, so its shapes are not filed twice.
    if (!objects.add(object.get())) return false;
    object->addManager(this);
    return true;
}

void CollisionManager::removeObject(CollisionObject* object, bool unfile) {
    // During clear the object set is being iterated; ignoring removals then keeps it from changing
    // under that loop.
    if (!object || clearing) return;
    if (!objects.remove(object)) return;
    // unfile is false when the object has already unfiled its shapes, as its destructor does.
    if (unfile) object->removeManager(this, true);
}

bool CollisionManager::containsObject(const CollisionObject* object) const {
    return objects.contains(const_cast<CollisionObject*>(object));
}

std::uint32_t CollisionManager::getObjectCount() const { return objects.size(); }

void CollisionManager::clear() {
    clearing = true;
    // unfile is false because every layer is emptied directly below.
    for (CollisionObject* object : objects) object->removeManager(this, false);
    objects.clear();
    for (Layer& layer : layers) {
        if (layer.container) layer.container->clear();
    }
    clearing = false;
}

void CollisionManager::addShape(LayerSet layerSet, const std::shared_ptr<SpatialObject2D>& shape) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Layers in the set that have no container are skipped.
        if (layers[i].container && layerSetHas(layerSet, static_cast<CollisionLayer>(i))) layers[i].container->add(shape);
    }
}

void CollisionManager::removeShape(LayerSet layerSet, SpatialObject2D* shape) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].container && layerSetHas(layerSet, static_cast<CollisionLayer>(i))) {
            layers[i].container->remove(shape);
        }
    }
}

template <typename Visit>
void CollisionManager::forQueryLayers(const CollisionQuery& query, Visit visit) const {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const CollisionLayer layer = static_cast<CollisionLayer>(i);
        if (!layers[i].container || !layerSetHas(query.getLayers(), layer)) continue;
        std::shared_ptr<Spatial::SpatialFilter> filter = query.getFilters().getLayerFilter(layer);
        // visit returns false to stop the walk; the local shared pointer keeps the raw filter
        // pointer valid for the call.
        if (!visit(*layers[i].container, filter.get())) return;
    }
}

bool CollisionManager::intersectsAny(const CollisionQuery& query, const SpatialObject2D& queryShape) const {
    bool found = false;
    forQueryLayers(query, [&](const SpatialContainer2D& container, Spatial::SpatialFilter* filter) {
        // Example: with layers 0 and 2 queried and a hit on layer 0, the lambda returns false and
        // layer 2 is never searched.
        found = container.queryAny(queryShape, query.getRelation(), filter);
        return !found;
    });
    return found;
}

void CollisionManager::query(const SpatialObject2D& queryShape, const CollisionQuery& query,
                             Spatial::SpatialOperator& op) const {
    forQueryLayers(query, [&](const SpatialContainer2D& container, Spatial::SpatialFilter* filter) {
        container.query(queryShape, query.getRelation(), op, filter);
        return true;
    });
}

void CollisionManager::forEach(const CollisionQuery& query, Spatial::SpatialOperator& op) const {
    forQueryLayers(query, [&](const SpatialContainer2D& container, Spatial::SpatialFilter* filter) {
        container.forEach(op, filter);
        return true;
    });
}

const SpatialContainer2D* CollisionManager::getLayerContainer(CollisionLayer layer) const {
    // hasLayer also guards the index, so any layer number is accepted here.
    return hasLayer(layer) ? layers[layer].container.get() : nullptr;
}

}  // namespace Collision
}  // namespace Project
