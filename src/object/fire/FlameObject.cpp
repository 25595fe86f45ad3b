/*
 * Runs a flame at a point that lights itself from nearby burning flames, draws an outline and a
 * light, and plays ignite and extinguish sounds. Whether it burns is kept only in its collision
 * object's enabled flag, and setLit keeps the light sprite and the background light in step with
 * that flag. In phase 5 an unlit, ignitable flame searches the fire layer through an ignite
 * filter. In phase 6 the flame eases its velocity toward its movement and moves its lights.
 */
#include "object/fire/FlameObject.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "foundation/audio/AudioPlayParams.h"
#include "foundation/audio/Sound.h"
#include "foundation/math/ColorPack.h"
#include "foundation/math/Transform2D.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/ClassSettingGroup.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionCategories.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/collision/CollisionObjectAppendOperator.h"
#include "geometry/collision/CollisionQuery.h"
#include "geometry/collision/ListCollisionObject.h"
#include "geometry/physics/PhysicsQueries.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/render/CustomSpriteRenderable.h"
#include "graphics/render/RenderRegistryInterface.h"
#include "graphics/render/RenderingInterface.h"
#include "graphics/texture/Sprite.h"
#include "object/fire/FireIgniteFilter.h"
#include "object/fire/FlameOutline.h"

namespace Project {
namespace TWObject {

namespace {

// Shared by every flame, bound by the first one built.
Setting::ClassSettingHandle drawDebug("effect.flameObject.drawDebug");
Setting::ClassSettingHandle maxFlameAccel("effect.flameObject.maxFlameAccel");
Setting::ClassSettingHandle baseLightRadius("effect.flameObject.baseLightRadius");
Setting::ClassSettingHandle lengthRadiusFactor("effect.flameObject.lengthRadiusFactor");
Setting::ClassSettingHandle renderRadiusFactor("effect.flameObject.renderRadiusFactor");
Setting::ClassSettingHandle subdivLengthBase("effect.flameObject.subdivLengthBase");
Setting::ClassSettingHandle subdivLengthDivisor("effect.flameObject.subdivLengthDivisor");
Setting::ClassSettingHandle maxSubdivLevel("effect.flameObject.maxSubdivLevel");
Setting::ClassSettingHandle brightness("effect.flameObject.brightness");
// The group lets the constructor's bindOnce bind all nine handles together.
Setting::ClassSettingGroup flameSettings({&drawDebug, &maxFlameAccel, &baseLightRadius, &lengthRadiusFactor,
                                          &renderRadiusFactor, &subdivLengthBase, &subdivLengthDivisor,
                                          &maxSubdivLevel, &brightness});

// The flame's collision object: it lets a shape found on the fire layer
// lead back to its flame without trusting an untyped owner pointer.
class FlameCollisionObject : public Collision::ListCollisionObject {
public:
    explicit FlameCollisionObject(FlameObject* flame)
        : Collision::ListCollisionObject(Collision::layerSetOf(Collision::FireLayer)), flame(flame) {
        setOwner(flame);
    }
    // Read back by flameOf after a dynamic_cast, so only collision objects built here lead to a
    // flame.
    FlameObject* const flame;
};

// Looks up a sound resource by name; playSound skips an empty result.
std::shared_ptr<const Audio::Sound> findSound(const char* name) {
    return Resource::findResourceAs<Audio::Sound>(Resource::soundType, name);
}

}  // namespace

// A negative multiSourceSize is clamped to zero first, because casting it to unsigned would give a
// huge pool size.
FlameObject::FlameObject(const Math::Vector2& position)
    : collisionObject(std::make_shared<FlameCollisionObject>(this)),
      lightSprite(std::make_shared<Render::CustomSpriteRenderable>(
          Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "light/lightRadius"))),
      igniteFilter(std::make_shared<FireIgniteFilter>()),
      length(16.0),
      velocityFixed(false),
      previousPosition(position),
      lastOrigin(position),
      scale(1.0),
      options{true, true, false, true, true, true},
      soundPool(static_cast<unsigned>(
                    std::max(0, Setting::findSetting("effect.flameObject.multiSourceSize").getInt())),
                0) {
    // Must run before updateLightRadius below reads the light settings.
    flameSettings.bindOnce();
    collisionObject->setPosition(position);

    Render::RenderState& light = lightSprite->getRenderState();
    light.setAdditiveBlend();
    light.setDepth(Setting::findSetting("render.lightDepth").getDouble());
    // A warm colour at full alpha; updatePhase6 replaces the alpha each step with the clamped
    // brightness setting.
    light.setColorPack(OpenGL::ColorPack(OpenGL::Color(1.0f, 0.8f, 0.5f, 1.0f)));
    lightSprite->setOrigin(position);

    // Line of sight and blocked moves stop at solid fixtures that collide with projectiles. Unlike
    // an explosion's filter, this one lets sensors block too.
    blockFilter.setCategoryMode(Physics::MatchAnyBit);
    blockFilter.setCategoryBits(Collision::CategoriesSolid);
    blockFilter.setMaskMode(Physics::MatchAnyBit);
    blockFilter.setMaskBits(Collision::CategoryProjectile);
    blockFilter.setIgnoreSensors(false);

    sounds[IgniteSound] = findSound("fire/ignite");
    sounds[ExtinguishSound] = findSound("fire/extinguish");

    const OpenGL::Color flameColor(OpenGL::Color::orange,
                                   Setting::findSetting("effect.flameObject.defaultAlpha").getFloat());
    OpenGL::ColorPack pack(flameColor);
    pack.setColor(OpenGL::ColorPack::glowFactorIndex, flameColor);
    getRenderState().setColorPack(pack);

    bgLight.setPosition(position);
    // A new flame starts lit, and bgLight already has its position when setLit enables it.
    setLit(true);
    updateLightRadius();
}

FlameObject::~FlameObject() {}

FlameObject* FlameObject::flameOf(const Collision::CollisionObject& object) {
    // Any other kind of collision object on the fire layer yields null, rather than an owner cast
    // to the wrong type.
    const FlameCollisionObject* flameObject = dynamic_cast<const FlameCollisionObject*>(&object);
    return flameObject ? flameObject->flame : nullptr;
}

bool FlameObject::isLit() const { return collisionObject->isEnabled(); }

// The background light needs both a burning flame and the BackgroundLight option; setFlag applies
// the same rule when the option changes.
void FlameObject::setLit(bool lit) {
    collisionObject->setEnabled(lit);
    lightSprite->getRenderState().setVisible(lit);
    bgLight.setEnabled(lit && options[BackgroundLight]);
}

void FlameObject::extinguish() {
    if (!isLit()) return;
    setLit(false);
    playSound(sounds[ExtinguishSound]);
}

// An index outside 0..OptionCount-1 reads as false instead of indexing past options.
bool FlameObject::getFlag(int index) const { return index >= 0 && index < OptionCount && options[index]; }

void FlameObject::setFlag(int index, bool value) {
    if (index < 0 || index >= OptionCount) return;
    options[index] = value;
    if (index == BackgroundLight) bgLight.setEnabled(isLit() && value);
}

void FlameObject::setLength(double value) {
    length = value;
    updateLightRadius();
}

void FlameObject::setScale(double value) {
    scale = value;
    updateLightRadius();
}

Math::Vector2 FlameObject::getPosition() const { return collisionObject->getPosition(); }

void FlameObject::setPosition(const Math::Vector2& position) {
    const Math::Vector2 delta = position - getPosition();
    // Ignition shapes move by the same delta, so they keep their offset from the flame: a move
    // from (0,0) to (5,2) shifts each shape by (5,2).
    for (const std::shared_ptr<Spatial::SpatialObject2D>& shape : ignitionShapes) shape->translate(delta);
    collisionObject->setPosition(position);
    const Math::Vector2 origin = getFlameOrigin();
    // Only a burning flame whose origin moved is tested. A solid blocker on the segment from the
    // last origin to the new one puts the flame out.
    if (options[BlockedMoveExtinguishes] && isLit() && origin != lastOrigin) {
        World::GameWorld* world = World::GameWorld::getInstance();
        if (world &&
            !Physics::isSegmentClear(world->getPhysicsWorld(), lastOrigin, origin, blockFilter, ignoredBodies)) {
            extinguish();
        }
    }
    // Updated even when no test ran, so a later check starts from the current origin and not from
    // an old one.
    lastOrigin = origin;
}

void FlameObject::setFixedVelocity(const Math::Vector2& value) {
    velocity = value;
    velocityFixed = true;
}

void FlameObject::setIgnitionShapes(const std::shared_ptr<const Spatial::ShapeList>& list) {
    // A null list leaves no ignition shapes, and findIgnitionSource then searches with the
    // collision object's own shapes.
    ignitionShapes.clear();
    if (!list) return;
    for (std::uint32_t i = 0; i < list->getEntryCount(); ++i) {
        const Spatial::SpatialObject2D* shape = list->getShape(i);
        // Only solid entries are kept, and they are cloned because setPosition translates them
        // while the list is const.
        if (shape && list->getEntry(i).solid) ignitionShapes.push_back(shape->clone());
    }
}

void FlameObject::setSound(int index, const std::shared_ptr<const Audio::Sound>& sound) {
    if (index >= 0 && index < SoundCount) sounds[index] = sound;
}

std::shared_ptr<const Audio::Sound> FlameObject::getSound(int index) const {
    return index >= 0 && index < SoundCount ? sounds[index] : std::shared_ptr<const Audio::Sound>();
}

void FlameObject::playSound(const std::shared_ptr<const Audio::Sound>& sound) {
    // Plays through the pool at the flame's current position.
    if (sound) soundPool.play(sound, Audio::AudioPlayParams(getPosition()));
}

void FlameObject::setLightColor(const OpenGL::Color& color) {
    // Sets the whole main colour, but updatePhase6 overwrites its alpha every step.
    lightSprite->getRenderState().getColorPack().setMainColor(color);
}

bool FlameObject::hasLineOfSightTo(const Math::Vector2& target) const {
    if (!options[NeedsLineOfSight]) return true;
    World::GameWorld* world = World::GameWorld::getInstance();
    if (!world) return true;
    const Math::Vector2 origin = getFlameOrigin();
    Physics::PhysicsWorld& physics = world->getPhysicsWorld();
    // An origin inside a blocking fixture sees nothing, whatever the segment test would return.
    if (!Physics::isPointClear(physics, origin, blockFilter, ignoredBodies)) return false;
    return Physics::isSegmentClear(physics, origin, target, blockFilter, ignoredBodies);
}

int FlameObject::getSubdivisionLevel() const {
    const double divisor = subdivLengthDivisor->getDouble();
    // Example: with base 16, divisor 8 and maximum 3, length 30 gives 1.75 and so level 1, and
    // length 40 gives 3, the maximum. A zero divisor, a negative or NaN result, or a negative
    // maximum each give 0.
    double level = divisor != 0.0 ? (length - subdivLengthBase->getDouble()) / divisor : 0.0;
    if (!(level > 0.0)) level = 0.0;
    const int most = maxSubdivLevel->getInt();
    return level >= most ? std::max(0, most) : static_cast<int>(level);
}

double FlameObject::getBoundingRadius() const { return flameExtent(velocity, length); }

bool FlameObject::isVisible(Render::RenderRegistryInterface& registry) {
    // An unlit flame is drawn only in debug mode, which shows just its shapes and origin.
    if (!isLit() && !drawDebug->getBool()) return false;
    if (!BaseRenderable::isVisible(registry)) return false;
    std::shared_ptr<const Spatial::SpatialObject2D> view = registry.getLayerObject(getLayer());
    return !view || view->intersects(Spatial::Circle(getPosition(), getBoundingRadius()));
}

void FlameObject::render(Render::RenderingInterface& renderer) {
    renderer.unbind();
    if (isLit()) drawFlameOutline(getPosition(), velocity, length, runningTime, getSubdivisionLevel());
    if (!drawDebug->getBool()) return;
    // Debug drawing shows the ignition shapes in white, the collision shapes in grey, and the
    // origin as a red circle of radius 4 with 64 segments.
    auto useColor = [&renderer](const OpenGL::Color& color) {
        renderer.applyColor(color);
        renderer.applyGlowFactor(color);
    };
    useColor(OpenGL::Color(OpenGL::Color::white, 1.0f));
    for (const auto& shape : ignitionShapes) OpenGL::drawSpatialObject(*shape, false);
    useColor(OpenGL::Color(OpenGL::Color::grey, 1.0f));
    Iterator::Iterator<std::shared_ptr<const Spatial::SpatialObject2D>> shapes = collisionObject->getShapes();
    while (shapes.hasNext()) OpenGL::drawSpatialObject(*shapes.next(), false);
    useColor(OpenGL::Color(OpenGL::Color::red, 1.0f));
    OpenGL::drawCircle(getFlameOrigin(), 4.0, false, 64);
}

void FlameObject::addedToWorld(World::GameWorld& world) {
    // The flame registers itself through its self pointer; if that pointer has expired, only the
    // light sprite is added.
    std::shared_ptr<FlameObject> self = std::dynamic_pointer_cast<FlameObject>(getSelf().lock());
    if (self) world.addRenderable(std::weak_ptr<Render::Renderable>(self), false);
    world.addRenderable(std::weak_ptr<Render::Renderable>(lightSprite), false);
    // Putting the collision object on the fire layer is what lets other flames find this one.
    world.getCollisionManager().addObject(collisionObject);
}

FlameObject* FlameObject::findIgnitionSource() {
    World::GameWorld* world = World::GameWorld::getInstance();
    if (!world) return nullptr;
    Collision::CollisionQuery query(Collision::layerSetOf(Collision::FireLayer));
    query.setRelation(Spatial::Intersects);
    // A live override filter replaces the default one; once the override expires, the default
    // IgnitesOthers filter applies again.
    std::shared_ptr<FireIgniteFilter> filter = igniteFilterOverride.lock();
    query.getFilters().addFilter(filter ? filter : igniteFilter);

    Collision::CollisionObjectList found;
    Collision::CollisionObjectAppendOperator<Collision::CollisionObjectList> collect(&found);
    const Collision::CollisionManager& manager = world->getCollisionManager();
    if (!ignitionShapes.empty()) {
        for (const auto& shape : ignitionShapes) manager.query(*shape, query, collect);
    } else {
        Iterator::Iterator<std::shared_ptr<const Spatial::SpatialObject2D>> shapes = collisionObject->getShapes();
        while (shapes.hasNext()) manager.query(*shapes.next(), query, collect);
    }
    Iterator::Iterator<std::weak_ptr<Collision::CollisionObject>> results = found.getIterator();
    while (results.hasNext()) {
        std::shared_ptr<Collision::CollisionObject> object = results.next().lock();
        FlameObject* source = object ? flameOf(*object) : nullptr;
        // The first other flame in result order that is in line of sight wins. This flame's own
        // object can turn up in the results and is skipped.
        if (source && source != this && hasLineOfSightTo(source->getFlameOrigin())) return source;
    }
    return nullptr;
}

void FlameObject::updatePhase5(World::PhaseContext& context) {
    if (isLit() || !options[Ignitable]) return;
    // On the first pass the flame only asks to be run again; the search happens on a later pass.
    if (context.getPass() == 0) {
        context.scheduleRerun(getSelf().lock());
        return;
    }
    if (!findIgnitionSource()) return;
    setLit(true);
    playSound(sounds[IgniteSound]);
}

void FlameObject::updatePhase6(World::PhaseContext& context) {
    const double dt = context.getTime().getSeconds();
    const Math::Vector2 position = getPosition();
    // A fixed velocity keeps its value, and a zero step is skipped so there is no division by
    // zero.
    if (!velocityFixed && dt > 0) {
        // The target is the reverse of the movement per second: a move from (0,0) to (2,0) in 0.1
        // s gives (-20,0).
        const Math::Vector2 target = (previousPosition - position) / dt;
        const Math::Vector2 diff = target - velocity;
        if (!diff.isZero()) {
            const double maxStep = maxFlameAccel->getDouble() * dt;
            const double distance = diff.length();
            // The velocity moves at most maxFlameAccel·dt toward the target. With 100 and 0.1 that
            // is 10, so a gap of 25 closes by 10 and a gap of 5 snaps to the target.
            velocity = maxStep >= distance ? target : velocity + diff * (maxStep / distance);
        }
    }
    // Updated every step, fixed velocity or not, so the next target spans exactly one step of
    // movement.
    previousPosition = position;
    const double shine = brightness->getDouble();
    bgLight.setPosition(position);
    bgLight.setBrightness(shine);
    lightSprite->setOrigin(position);
    OpenGL::ColorPack& lightColors = lightSprite->getRenderState().getColorPack();
    OpenGL::Color lightColor = lightColors.getMainColor();
    // The background light gets the raw brightness, while the sprite alpha clamps it to 0..1.
    lightColor.setAlpha(static_cast<float>(std::min(1.0, std::max(0.0, shine))));
    lightColors.setMainColor(lightColor);
    runningTime += context.getTime();
}

void FlameObject::updateLightRadius() {
    // Example: base 32, factor 2, length 16 and scale 1 give a radius of 64.
    const double radius = (baseLightRadius->getDouble() + lengthRadiusFactor->getDouble() * length) * scale;
    std::shared_ptr<const Texture::Sprite> sprite = lightSprite->getSprite().lock();
    if (sprite && sprite->getWidth() > 0) {
        Math::Transform2D transform = lightSprite->getSpriteInstance().getTransform();
        // Scales the sprite so its half-width equals the radius times renderRadiusFactor: a sprite
        // 128 wide at radius 64 scales by renderRadiusFactor. A missing or zero-width sprite is
        // left alone.
        transform.setUniformGlobalScale(radius / (sprite->getWidth() * 0.5) * renderRadiusFactor->getDouble());
        lightSprite->setTransform(transform);
    }
    // fabs keeps the background light's radius positive under a negative scale or factor.
    bgLight.setRadius(std::fabs(radius));
}

}  // namespace TWObject
}  // namespace Project
