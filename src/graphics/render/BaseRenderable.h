#pragma once

#include <cstdint>

#include "foundation/math/Vector2.h"
#include "graphics/render/RenderState.h"
#include "graphics/render/Renderable.h"

namespace Project {
namespace Render {

class RenderingInterface;

// A renderable that is drawn as one item of a layer: it files itself under
// its own depth and layer and draws itself through the rendering interface
// during the lighting pass. Owners set its colours, depth, layer and blend
// through its render state.
class BaseRenderable : public Renderable {
public:
    BaseRenderable();
    ~BaseRenderable() override;

    // The render state's visible flag.
    bool isVisible(RenderRegistryInterface& registry) override;
    // Files this under getDepth, read now, in getLayer.
    void submit(RenderRegistryInterface& registry) override;

    // Draws with the current colour and blend already set by the pass.
    virtual void render(RenderingInterface& renderer) = 0;
    virtual double getDepth() const;
    virtual RenderState::Layer getLayer() const;
    // Whether an editor may move the origin; false here.
    virtual bool isOriginEditable() const;
    // (0, 0) here.
    virtual Math::Vector2 getOrigin() const;

    RenderState& getRenderState() { return state; }
    const RenderState& getRenderState() const { return state; }

private:
    RenderState state;
};

}  // namespace Render
}  // namespace Project
