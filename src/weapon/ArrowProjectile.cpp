/*
 * Flies an arrow sprite with a flame object riding along. The flame's only collision shape is the
 * segment covered in the last move, so it lights what the arrow passes. Each phase 2 updates the
 * velocity for the arrow type, and onMoved stretches the segment back to the previous position.
 * onHit pins the arrow to the body it struck, phase 4 carries it along with that body, and the
 * next phase 2 shrinks the flame. The arrow removes itself when its vanish time passes or its body
 * is gone.
 */
#include "weapon/ArrowProjectile.h"

#include "foundation/audio/Sound.h"
#include "foundation/math/Color.h"
#include "foundation/math/ColorPack.h"
#include "foundation/math/Transform2D.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/NumberTables.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/ListCollisionObject.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/physics/RayCastHit.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/render/RenderingInterface.h"
#include "graphics/texture/Sprite.h"
#include "object/fire/FlameObject.h"
#include "object/target/ImpactTarget.h"
#include "object/target/KeplerBodyManager.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerAudio.h"
#include "weapon/ArrowIgniteFilter.h"

namespace Project {
namespace TWWeapon {

// This map is shared by all arrows. Its keys are speeds and its values are weak, so a sound can
// expire once no one else holds it.
std::map<double, std::weak_ptr<const Audio::Sound>> ArrowProjectile::hitSounds;

namespace {

const char* arrowSpriteName(std::int32_t type) {
    switch (type) {
        case ArrowProjectile::newtonArrow: return "weapon/crossbow/newtonArrow";
        case ArrowProjectile::keplerArrow: return "weapon/crossbow/keplerArrow";
        default: return nullptr;
    }
}

Timing::Time settingMilliseconds(const char* key) { return Timing::Time(Setting::findSetting(key).getInt()); }

}  // namespace

std::shared_ptr<TWObject::FlameObject> createArrowFlame(const Math::Vector2& position) {
    std::shared_ptr<TWObject::FlameObject> flame = std::make_shared<TWObject::FlameObject>(position);
    flame->setLength(Setting::findSetting("crossbow.arrowFlameLength").getDouble());
    flame->setLit(false);
    // The flame and its glow share the orange colour, with the alpha taken from the setting.
    const OpenGL::Color color(OpenGL::Color::orange, Setting::findSetting("crossbow.arrowFlameAlpha").getFloat());
    OpenGL::ColorPack pack(color);
    pack.setColor(OpenGL::ColorPack::glowFactorIndex, color);
    flame->getRenderState().setColorPack(pack);
    flame->getRenderState().setDepth(Setting::findSetting("render.playerEffectDepth").getDouble());
    return flame;
}

ArrowProjectile::ArrowProjectile(std::int32_t type, const Math::Vector2& position, const Math::Vector2& velocity)
    : arrowType(type),
      flame(createArrowFlame(position)),
      igniteFilter(std::make_shared<ArrowIgniteFilter>()),
      stuck(false) {
    // The flame lights along the path just flown (a one-unit segment until
    // the first move stretches it) and is never blown out by the move itself.
    flame->setFlag(TWObject::FlameObject::BlockedMoveExtinguishes, false);
    flame->getCollisionObject()->clearShapes();
    flightSegment = std::make_shared<Spatial::LineSegment2D>(position, position + Math::Vector2(1.0, 0.0));
    flame->getCollisionObject()->addShape(flightSegment);
    // Every ArrowIgniteFilter checks this flag, including this arrow's own filter, which rejects
    // flames so flagged.
    flame->setFlag(TWObject::FlameObject::NoArrowIgnition, true);
    flame->setSound(TWObject::FlameObject::IgniteSound, std::shared_ptr<const Audio::Sound>());
    flame->setIgniteFilter(igniteFilter);

    getRenderState().setDepth(Setting::findSetting("render.playerEffectDepth").getDouble());
    setPosition(position);
    setVelocity(velocity);
    setArrowType(type);
    setLit(false);
    // The first arrow built loads the table for all arrows; later ones find it filled.
    if (hitSounds.empty()) loadHitSounds();
}

ArrowProjectile::~ArrowProjectile() {}

void ArrowProjectile::loadHitSounds() {
    for (const auto& entry :
         Resource::readNumberKeyedResources<Audio::Sound>("weapon/crossbowHitSoundMap", Resource::soundType)) {
        hitSounds[entry.first] = entry.second;
    }
}

std::shared_ptr<const Audio::Sound> ArrowProjectile::findHitSound(double speed) {
    if (hitSounds.empty()) loadHitSounds();
    // lower_bound takes the first key not below the speed. With keys 5, 10 and 20, a speed of 7
    // plays the sound for 10, and a speed above 20 plays nothing.
    auto it = hitSounds.lower_bound(speed);
    if (it == hitSounds.end()) return std::shared_ptr<const Audio::Sound>();
    return it->second.lock();
}

void ArrowProjectile::setArrowType(std::int32_t type) {
    arrowType = type;
    const char* name = arrowSpriteName(type);
    sprite = name ? Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, name)
                  : std::shared_ptr<const Texture::Sprite>();
}

void ArrowProjectile::setLit(bool lit) { flame->setLit(lit); }

bool ArrowProjectile::isLit() const { return flame->isLit(); }

Math::Vector2 ArrowProjectile::nextVelocity(std::int32_t type, const Math::Vector2& position,
                                            const Math::Vector2& velocity, const Timing::Time& step) {
    switch (type) {
        case newtonArrow: {
            World::GameWorld* world = World::GameWorld::getInstance();
            if (!world) return velocity;
            // With gravity (0, -10) and a 0.02 s step, the vertical velocity drops by 0.2 per
            // step.
            return velocity + world->getPhysicsWorld().getGravity() * step.getSeconds();
        }
        case keplerArrow: {
            const KeplerBodyManager* manager = KeplerBodyManager::getInstance();
            return manager ? velocity + manager->getAcceleration(position) : velocity;
        }
        // An unknown type, a Newton arrow without a world and a Kepler arrow without a manager all
        // keep their velocity.
        default:
            return velocity;
    }
}

void ArrowProjectile::setPosition(const Math::Vector2& value) {
    PointProjectile::setPosition(value);
    flame->setPosition(value);
}

void ArrowProjectile::setVelocity(const Math::Vector2& value) {
    // A zero velocity keeps the last angle, so an arrow stopped by onHit stays pointing the way it
    // flew.
    if (!value.isZero()) rotation = Math::Angle(value);
    PointProjectile::setVelocity(value);
}

void ArrowProjectile::addedToWorld(World::GameWorld& world) {
    std::shared_ptr<ArrowProjectile> self = std::dynamic_pointer_cast<ArrowProjectile>(getSelf().lock());
    // Registering as a renderable needs a shared self. Without one the arrow is never drawn,
    // though its flame is still added.
    if (self) world.addRenderable(std::weak_ptr<Render::Renderable>(self), false);
    world.addObject(flame, false);
    // Starts the flight lifetime; onHit later replaces it with the hit lifetime, counted from the
    // moment of the hit.
    vanishTime = world.getTime() + settingMilliseconds("crossbow.arrowFlyVanishTime");
}

void ArrowProjectile::updatePhase2(World::PhaseContext& context) {
    World::GameWorld* world = World::GameWorld::getInstance();
    if (stuck) {
        // The first step after the hit: a smaller flame that lights nothing
        // more and casts no background light.
        if (flame->getCollisionObject()->getShapeCount() > 0) {
            // This runs once, because clearing the shapes makes the count 0 on later steps. A
            // flame length of 40 becomes 20.
            flame->setLength(flame->getLength() * 0.5);
            flame->getCollisionObject()->clearShapes();
            flightSegment.reset();
            flame->setIgnitable(false);
            flame->setFlag(TWObject::FlameObject::BackgroundLight, false);
        }
    } else {
        setVelocity(nextVelocity(arrowType, getPosition(), getVelocity(), context.getTime()));
    }
    if (!world) return;
    // An arrow that struck no body holds an empty weak pointer, which counts as expired. It is
    // therefore removed at the first phase 2 that sees it stuck.
    if (world->getTime() >= vanishTime || (stuck && stuckBody.expired())) world->removeObject(this);
}

void ArrowProjectile::updatePhase4(World::PhaseContext&) {
    std::shared_ptr<Physics::PhysicsBody> body = stuckBody.lock();
    if (!body) return;
    // Rebuilds the world position and angle from the offsets stored at the hit, so the arrow rides
    // along as the body moves and turns.
    setPosition(body->getWorldPoint(stuckLocalPoint));
    rotation = body->getAngle() + stuckLocalAngle;
}

void ArrowProjectile::onMoved(const Math::Vector2& oldPosition) {
    if (!flightSegment || flame->getCollisionObject()->getShapeCount() == 0) return;
    // A move from (0, 0) to (3, 4) gives back = (-3, -4). The segment's end is placed that far
    // from its start, and the flame's origin offset is half of it, (-1.5, -2).
    const Math::Vector2 back = oldPosition - getPosition();
    flightSegment->setEnd(flightSegment->getStart() + back);
    flame->setOriginOffset(back * 0.5);
}

void ArrowProjectile::onHit(const Physics::RayCastHit& hit) {
    // The speed is taken before the velocity is zeroed, because it chooses the hit sound.
    const double speed = getVelocity().length();
    setVelocity(Math::Vector2());
    stuck = true;

    std::shared_ptr<Physics::PhysicsBody> body = hit.getBody().lock();
    stuckBody = body;
    if (body) {
        stuckLocalPoint = body->getLocalPoint(hit.getPoint());
        // The angle is kept relative to the body, so turning with the body in phase 4 keeps the
        // arrow's pose.
        stuckLocalAngle = Math::AngleDelta(body->getAngle().sweepTo(rotation));
        ImpactTarget* target = dynamic_cast<ImpactTarget*>(body->getParent());
        // The struck body's parent learns of the impact only if it is an ImpactTarget that accepts
        // this body.
        if (target && target->acceptsImpact(body)) target->impact(body);
    }

    playHitSound(findHitSound(speed), hit.getPoint());
    World::GameWorld* world = World::GameWorld::getInstance();
    if (world) vanishTime = world->getTime() + settingMilliseconds("crossbow.arrowHitVanishTime");
}

void ArrowProjectile::playHitSound(const std::shared_ptr<const Audio::Sound>& sound, const Math::Vector2& point) {
    if (!sound) return;
    std::shared_ptr<TWPlayer::PlayerAudio> audio =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerAudio);
    // Heard like any sound of the world: softer far from the player.
    if (audio) audio->playSoundAt(sound, point, false);
}

void ArrowProjectile::render(Render::RenderingInterface& renderer) {
    // Without a sprite, or when binding it fails, nothing is drawn.
    if (!sprite || !renderer.bindSprite(sprite.get())) return;
    Math::Transform2D transform;
    transform.setRotation(rotation);
    spriteInstance.setTransform(transform);
    spriteInstance.draw(*sprite, getPosition());
}

}  // namespace TWWeapon
}  // namespace Project
