/*
 * Draws a particle layer as one renderable: for each list name the type of that name is looked up
 * in the particle manager and asked to draw that list at the layer's clock.
 */
#include "graphics/particle/ParticleLayerRenderable.h"

#include <string>

#include "graphics/particle/BaseParticleType.h"
#include "graphics/particle/GlobalParticleManager.h"
#include "graphics/particle/ParticleLayer.h"
#include "graphics/render/RenderingInterface.h"

namespace Project {
namespace Render {

ParticleLayerRenderable::ParticleLayerRenderable(const std::weak_ptr<Particle::ParticleLayer>& layer)
    : BaseRenderable(), layer(layer) {}

ParticleLayerRenderable::~ParticleLayerRenderable() {}

bool ParticleLayerRenderable::isVisible(RenderRegistryInterface& registry) { return !layer.expired(); }

void ParticleLayerRenderable::render(RenderingInterface& renderer) {
    // Locking holds the layer for the whole draw; a missing layer or manager draws nothing.
    std::shared_ptr<Particle::ParticleLayer> shown = layer.lock();
    Particle::GlobalParticleManager* manager = Particle::GlobalParticleManager::getInstance();
    if (!shown || !manager) return;
    Iterator::Iterator<std::string> names = shown->getListNames();
    while (names.hasNext()) {
        const std::string& name = names.next();
        std::shared_ptr<Particle::BaseParticleType> type = manager->getParticleType(name);
        if (!type) continue;
        // The renderer serves as both the colour applier and the texture binder.
        type->render(renderer, renderer, shown->getTime(), shown->getParticles(name));
    }
}

}  // namespace Render
}  // namespace Project
