/*
 * Builds and runs the fuse bomb. When it joins the world it takes its sprite, shape list and
 * impact sounds. If the shared fuse parts are complete, it also gets an unlit FlameObject that is
 * drawn with it. Each phase 4 step moves that flame and its ignition shapes with the body, starts
 * the BaseTimedBomb timer once the flame burns, and explodes the bomb once the timer is done.
 * Phase 6 shows the timer's flash, and an explosion reaching the bomb also starts the timer.
 */
#include "object/prop/FuseBomb.h"

#include <cmath>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/ListCollisionObject.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/OrientedBox2D.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObjectProperty.h"
#include "graphics/render/PhysicsBodySpriteRenderable.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/parser/ParseContext.h"
#include "object/fire/FlameObject.h"

namespace Project {
namespace TWObject {

namespace {

// The fuse's parts, read from "prop/fuseBomb" by the first fuse bomb added
// to the world and shared by all that follow.
struct FuseParts {
    bool read = false;
    Math::Vector2 flameOrigin;
    std::shared_ptr<const Spatial::SpatialObject2D> flameShape;
    std::shared_ptr<const Spatial::SpatialObject2D> igniteBody;
    std::shared_ptr<const Spatial::SpatialObject2D> igniteFuse;
};

FuseParts& fuseParts() {
    static FuseParts parts;
    return parts;
}

void readFuseParts(const Spatial::ShapeList* list) {
    FuseParts& parts = fuseParts();
    // The parts are marked read before the null test. A first call without a list therefore leaves
    // every part empty for all later bombs, and later calls change nothing even when they bring a
    // list.
    if (parts.read) return;
    parts.read = true;
    if (!list) return;
    // Without a "flameOrigin" shape the origin stays the default vector.
    if (const Spatial::SpatialObject2D* origin = Spatial::findNamedShape(*list, "flameOrigin")) {
        parts.flameOrigin = origin->getCenter();
    }
    // Each part is the named shape's clone, held by the shared parts; a name the list lacks gives
    // null.
    const auto copy = [list](const char* name) -> std::shared_ptr<const Spatial::SpatialObject2D> {
        const Spatial::SpatialObject2D* shape = Spatial::findNamedShape(*list, name);
        if (!shape) return nullptr;
        return shape->clone();
    };
    parts.flameShape = copy("flameShape");
    parts.igniteBody = copy("flameIgniteBody");
    parts.igniteFuse = copy("flameIgniteFuse");
}

}  // namespace

FuseBomb::FuseBomb() {}

FuseBomb::~FuseBomb() {}

void FuseBomb::parse(TWMap::ParseContext& context) {
    setStoredPosition(context.mapObject->getPosition());
    setStoredAngle(context.mapObject->getRotation());
}

void FuseBomb::addedToWorld(World::GameWorld& world) {
    createSpriteRenderable(Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "object/prop/utility/fuseBomb"));
    // setShapeList takes effect only while the prop has no body, so it must come before the base
    // addedToWorld below.
    auto shapes = Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, "prop/fuseBomb");
    setShapeList(shapes);
    readFuseParts(shapes.get());
    const FuseParts& parts = fuseParts();
    // The flame is made only when all three shapes exist. Otherwise it stays null, and
    // updatePhase4 never starts the timer from it.
    if (parts.flameShape && parts.igniteBody && parts.igniteFuse) {
        flame = std::make_shared<FlameObject>(parts.flameOrigin);
        flame->setLit(false);
        flame->setLength(Setting::findSetting("fuseBomb.flameLength").getDouble());
        flame->setFlag(FlameObject::BlockedMoveExtinguishes, true);
        // The collision shape is shifted by minus the origin, so it lies relative to the fuse
        // point at which the flame is positioned.
        flame->getCollisionObject()->addShapeCopy(*parts.flameShape, Math::Vector2() - parts.flameOrigin);
        addDrawnPart(flame);
    }
    const std::string soundsPath = Setting::findSetting("fuseBomb.impSoundPathArrayPath").getString();
    if (auto sounds = Resource::findResourceAs<Resource::ResourcePathArray>(Resource::pathArrayType, soundsPath)) {
        setImpactSounds(*sounds);
    }
    PlainHoldable::addedToWorld(world);
    // Dark until the fuse burns.
    showFlash(*this);
    // placeFlame needs the body, so it runs after the base addedToWorld, and the flame joins the
    // world already placed.
    if (!flame) return;
    placeFlame();
    world.addObject(flame, false);
    if (std::shared_ptr<Physics::PhysicsBody> body = getBody()) {
        // The bomb's own body goes into both the flame's ignored and light body sets.
        flame->getIgnoredBodies().addBody(body);
        flame->getLightBodies().addBody(body);
    }
}

void FuseBomb::placeFlame() {
    std::shared_ptr<Physics::PhysicsBody> body = getBody();
    // Nothing happens until the body exists and is valid.
    if (!flame || !body || !body->isValid()) return;
    const Math::Vector2 position = body->getPosition();
    const double angle = body->getAngle().radians();
    // Position and angle are compared exactly, so any movement at all, however small, places the
    // flame again.
    if (flamePlaced && position == placedPosition && angle == placedAngle) return;
    flamePlaced = true;
    placedPosition = position;
    placedAngle = angle;
    const FuseParts& parts = fuseParts();
    // The fuse point is flameOrigin carried into world space by the body's transform. The origin
    // offset points from it back to the bomb's centre.
    const Math::Vector2 fusePoint = body->getWorldPoint(parts.flameOrigin);
    flame->setOriginOffset(getPosition() - fusePoint);
    flame->setPosition(fusePoint);
    // The flame scans for fire over the bomb's body, turned with it, and
    // about the fuse.
    std::unique_ptr<Spatial::SpatialObject2D> bodyShape = parts.igniteBody->clone();
    // Only an oriented box is turned: at an angle of π/2 its direction becomes (0, 1). Any other
    // shape is only re-centred.
    if (auto* box = dynamic_cast<Spatial::OrientedBox2D*>(bodyShape.get())) {
        box->setDirection(Math::Vector2(std::cos(angle), std::sin(angle)));
    }
    bodyShape->setCenter(position);
    std::unique_ptr<Spatial::SpatialObject2D> fuseShape = parts.igniteFuse->clone();
    fuseShape->setCenter(flame->getPosition());
    // A new list is built on each placement and replaces the previous one.
    auto list = std::make_shared<Spatial::ShapeList>("fuseBomb/ignite");
    list->addShape(*bodyShape, "");
    list->addShape(*fuseShape, "");
    igniteShapes = list;
    flame->setIgnitionShapes(igniteShapes);
}

void FuseBomb::updatePhase4(World::PhaseContext& context) {
    PlainHoldable::updatePhase4(context);
    // This comes after the base update, so the flame follows the body where this step left it.
    placeFlame();
    if (!isLit()) {
        // The step that starts the timer returns before testing it, so lighting and exploding fall
        // in different steps.
        if (flame && flame->isLit()) startFuse();
        return;
    }
    if (isFuseDone()) explode(*this);
}

void FuseBomb::updatePhase6(World::PhaseContext& context) {
    PlainHoldable::updatePhase6(context);
    showFlash(*this);
}

bool FuseBomb::hitByExplosion(const Physics::RayCastHit& hit, Math::Vector2& force) {
    // Nothing happens when already lit; the flame itself is not lit here.
    startFuse();
    return PlainHoldable::hitByExplosion(hit, force);
}

}  // namespace TWObject
}  // namespace Project
