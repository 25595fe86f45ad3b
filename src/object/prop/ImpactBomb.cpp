/*
 * Builds the impact bomb on top of the plain holdable prop and the timed-bomb base. addedToWorld
 * sets the sprite, shape list and impact sounds before PlainHoldable::addedToWorld runs, and binds
 * the edge renderable to the body only after that call. A strike reaches impact, which starts the
 * fuse. Phase 4 explodes once the fuse is done, and phase 6 updates the flash and swaps the edge
 * to its lit sprite.
 */
#include "object/prop/ImpactBomb.h"

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/render/PhysicsBodySpriteRenderable.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWObject {

namespace {

// Looks the sprite up on each call; edgeLit in updatePhase6 limits the lit lookup to once per
// bomb.
std::shared_ptr<const Texture::Sprite> edgeSprite(bool on) {
    return Resource::findResourceAs<Texture::Sprite>(
        Resource::spriteType, on ? "object/prop/utility/impactBombEdgeOn" : "object/prop/utility/impactBombEdgeOff");
}

}  // namespace

// edgeLit starts false to match the unlit edge sprite chosen in addedToWorld.
ImpactBomb::ImpactBomb() : edgeLit(false) {}

ImpactBomb::~ImpactBomb() {}

// Reads no sprite name, unlike PlainHoldable::parse, because addedToWorld fixes the sprite itself.
void ImpactBomb::parse(TWMap::ParseContext& context) {
    setStoredPosition(context.mapObject->getPosition());
    setStoredAngle(context.mapObject->getRotation());
}

void ImpactBomb::addedToWorld(World::GameWorld& world) {
    createSpriteRenderable(
        Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "object/prop/utility/impactBomb"));
    setShapeList(Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, "prop/impactBomb"));
    // The sound list's path comes from a setting; when no path array is found, setImpactSounds is
    // not called.
    const std::string soundsPath = Setting::findSetting("fuseBomb.impSoundPathArrayPath").getString();
    if (auto sounds = Resource::findResourceAs<Resource::ResourcePathArray>(Resource::pathArrayType, soundsPath)) {
        setImpactSounds(*sounds);
    }
    // Runs after the sprite and shape list are set, so the base can use them; getBody below
    // depends on this call.
    PlainHoldable::addedToWorld(world);
    // Dark until the fuse burns.
    showFlash(*this);
    edgeRenderable = std::make_shared<Render::PhysicsBodySpriteRenderable>();
    edgeRenderable->setSprite(edgeSprite(false));
    // Just in front of the bomb; without a main sprite, at the objects'
    // depth.
    const std::shared_ptr<Render::PhysicsBodySpriteRenderable> main = getSpriteRenderable();
    const double depth =
        main ? main->getRenderState().getDepth() : Setting::findSetting("render.objectDepth").getDouble();
    // For example, a main sprite at depth 0.5 gives the edge 0.499.
    edgeRenderable->getRenderState().setDepth(depth - 0.001);
    addDrawnPart(edgeRenderable);
    // Bound to the same body as the main sprite, so each syncToBody keeps the two aligned.
    edgeRenderable->setBody(getBody());
    edgeRenderable->syncToBody(false);
    // Added as a plain renderable, unlike the main sprite, which PlainHoldable files through its
    // bounds.
    world.addRenderable(std::weak_ptr<Render::Renderable>(edgeRenderable), false);
}

void ImpactBomb::updatePhase4(World::PhaseContext& context) {
    PlainHoldable::updatePhase4(context);
    // Checked on every phase 4 once the fuse is done; explode takes this bomb.
    if (isFuseDone()) explode(*this);
}

void ImpactBomb::updatePhase6(World::PhaseContext& context) {
    PlainHoldable::updatePhase6(context);
    showFlash(*this);
    // Null only before addedToWorld has run.
    if (!edgeRenderable) return;
    // edgeLit makes the swap happen once; nothing here turns the edge back off.
    if (isLit() && !edgeLit) {
        edgeRenderable->setSprite(edgeSprite(true));
        edgeLit = true;
    }
    edgeRenderable->syncToBody(false);
}

// Refused once lit, so a second strike cannot restart the fuse.
bool ImpactBomb::acceptsImpact(std::weak_ptr<Physics::PhysicsBody>) { return !isLit(); }

void ImpactBomb::impact(std::weak_ptr<Physics::PhysicsBody>) { startFuse(); }

}  // namespace TWObject
}  // namespace Project
