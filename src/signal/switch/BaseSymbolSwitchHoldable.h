#pragma once

#include <memory>

#include "graphics/render/LayeredSpriteRenderable.h"
#include "signal/switch/SwitchHoldable.h"

namespace Project {
namespace Render {
class LayeredSpriteRenderableList;
}  // namespace Render

namespace TWObject {

// A switch prop drawn as a base sprite and, unless it is hollow, the symbol
// of its switch type on top, both from the switch sprite tables and both
// turned with the prop.
class BaseSymbolSwitchHoldable : public SwitchHoldable {
public:
    BaseSymbolSwitchHoldable();
    ~BaseSymbolSwitchHoldable() override;

    // The switch prop's parse, then the drawing.
    void parse(TWMap::ParseContext& context) override;
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase6() const override { return true; }
    // The drawing follows the prop.
    void updatePhase6(World::PhaseContext& context) override;
    // The sprites of the new state.
    void onSwitched() override;

    virtual bool showsSymbol() const { return true; }
    // The base and symbol sprites for the present state.
    void refreshSprites();

    const std::shared_ptr<Render::LayeredSpriteRenderableList>& getRenderable() const { return renderable; }
    std::shared_ptr<const Texture::Sprite> getBaseSprite() const;
    std::shared_ptr<const Texture::Sprite> getSymbolSprite() const;
    // The placement both layers are drawn with.
    Math::Transform2D getLayerPlacement() const;

private:
    std::shared_ptr<Render::LayeredSpriteRenderableList> renderable;
    std::shared_ptr<Render::LayeredSpriteRenderable::SpriteLayer> baseLayer;
    std::shared_ptr<Render::LayeredSpriteRenderable::SpriteLayer> symbolLayer;
};

}  // namespace TWObject
}  // namespace Project
