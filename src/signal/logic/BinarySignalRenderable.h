#pragma once

#include <memory>

#include "graphics/render/Renderable.h"
#include "signal/logic/SignalDisplay.h"

namespace Project {
namespace TWRender {

// A display drawn with one renderable while its input is off and another
// while it is on; the chosen renderable's own visibility, depth and drawing
// apply. Nothing is stored: the input is asked each time the world's
// renderables are submitted.
class BinarySignalRenderable : public SignalDisplay, public Render::Renderable {
public:
    BinarySignalRenderable();
    ~BinarySignalRenderable() override;

    // Always true: the chosen renderable decides.
    bool isVisible(Render::RenderRegistryInterface& registry) override;
    // The on renderable while the input is on, else the off one, each only
    // when it exists.
    void submit(Render::RenderRegistryInterface& registry) override;

    void setOffRenderable(const std::shared_ptr<Render::Renderable>& renderable) { offRenderable = renderable; }
    void setOnRenderable(const std::shared_ptr<Render::Renderable>& renderable) { onRenderable = renderable; }
    const std::shared_ptr<Render::Renderable>& getOffRenderable() const { return offRenderable; }
    const std::shared_ptr<Render::Renderable>& getOnRenderable() const { return onRenderable; }

private:
    std::shared_ptr<Render::Renderable> offRenderable;
    std::shared_ptr<Render::Renderable> onRenderable;
};

}  // namespace TWRender
}  // namespace Project
