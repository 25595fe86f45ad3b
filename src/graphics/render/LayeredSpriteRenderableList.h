#pragma once

#include "foundation/container/List.h"
#include "graphics/render/LayeredSpriteRenderable.h"

namespace Project {
namespace Render {

// A layered sprite renderable that keeps its layers in a list.
class LayeredSpriteRenderableList : public LayeredSpriteRenderable {
public:
    LayeredSpriteRenderableList();
    ~LayeredSpriteRenderableList() override;

    Iterator::Iterator<std::shared_ptr<SpriteLayer>> getLayers() const override;
    Container::List<std::shared_ptr<SpriteLayer>>& getLayerList() { return layers; }

private:
    Container::List<std::shared_ptr<SpriteLayer>> layers;
};

}  // namespace Render
}  // namespace Project
