/*
 * Checks when a ParticleLayerRenderable files itself in a RenderLayerRegistry: submitIfVisible
 * puts it under RenderState::renderLayer, keyed by its depth, even while marked invisible, and
 * puts nothing there once the ParticleLayer it was given is gone. Each entry of the registry's
 * layer pairs a depth with the renderable, checked here through the first entry.
 */
#include <gtest/gtest.h>

#include <memory>

#include "graphics/particle/ParticleLayer.h"
#include "graphics/particle/ParticleLayerRenderable.h"
#include "graphics/render/RenderLayerRegistry.h"

using namespace Project;

namespace {

TEST(ParticleLayerRenderableTest, IsSubmittedExactlyWhileItsLayerExists) {
    auto layer = std::make_shared<Particle::ParticleLayer>("fg");
    Render::ParticleLayerRenderable renderable(layer);
    renderable.getRenderState().setDepth(3.0);
    Render::RenderLayerRegistry registry;

    // The visible flag does not count.
    renderable.getRenderState().setVisible(false);
    renderable.submitIfVisible(registry.getInterface());
    ASSERT_EQ(registry.getLayer(Render::RenderState::renderLayer).size(), 1u);
    EXPECT_EQ(registry.getLayer(Render::RenderState::renderLayer).begin()->first, 3.0);
    EXPECT_EQ(registry.getLayer(Render::RenderState::renderLayer).begin()->second.get(), &renderable);

    // Clearing first means the second check sees only what the second submit adds.
    registry.clearLayers();
    // Dropping the test's pointer destroys the layer; visible is then set true so that only the
    // layer's absence can explain the empty result.
    layer.reset();
    renderable.getRenderState().setVisible(true);
    renderable.submitIfVisible(registry.getInterface());
    EXPECT_TRUE(registry.getLayer(Render::RenderState::renderLayer).empty());
}

}  // namespace
