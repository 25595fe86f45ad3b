#pragma once

#include <memory>

#include "graphics/render/LayeredSpriteRenderable.h"
#include "signal/switch/SwitchWorldObject.h"

namespace Project {
namespace Render {
class LayeredSpriteRenderableList;
}  // namespace Render

namespace TWObject {

// A fixed switch drawn as two stacked sprites at its position: a base below
// a symbol, both chosen by the switch's kinds, its type and its state from
// the switch sprite tables, and changed whenever the switch is.
class BaseSymbolRenderedSwitch : public SwitchWorldObject {
public:
    BaseSymbolRenderedSwitch();
    ~BaseSymbolRenderedSwitch() override;

    // "render.objectDepth" here.
    virtual double getRenderDepth() const;

    // The switch's parameters, then the two layers showing its off state.
    void parse(TWMap::ParseContext& context) override;
    // Registers the drawing, bounded by both on-state sprites, when both
    // exist (otherwise the switch is not drawn but still works); then the
    // start state.
    void addedToWorld(World::GameWorld& world) override;
    void onSwitched() override;

    std::shared_ptr<Render::LayeredSpriteRenderableList> getRenderable() const { return renderable; }
    std::shared_ptr<const Texture::Sprite> getBaseLayerSprite() const;
    std::shared_ptr<const Texture::Sprite> getSymbolLayerSprite() const;

private:
    std::shared_ptr<Render::LayeredSpriteRenderableList> renderable;
    std::shared_ptr<Render::LayeredSpriteRenderable::SpriteLayer> baseLayer;
    std::shared_ptr<Render::LayeredSpriteRenderable::SpriteLayer> symbolLayer;
};

}  // namespace TWObject
}  // namespace Project
