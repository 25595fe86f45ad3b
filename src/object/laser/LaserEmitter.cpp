/*
 * Turns a beam source and fires its beam once per step. updatePhase5 runs twice. Pass 0 steps the
 * rotator, follows the anchor and places the sprite, then schedules a rerun. Pass 1 traces the
 * beam from getEmitPoint unless signals hold it off or the type is none. The rotator's own angle
 * is kept apart from emitAngle, which also adds the anchor's world angle when rotateWithAnchor is
 * set. reset restores only the rotator and target, and emitAngle catches up on the next pass 0.
 */
#include "object/laser/LaserEmitter.h"

#include <string>

#include "foundation/math/Transform2D.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/render/CustomSpriteRenderable.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/SpriteInstance.h"
#include "level/map/MapObject.h"
#include "level/map/SignalParser.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "object/laser/LaserRay.h"
#include "object/laser/LaserTypes.h"

namespace Project {
namespace TWObject {

LaserEmitter::LaserEmitter()
    : position(),
      emitAngle(),
      initialAngle(),
      rotatorAngle(),
      laserType(LaserCyan),
      emitOrigin(),
      anchorPlacement(),
      rotateWithAnchor(true),
      renderable() {
    // These properties let a property setter reach the rotator's rate factor, target and
    // acceleration factor by name.
    addProperty(getRateFactorProperty());
    addProperty(getTargetProperty());
    addProperty(getAccelFactorProperty());
}

LaserEmitter::~LaserEmitter() {}

void LaserEmitter::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    position = mapObject.getPosition();
    initialAngle = mapObject.getRotation();
    // All three angles and the target start at the map rotation, so the first step does not swing
    // the beam.
    emitAngle = initialAngle;
    rotatorAngle = initialAngle;
    setTargetAngle(initialAngle);
    TWMap::readMapObjectBool(mapObject, "RotateWithAnchor", rotateWithAnchor);
    int type = laserType;
    if (TWMap::readMapObjectInt(mapObject, "LaserType", type)) laserType = normalizeLaserType(type);
    std::shared_ptr<TWSignal::SignalReceiver> receiver =
        std::dynamic_pointer_cast<TWSignal::SignalReceiver>(context.object);
    // It is registered with an empty slot name, under its map object's id.
    if (context.signalParser) context.signalParser->addReceiver(mapObject.getId(), receiver, std::string());
}

bool LaserEmitter::hasLinksToResolve() const { return true; }

void LaserEmitter::resolveLinks(TWMap::ParseContext& context) { resolveAnchor(context); }

void LaserEmitter::anchorUpdated() {
    std::shared_ptr<Physics::PhysicsBody> anchor = getAnchorBody().lock();
    // A missing or invalid anchor keeps whatever placement was captured last.
    if (anchor && anchor->isValid()) anchorPlacement.capture(*anchor, position, Math::Angle());
}

void LaserEmitter::addedToWorld(World::GameWorld& world) {
    static const char* const spriteNames[] = {"object/fixture/laser/emitterCyan", "object/fixture/laser/emitterGreen",
                                              "object/fixture/laser/emitterBlue"};
    // The check runs before spriteNames is indexed, so only cyan to blue get a sprite; other types
    // leave emitOrigin at (0, 0), and the beam then starts at position.
    if (laserType < LaserCyan || laserType > LaserBlue) return;
    std::shared_ptr<const Texture::Sprite> sprite =
        Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, spriteNames[laserType]);
    if (!sprite) return;
    renderable = std::make_shared<Render::CustomSpriteRenderable>(sprite);
    // emitOrigin is the sprite's anchor as an unrotated offset from the origin; getEmitPoint turns
    // it by emitAngle.
    emitOrigin = Texture::SpriteInstance().mapSpritePoint(*sprite, sprite->getAnchor("emitOrigin"), Math::Vector2());
    renderable->getRenderState().setDepth(Setting::findSetting("render.frontObjectDepth").getDouble());
    placeSprite();
    world.addRenderable(renderable, false);
}

bool LaserEmitter::inPhase5() const { return true; }

void LaserEmitter::updatePhase5(World::PhaseContext& context) {
    std::shared_ptr<Physics::PhysicsBody> anchor = getAnchorBody().lock();
    const bool anchored = anchor && anchor->isValid();
    if (context.getPass() == 0) {
        rotatorAngle = step(rotatorAngle, context.getTime());
        if (anchored && rotateWithAnchor) {
            // The position follows the anchor and the angle adds the anchor's turn. For example, a
            // rotator at 30 degrees on an anchor turned 90 degrees aims the beam at 120 degrees.
            position = anchorPlacement.worldPosition(*anchor);
            emitAngle = rotatorAngle + Math::AngleDelta(anchorPlacement.worldAngle(*anchor));
        } else {
            // Without rotation the captured world offset is kept from the anchor's position, and
            // the angle ignores the anchor.
            if (anchored) position = anchor->getPosition() + anchorPlacement.getWorldOffset();
            emitAngle = rotatorAngle;
        }
        placeSprite();
        // The rerun is the second pass, in which the beam is traced.
        context.scheduleRerun(getSelf().lock());
        return;
    }
    // With senders the beam needs the signal on; with none it always fires.
    if (hasSenders() && !isSignalOn()) return;
    if (laserType == LaserNone) return;
    LaserRay ray;
    ray.laserType = laserType;
    ray.origin = getEmitPoint();
    ray.direction = emitAngle;
    // The body it hangs on is ignored, or the beam would stop on it or fail the start check in
    // traceLaser.
    if (anchored) ray.ignoredBodies.addBody(anchor);
    traceLaser(ray);
}

void LaserEmitter::reset() {
    rotatorAngle = initialAngle;
    setTargetAngle(initialAngle);
}

// At angle 0 this is position + emitOrigin; turning changes only the offset's direction, never its
// length.
Math::Vector2 LaserEmitter::getEmitPoint() const { return position + emitOrigin.rotated(Math::AngleDelta(emitAngle)); }

void LaserEmitter::placeSprite() {
    if (!renderable) return;
    renderable->setOrigin(position);
    const Math::Transform2D& placed = renderable->getSpriteInstance().getTransform();
    // The transform is rebuilt only when the angle changed, so a still emitter keeps its sprite
    // transform from step to step.
    if (placed.getRotation() != emitAngle) {
        Math::Transform2D turned;
        turned.setRotation(emitAngle);
        renderable->setTransform(turned);
    }
}

}  // namespace TWObject
}  // namespace Project
