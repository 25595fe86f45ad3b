#pragma once

namespace Project {
namespace Render {

class RenderRegistryInterface;

// Everything the game draws in the world. Once a frame the world offers its
// renderables to the layer registry; a renderable that reports itself
// visible files itself there (submit), usually as one or more
// BaseRenderables.
class Renderable {
public:
    virtual ~Renderable();

    // Whether the renderable wants to be drawn this frame; it may cull
    // itself against the registry's layer objects. True here.
    virtual bool isVisible(RenderRegistryInterface& registry);
    // Files the renderable's drawable parts into the registry.
    virtual void submit(RenderRegistryInterface& registry) = 0;

    // submit, when isVisible says so.
    void submitIfVisible(RenderRegistryInterface& registry);
};

}  // namespace Render
}  // namespace Project
