/*
 * Keeps the by-name registers of particle types and layers and the optional spawn region. Layers
 * are created here on request, types are handed in, and a lookup of either returns an empty
 * pointer for an unknown name. The region is held by shared ownership, and both region tests let
 * every point or shape through while it is empty.
 */
#include "graphics/particle/GlobalParticleManager.h"

#include "geometry/spatial/SpatialObject2D.h"
#include "graphics/particle/BaseParticleType.h"
#include "graphics/particle/ParticleLayer.h"

namespace Project {
namespace Particle {

GlobalParticleManager::GlobalParticleManager() : types(), layers(), region() {}

GlobalParticleManager::~GlobalParticleManager() {}

bool GlobalParticleManager::addParticleType(const std::shared_ptr<BaseParticleType>& type) {
    if (!type) return false;
    return types.add(type->getName(), type);
}

std::shared_ptr<BaseParticleType> GlobalParticleManager::getParticleType(const std::string& name) const {
    return types.get(name);
}

bool GlobalParticleManager::addParticleLayer(const std::string& name) {
    // Checked first so that no layer is built for a taken name.
    if (layers.contains(name)) return false;
    return layers.add(name, std::make_shared<ParticleLayer>(name));
}

std::shared_ptr<ParticleLayer> GlobalParticleManager::getParticleLayer(const std::string& name) const {
    return layers.get(name);
}

Iterator::Iterator<std::shared_ptr<ParticleLayer>> GlobalParticleManager::getLayers() const {
    return layers.getValueIterator();
}

void GlobalParticleManager::clearAllLayers() {
    for (auto entry = layers.begin(); entry != layers.end(); ++entry) {
        // The layers stay registered and keep their clocks; only their particles go.
        if (entry->second) entry->second->clearLists();
    }
}

void GlobalParticleManager::setRegion(const std::shared_ptr<const Spatial::SpatialObject2D>& shape) {
    region = shape;
}

bool GlobalParticleManager::isPointInRegion(const Math::Vector2& point) const {
    return !region || region->containsPoint(point);
}

bool GlobalParticleManager::isShapeInRegion(const Spatial::SpatialObject2D& shape) const {
    return !region || region->intersects(shape);
}

}  // namespace Particle
}  // namespace Project
