#pragma once

#include <memory>

#include "graphics/render/BaseRenderable.h"

namespace Project {
namespace Particle {
class ParticleLayer;
}  // namespace Particle

namespace Render {

// Puts one particle layer into the world's drawing: all particles of the
// layer are drawn at this renderable's depth, each list by its particle
// type as registered with the particle manager.
class ParticleLayerRenderable : public BaseRenderable {
public:
    // Depth 0, render layer 0.
    explicit ParticleLayerRenderable(const std::weak_ptr<Particle::ParticleLayer>& layer);
    ~ParticleLayerRenderable() override;

    // Visible exactly while the layer exists; the render state's visible
    // flag does not count.
    bool isVisible(RenderRegistryInterface& registry) override;
    // Every list of the layer in name order, by the type of that name;
    // lists whose type is not registered are skipped.
    void render(RenderingInterface& renderer) override;

private:
    std::weak_ptr<Particle::ParticleLayer> layer;
};

}  // namespace Render
}  // namespace Project
