/*
 * Puts one sprite on a holdable prop. parse makes the sprite renderable from the map object's
 * sprite name. addedToWorld binds it to the holdable's body and lists its bounds with the world.
 * Phase 6 re-syncs it to the body each frame. Subclasses may call createSpriteRenderable
 * themselves before addedToWorld.
 */
#include "object/prop/PlainHoldable.h"

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "graphics/render/PhysicsBodySpriteRenderable.h"
#include "graphics/render/RenderableBoundingObject.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWObject {

PlainHoldable::PlainHoldable() {}

PlainHoldable::~PlainHoldable() {}

void PlainHoldable::parse(TWMap::ParseContext& context) {
    HoldableObject::parse(context);
    createSpriteRenderable(
        Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, context.mapObject->getSpriteName()));
}

void PlainHoldable::createSpriteRenderable(const std::shared_ptr<const Texture::Sprite>& sprite) {
    // A missing sprite leaves spriteRenderable null, and every later step skips it.
    if (!sprite) return;
    spriteRenderable = std::make_shared<Render::PhysicsBodySpriteRenderable>();
    spriteRenderable->setSprite(sprite);
    // Every sprite starts at the shared object depth, which subclasses may read to place extra
    // parts around it.
    spriteRenderable->getRenderState().setDepth(Setting::findSetting("render.objectDepth").getDouble());
    addDrawnPart(spriteRenderable);
}

void PlainHoldable::addedToWorld(World::GameWorld& world) {
    HoldableObject::addedToWorld(world);
    // Without a body, the sprite is never bound or listed with the world.
    if (!spriteRenderable || !getBody()) return;
    spriteRenderable->setBody(getBody());
    // Filed by bounds that follow the body, so that a frame offers only the
    // crates in view, however many the level holds.
    std::shared_ptr<Render::RenderableBoundingObject> bounds =
        std::make_shared<Render::RenderableBoundingObject>(spriteRenderable);
    spriteRenderable->setBounds(bounds);
    spriteRenderable->syncToBody(false);
    // The world keeps the bounds in its list, not the sprite itself.
    world.addListedRenderable(bounds, false);
}

void PlainHoldable::updatePhase6(World::PhaseContext&) {
    if (spriteRenderable) spriteRenderable->syncToBody(false);
}

}  // namespace TWObject
}  // namespace Project
