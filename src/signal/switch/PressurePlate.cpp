/*
 * Drives a pressure plate through the world's phases. Parse takes the plate kind, the properties
 * and the sprite name. Entering the world builds a moving plate body and a fixed base body, joins
 * them with a motorised prismatic joint, and adds the sprite. Each phase 4 reads the gap between
 * the plate and the joint's far limit, sets the pressed state and the press step, locks a locking
 * plate once its signal is on, and plays the clicks. Phase 6 moves the sprite with the body. lock,
 * unlock and property changes all end in updateMotor, which rewrites the joint's motor.
 */
#include "signal/switch/PressurePlate.h"

#include <algorithm>

#include "foundation/audio/AudioPlayParams.h"
#include "foundation/audio/Sound.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/ClassSettingHandle.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PrismaticJoint.h"
#include "geometry/physics/PrismaticJointDef.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObjectProperty.h"
#include "graphics/render/PhysicsBodySpriteRenderable.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWObject {

namespace {

// Shared by every plate and read at every use, so a settings reload acts at
// once; taken again by each new plate while they hold no number.
Setting::ClassSettingHandle signalDelaySteps("pressurePlate.signalDelaySteps");
// The key is spelled "depressThreshhold" as it appears in the configuration. It is a distance in
// world units from the far end, used both for the pressed test and for the end clicks.
Setting::ClassSettingHandle depressThreshold("pressurePlate.depressThreshhold");
// The margin the plate must keep from both ends before the next click can play.
Setting::ClassSettingHandle playSoundReadyDist("pressurePlate.playSoundReadyDist");

// The pool's size comes from the configuration; a count that no sound card
// offers only wastes names.
const int maxPlateSources = 64;

// The configured count is clamped to 1..64; for example 0 or a negative count gives 1, and 200
// gives 64. Each plate builds its own pool of this size.
unsigned plateSourceCount() {
    const int count = Setting::findSetting("pressurePlate.numMultiSources").getInt();
    return static_cast<unsigned>(std::max(1, std::min(count, maxPlateSources)));
}

// Without a world instance the step is 0, so press steps taken then start at 0.
std::uint32_t currentStep() {
    const World::GameWorld* world = World::GameWorld::getInstance();
    return world ? world->getStepCount() : 0;
}

}  // namespace

// Both click sounds are looked up once for each plate. MotorForceFactor starts at 1.0 and is
// limited to 0..10.
PressurePlate::PressurePlate()
    : position(),
      rotation(),
      plateBody(),
      baseBody(),
      joint(),
      motorForceFactor(std::make_shared<Property::DoubleProperty>("MotorForceFactor", 1.0)),
      travel(0.0),
      locked(false),
      locking(false),
      pressed(false),
      pressStep(0),
      shapeListName(),
      spriteName(),
      spriteRenderable(),
      soundArmed(false),
      upSound(Resource::findResourceAs<Audio::Sound>(Resource::soundType, "mechanism/pressurePlate/up")),
      downSound(Resource::findResourceAs<Audio::Sound>(Resource::soundType, "mechanism/pressurePlate/down")),
      soundPool(plateSourceCount(), 0) {
    // Its answer turns on by itself, steps after the press: asked every time.
    setReportsChanges(false);
    signalDelaySteps.bindUntilNumeric();
    depressThreshold.bindUntilNumeric();
    playSoundReadyDist.bindUntilNumeric();
    motorForceFactor->setMinimum(0.0);
    motorForceFactor->setMaximum(10.0);
    addProperty(motorForceFactor);
    // These slots are read by updateSlots at the start of each phase 4 and handled in
    // onSlotSignal.
    addSlot("lock");
    addSlot("unlock");
}

PressurePlate::~PressurePlate() {}

bool PressurePlate::isSignalOn() const {
    if (!pressed) return false;
    // A negative delay is treated as 0. The unsigned subtraction still counts forward across a
    // wrapped step count. For example, with pressStep 100 and a delay of 30, the signal is on from
    // step 130.
    const std::uint32_t delay = static_cast<std::uint32_t>(std::max(0, signalDelaySteps->getInt()));
    return currentStep() - pressStep >= delay;
}

void PressurePlate::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    position = mapObject.getPosition();
    rotation = mapObject.getRotation();
    // Only the exact name "NonLockingPressurePlate" makes a plate that does not lock; any other
    // type name makes a locking one.
    if (mapObject.getObjectType()->getName() == "NonLockingPressurePlate") {
        shapeListName = "object/pressurePlate/nonLocking";
        locking = false;
    } else {
        shapeListName = "object/pressurePlate/locking";
        locking = true;
    }
    // This fills the properties registered in the constructor, such as MotorForceFactor, from the
    // map object.
    loadProperties(mapObject);
    spriteName = mapObject.getSpriteName();
    SignalTrigger::parse(context);
}

void PressurePlate::addedToWorld(World::GameWorld& world) {
    std::shared_ptr<const Spatial::ShapeList> shapes =
        Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, shapeListName);
    if (!shapes) return;

    // The path: the last "constraint" segment of the list. Without one, or
    // with one of no length, the plate has no travel.
    travel = 0.0;
    Math::Vector2 axis(0.0, -1.0);
    Math::Vector2 sweep;
    // Each "constraint" line segment overwrites the earlier ones, so the last one wins; entries of
    // that name that are not line segments are skipped. For example, a vector of (0,-2) gives a
    // travel of 2 and an axis of (0,-1).
    for (std::uint32_t i = 0; i < shapes->getEntryCount(); ++i) {
        const Spatial::ShapeList::ShapeListShape& entry = shapes->getEntry(i);
        if (!entry.shape || entry.shape->getName() != "constraint") continue;
        const Spatial::LineSegment2D* segment = dynamic_cast<const Spatial::LineSegment2D*>(shapes->getShape(i));
        if (!segment) continue;
        travel = segment->getLength();
        sweep = segment->getVector();
        axis = travel > 0.0 ? sweep / travel : Math::Vector2(0.0, -1.0);
    }
    // The axis stays in the base body's frame, which has the plate's
    // rotation; the sweep is a world offset for the drawing bounds.
    sweep = sweep.rotated(rotation);

    // One definition serves both bodies. The plate never sleeps, so the motor keeps acting; it
    // cannot turn and has no gravity, so only contacts push it down. The definition is then made
    // static for the base at the same position and angle.
    Physics::BodyDef def;
    def.setType(b2_dynamicBody)
        .setAllowSleep(false)
        .setFixedRotation(true)
        .setPosition(position)
        .setAngle(rotation)
        .setGravityScale(0.0f);
    Physics::PhysicsWorld& physics = world.getPhysicsWorld();
    plateBody = physics.createBody(def);
    def.setType(b2_staticBody);
    baseBody = physics.createBody(def);
    // If either body fails, both are dropped and no joint is made, so updatePhase4 returns early
    // and updateMotor does nothing.
    if (!plateBody || !baseBody) {
        plateBody.reset();
        baseBody.reset();
        return;
    }
    addBody(plateBody);
    plateBody->addShapeList(*shapes);

    Physics::PrismaticJointDef jointDef;
    jointDef.setBodyA(baseBody);
    jointDef.setBodyB(plateBody);
    // Translation 0 is the rest position at the map position, and travel is fully pressed. The
    // negative motor speed set in updateMotor drives the plate back toward 0.
    jointDef.setAxis(axis).setTranslationLimits(0.0, travel).setEnableLimit(true).setEnableMotor(true);
    joint = physics.createPrismaticJoint(jointDef);
    updateMotor();

    std::shared_ptr<const Texture::Sprite> sprite =
        Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, spriteName);
    // Without the sprite the plate still works, but it is not drawn, and phase 6 skips the sync.
    if (!sprite) return;
    spriteRenderable = std::make_shared<Render::PhysicsBodySpriteRenderable>();
    spriteRenderable->setSprite(sprite);
    spriteRenderable->setBody(plateBody);
    spriteRenderable->getRenderState().setDepth(Setting::findSetting("render.bgObjectDepth").getDouble());
    spriteRenderable->syncToBody(false);
    const Spatial::AlignedBox2D box =
        spriteRenderable->getSpriteInstance().getBounds(*sprite, spriteRenderable->getOrigin());
    // The bounds are swept along the world-space travel, so they cover the sprite at every point
    // of the plate's movement.
    world.addBoundedRenderable(spriteRenderable, false, Spatial::ShapeList(Spatial::sweptBounds(box, sweep), "bounds"),
                               Math::Vector2());
}

bool PressurePlate::inPhase4() const { return true; }

// This needs the joint. For example, with a travel of 2 and a translation of 1.5, the gap is 0.5.
double PressurePlate::getGap() const { return joint->getUpperLimit() - joint->getTranslation(); }

void PressurePlate::updatePhase4(World::PhaseContext&) {
    // The slots come first, so a lock or unlock signal acts before this step's pressed test.
    updateSlots();
    if (!joint || !joint->exists()) return;
    const double gap = getGap();
    const bool wasPressed = pressed;
    // A plate without travel sits at both ends at once: with a threshold
    // above 0 it counts as pressed, so its signal comes after the delay.
    pressed = depressThreshold->getDouble() > gap;
    // The step is noted only on the rising edge, so the delay counts from the first pressed step;
    // a release clears the signal at once.
    if (pressed && !wasPressed) pressStep = currentStep();
    if (locking && isSignalOn()) lock();
    updateClicks(gap);
}

// The clicks arm only while the plate is more than the ready distance from both ends, then fire
// once at the first end reached. For example, with travel 2, threshold 0.1 and ready 0.3, they arm
// while the gap is between 0.3 and 1.7. The up click plays once the gap reaches 1.9 or more, and
// the down click once it falls to 0.1 or less.
void PressurePlate::updateClicks(double gap) {
    const double threshold = depressThreshold->getDouble();
    const double ready = playSoundReadyDist->getDouble();
    if (soundArmed) {
        if (gap >= travel - threshold) {
            playClick(false);
            soundArmed = false;
        } else if (gap <= threshold) {
            playClick(true);
            soundArmed = false;
        }
    }
    if (!soundArmed && ready < gap && gap < travel - ready) soundArmed = true;
}

void PressurePlate::playClick(bool down) {
    soundPool.play(down ? downSound : upSound, Audio::AudioPlayParams(getPlatePosition()));
}

bool PressurePlate::inPhase6() const { return true; }

void PressurePlate::updatePhase6(World::PhaseContext&) {
    // The sprite is synced here, after the physics step, so it is drawn where the body now is.
    if (spriteRenderable) spriteRenderable->syncToBody(false);
}

void PressurePlate::onSlotSignal(const std::string& slotName) {
    if (slotName == "lock") {
        lock();
    } else if (slotName == "unlock") {
        unlock();
    }
}

// This only unlocks; the pressed state is worked out again at the next phase 4.
void PressurePlate::reset() {
    if (locked) unlock();
}

void PressurePlate::propertyChanged(Property::Property& property) {
    if (&property == motorForceFactor.get()) updateMotor();
}

void PressurePlate::lock() {
    if (locked) return;
    locked = true;
    // A speed of 0 with the locked force holds the plate at whatever translation it has now.
    updateMotor();
}

void PressurePlate::unlock() {
    if (!locked) return;
    locked = false;
    // Restarting the press step makes a plate that is still held down wait the full delay again
    // before it signals or locks again.
    pressStep = currentStep();
    updateMotor();
}

void PressurePlate::updateMotor() {
    if (!joint) return;
    if (locked) {
        // The settings are read at every call, so a reload takes effect at the next lock, unlock
        // or MotorForceFactor change. A factor of 0 leaves the free plate with no force to return.
        joint->setMaxMotorForce(Setting::findSetting("pressurePlate.lockedForce").getFloat());
        joint->setMotorSpeed(0.0);
    } else {
        joint->setMaxMotorForce(Setting::findSetting("pressurePlate.maxForce").getFloat() *
                                static_cast<float>(motorForceFactor->getValue()));
        joint->setMotorSpeed(-Setting::findSetting("pressurePlate.motorSpeed").getDouble());
    }
}

// This falls back to the map position before the body exists or when creating it failed.
Math::Vector2 PressurePlate::getPlatePosition() const { return plateBody ? plateBody->getPosition() : position; }

}  // namespace TWObject
}  // namespace Project
