/*
 * Draws a switch prop as a layered sprite list that follows the prop. Parse builds the base and
 * symbol layers and fills them for the parsed state, and addedToWorld registers the drawing. Each
 * phase-6 update moves the list to the prop's position and turns both layers by the body's angle.
 * onSwitched refreshes the sprites for the new state.
 */
#include "signal/switch/BaseSymbolSwitchHoldable.h"

#include "foundation/math/Transform2D.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/PhysicsBody.h"
#include "graphics/render/LayeredSpriteRenderableList.h"
#include "graphics/texture/Sprite.h"
#include "signal/switch/SwitchSpriteTables.h"

namespace Project {
namespace TWObject {

BaseSymbolSwitchHoldable::BaseSymbolSwitchHoldable() {}

BaseSymbolSwitchHoldable::~BaseSymbolSwitchHoldable() {}

void BaseSymbolSwitchHoldable::parse(TWMap::ParseContext& context) {
    SwitchHoldable::parse(context);
    renderable = std::make_shared<Render::LayeredSpriteRenderableList>();
    renderable->setPosition(getPosition());
    renderable->getRenderState().setDepth(Setting::findSetting("render.objectDepth").getDouble());
    addDrawnPart(renderable);
    baseLayer = std::make_shared<Render::LayeredSpriteRenderable::SpriteLayer>();
    symbolLayer = std::make_shared<Render::LayeredSpriteRenderable::SpriteLayer>();
    renderable->getLayerList().pushFront(baseLayer);
    renderable->getLayerList().pushBack(symbolLayer);
    // The layers start with no sprite and get one here, for the state the prop's parse read.
    refreshSprites();
}

void BaseSymbolSwitchHoldable::addedToWorld(World::GameWorld& world) {
    SwitchHoldable::addedToWorld(world);
    // Registered without a bounding shape; skipped when parse has not built the renderable.
    if (renderable) world.addRenderable(std::weak_ptr<Render::Renderable>(renderable), false);
}

void BaseSymbolSwitchHoldable::onSwitched() { refreshSprites(); }

void BaseSymbolSwitchHoldable::refreshSprites() {
    if (baseLayer) baseLayer->sprite = getSwitchBaseSprite(getBaseSpriteKind(), isOn());
    if (!symbolLayer) return;
    if (showsSymbol()) {
        symbolLayer->sprite = getSwitchSymbolSprite(getSymbolSpriteKind(), getSwitchType(), isOn());
    } else {
        // A prop that shows no symbol keeps the symbol layer in the list with no sprite.
        symbolLayer->sprite.reset();
    }
}

Math::Transform2D BaseSymbolSwitchHoldable::getLayerPlacement() const {
    Math::Transform2D placement;
    // Before the prop has a body it lies as the level placed it.
    const std::shared_ptr<Physics::PhysicsBody> body = getBody();
    placement.setRotation(body && body->isValid() ? body->getAngle() : getStoredAngle());
    return placement;
}

void BaseSymbolSwitchHoldable::updatePhase6(World::PhaseContext&) {
    // parse builds the renderable and both layers together, so testing the renderable covers the
    // layers.
    if (!renderable) return;
    renderable->setPosition(getPosition());
    const Math::Transform2D placement = getLayerPlacement();
    // The layers carry only the rotation, while the list carries the position, so both layers turn
    // together by the same angle.
    baseLayer->instance.setTransform(placement);
    symbolLayer->instance.setTransform(placement);
}

std::shared_ptr<const Texture::Sprite> BaseSymbolSwitchHoldable::getBaseSprite() const {
    return baseLayer ? baseLayer->sprite : nullptr;
}

std::shared_ptr<const Texture::Sprite> BaseSymbolSwitchHoldable::getSymbolSprite() const {
    return symbolLayer ? symbolLayer->sprite : nullptr;
}

}  // namespace TWObject
}  // namespace Project
