/*
 * Places a map object's torch and its flame and drives them each step. parse reads the position,
 * angle, initial state and sprite, and the flame's offset comes from the sprite's flameOrigin
 * anchor. resolveLinks reads the anchor option and resolves the anchor. addedToWorld sets up and
 * places the flame, applies the initial state and adds sprite and flame to the world. Each phase 5
 * step moves torch and flame with a live anchor body, runs the slots, answered through
 * onSlotSignal, and emits embers while the flame burns; subclasses override the flame's setup,
 * placement and embers.
 */
#include "object/fire/Torch.h"

#include "foundation/math/RandomHelpers.h"
#include "foundation/math/Transform2D.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/ListCollisionObject.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/particle/GlobalParticleManager.h"
#include "graphics/particle/ParticleLayer.h"
#include "graphics/particle/ParticleListHandle.h"
#include "graphics/particle/PerimeterParticle.h"
#include "graphics/render/CustomSpriteRenderable.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/SpriteInstance.h"
#include "level/map/MapObject.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "object/fire/FlameObject.h"

namespace Project {
namespace TWObject {

namespace {

double bgObjectDepth() { return Setting::findSetting("render.bgObjectDepth").getDouble(); }

}  // namespace

Torch::Torch()
    : flame(std::make_shared<FlameObject>(Math::Vector2())),
      rotateWithAnchor(true),
      initiallyLit(false),
      emberWaftShapes(Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, "effect/emberWaft")) {
    // The flame sits 0.1 past the depth setSprite gives the sprite.
    flame->getRenderState().setDepth(bgObjectDepth() + 0.1);
    // Stays unlit until addedToWorld applies initiallyLit.
    flame->setLit(false);
    // Without a particle manager the ember layer and type stay empty and emitEmber does nothing.
    if (Particle::GlobalParticleManager* particles = Particle::GlobalParticleManager::getInstance()) {
        emberLayer = particles->getParticleLayer("bg");
        emberType = particles->getParticleType("ember");
    }
    addSlot("ignite");
    addSlot("extinguish");
}

Torch::~Torch() {}

void Torch::anchorUpdated() {
    std::shared_ptr<Physics::PhysicsBody> body = getAnchorBody().lock();
    // Records the torch's placement relative to the body, from which updatePhase5 rebuilds
    // position and angle as the body moves.
    if (body) anchorPlacement.capture(*body, position, angle);
}

void Torch::setSprite(const std::shared_ptr<const Texture::Sprite>& newSprite) {
    sprite = std::make_shared<Render::CustomSpriteRenderable>(newSprite);
    sprite->getRenderState().setDepth(bgObjectDepth());
    // A null sprite still gets a renderable, but flameOffset keeps its previous value.
    if (!newSprite) return;
    const Texture::SpriteInstance unplaced;
    // The flameOrigin anchor mapped by an unplaced instance: an offset in unrotated sprite space
    // that updateFlamePosition turns by the torch's angle.
    flameOffset = unplaced.mapSpritePoint(*newSprite, newSprite->getAnchor("flameOrigin"), Math::Vector2());
}

void Torch::applyMapObject(const Map::MapObject& mapObject) {
    setSprite(Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, mapObject.getSpriteName()));
}

void Torch::setupFlame() {
    flame->setLength(Setting::findSetting("torch.defaultFlameLength").getDouble());
    flame->getCollisionObject()->addSharedShapeList(
        Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, "object/fixture/torchIgniteShape"),
        Math::Vector2());
    flame->setFlag(FlameObject::BlockedMoveExtinguishes, true);
}

void Torch::updateFlamePosition() {
    flame->setPosition(position + flameOffset.rotated(angle));
    if (!sprite) return;
    sprite->setOrigin(position);
    // The transform is rewritten only when the angle has changed.
    if (sprite->getSpriteInstance().getTransform().getRotation() != angle) {
        Math::Transform2D transform = sprite->getSpriteInstance().getTransform();
        transform.setRotation(angle);
        sprite->setTransform(transform);
    }
}

void Torch::emitEmber() {
    World::GameWorld* world = World::GameWorld::getInstance();
    if (!world || world->getTime() < nextEmberTime || !emberLayer || !emberType || !emberWaftShapes) return;
    if (flame->isLit()) {
        auto ember = std::make_shared<Particle::PerimeterParticle>(emberType, flame->getPosition());
        ember->setShapeFromList(*emberWaftShapes);
        emberLayer->getParticleListFor(*emberType).addParticle(ember, 1.0);
    }
    // Rescheduled even while the flame is out, so a relit torch waits out the current random wait
    // of 100 to 2000 Time units.
    nextEmberTime = world->getTime() + Timing::Time(Math::randomInt(100, 2000));
}

void Torch::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    position = mapObject.getPosition();
    angle = mapObject.getRotation();
    TWMap::readMapObjectBool(mapObject, "InitiallyLit", initiallyLit);
    applyMapObject(mapObject);
    // The slots "ignite" and "extinguish" are registered by the level loader,
    // which knows the torch as a slot listener.
}

void Torch::resolveLinks(TWMap::ParseContext& context) {
    TWMap::readMapObjectBool(*context.mapObject, "RotateWithAnchor", rotateWithAnchor);
    resolveAnchor(context);
}

void Torch::addedToWorld(World::GameWorld& world) {
    // The flame, unlit since construction, is set up and moved to the torch before initiallyLit is
    // applied, so the move from the origin cannot put it out as a blocked move.
    setupFlame();
    updateFlamePosition();
    flame->setLit(initiallyLit);
    if (sprite) world.addRenderable(std::weak_ptr<Render::Renderable>(sprite), false);
    world.addObject(flame, false);
}

void Torch::updatePhase5(World::PhaseContext&) {
    // Without a live anchor body the torch stays where parse put it, but slots and embers still
    // run.
    if (std::shared_ptr<Physics::PhysicsBody> body = getAnchorBody().lock()) {
        if (rotateWithAnchor) {
            position = anchorPlacement.worldPosition(*body);
            angle = anchorPlacement.worldAngle(*body);
        } else {
            // Without rotateWithAnchor only the position follows, by the captured offset, and the
            // angle is left alone.
            position = body->getPosition() + anchorPlacement.getWorldOffset();
        }
        updateFlamePosition();
    }
    updateSlots();
    emitEmber();
}

// Any slot other than "ignite" puts the flame out.
void Torch::onSlotSignal(const std::string& slotName) { setLit(slotName == "ignite"); }

void Torch::setLit(bool lit) { flame->setLit(lit); }

bool Torch::isLit() const { return flame->isLit(); }

}  // namespace TWObject
}  // namespace Project
