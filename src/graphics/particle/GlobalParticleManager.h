#pragma once

#include <memory>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/iterator/Iterator.h"
#include "foundation/math/Vector2.h"
#include "foundation/misc/Singleton.h"

namespace Project {
namespace Spatial {
class SpatialObject2D;
}  // namespace Spatial

namespace Particle {

class BaseParticleType;
class ParticleLayer;

// The process-wide register of particle types and particle layers, by name,
// and of the region outside of which effects need not spawn particles (the
// camera keeps it a little larger than the view). The application owns it
// for the whole run.
class GlobalParticleManager : public Misc::Singleton<GlobalParticleManager> {
public:
    GlobalParticleManager();
    ~GlobalParticleManager() override;

    GlobalParticleManager(const GlobalParticleManager&) = delete;
    GlobalParticleManager& operator=(const GlobalParticleManager&) = delete;

    // False for an empty type, and when its name is taken (the first stays).
    bool addParticleType(const std::shared_ptr<BaseParticleType>& type);
    // Empty when no type has that name.
    std::shared_ptr<BaseParticleType> getParticleType(const std::string& name) const;

    // A new empty layer; false when the name is taken.
    bool addParticleLayer(const std::string& name);
    // Empty when no layer has that name.
    std::shared_ptr<ParticleLayer> getParticleLayer(const std::string& name) const;
    // In name order.
    Iterator::Iterator<std::shared_ptr<ParticleLayer>> getLayers() const;
    // Drops every particle of every layer (at a level change).
    void clearAllLayers();

    // Empty: no region, particles may spawn anywhere.
    void setRegion(const std::shared_ptr<const Spatial::SpatialObject2D>& shape);
    const std::shared_ptr<const Spatial::SpatialObject2D>& getRegion() const { return region; }
    // True without a region, else whether the region holds the point.
    bool isPointInRegion(const Math::Vector2& point) const;
    // True without a region, else whether the region meets the shape.
    bool isShapeInRegion(const Spatial::SpatialObject2D& shape) const;

private:
    Container::Map<std::string, std::shared_ptr<BaseParticleType>> types;
    Container::Map<std::string, std::shared_ptr<ParticleLayer>> layers;
    std::shared_ptr<const Spatial::SpatialObject2D> region;
};

}  // namespace Particle
}  // namespace Project
