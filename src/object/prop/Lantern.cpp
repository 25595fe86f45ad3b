/*
 * Gives each lantern a FlameObject that is a separate world object but follows the lantern's body.
 * The flame's origin and shape come from one process-wide record that is filled once. addedToWorld
 * builds the flame and adds it to the world before the holdable's own addedToWorld runs, then
 * places and lights it afterward. Phase 4 moves the flame to the body's world point for that
 * origin.
 */
#include "object/prop/Lantern.h"

#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/ListCollisionObject.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObjectProperty.h"
#include "graphics/render/PhysicsBodySpriteRenderable.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "object/fire/FlameObject.h"

namespace Project {
namespace TWObject {

namespace {

// The flame's parts, read from the shape list of the first lantern added to
// the world and shared by every lantern.
struct LanternParts {
    // Set by the first call even when the list is null; after that the record never changes.
    bool read = false;
    Math::Vector2 flameOrigin;
    std::shared_ptr<const Spatial::SpatialObject2D> flameShape;
};

// A function-local static, built on the first call and kept for the rest of the program, across
// levels.
LanternParts& lanternParts() {
    static LanternParts parts;
    return parts;
}

void readLanternParts(const Spatial::ShapeList* list) {
    LanternParts& parts = lanternParts();
    if (parts.read) return;
    parts.read = true;
    if (!list) return;
    if (const Spatial::SpatialObject2D* origin = Spatial::findNamedShape(*list, "flameOrigin")) {
        parts.flameOrigin = origin->getCenter();
    }
    if (const Spatial::SpatialObject2D* flameShape = Spatial::findNamedShape(*list, "flameShape")) {
        parts.flameShape = flameShape->clone();
    }
}

}  // namespace

Lantern::Lantern() : initiallyLit(false) {}

Lantern::~Lantern() {}

void Lantern::parse(TWMap::ParseContext& context) {
    // Read before the base parse, and used only in addedToWorld to light the flame.
    TWMap::readMapObjectBool(*context.mapObject, "InitiallyLit", initiallyLit);
    PlainHoldable::parse(context);
}

void Lantern::addedToWorld(World::GameWorld& world) {
    readLanternParts(getShapeList().get());
    const LanternParts& parts = lanternParts();
    if (parts.flameShape) {
        flame = std::make_shared<FlameObject>(parts.flameOrigin);
        flame->setLength(Setting::findSetting("lantern.flameLength").getDouble());
        flame->setScale(Setting::findSetting("lantern.lightSizeFactor").getDouble());
        flame->setFlag(FlameObject::BlockedMoveExtinguishes, true);
        if (const std::shared_ptr<Render::PhysicsBodySpriteRenderable> sprite = getSpriteRenderable()) {
            // The flame sits 0.1 deeper than the lantern's sprite; with no sprite, the flame keeps
            // its own depth.
            flame->getRenderState().setDepth(sprite->getRenderState().getDepth() + 0.1);
        }
        addDrawnPart(flame);
        // The shape is shifted by minus the origin so it lines up with the flame's position, which
        // is the origin's world point. For example, an origin at (0, 2) shifts the shape by (0,
        // -2).
        flame->getCollisionObject()->addShapeCopy(*parts.flameShape, Math::Vector2() - parts.flameOrigin);
        // Added before PlainHoldable::addedToWorld, while the flame is still unplaced and unlit.
        world.addObject(flame, false);
    }
    PlainHoldable::addedToWorld(world);
    if (!flame) return;
    // Placed only after the base has run, once the lantern has its position.
    flame->setPosition(getPosition());
    flame->setLit(initiallyLit);
}

void Lantern::updatePhase4(World::PhaseContext& context) {
    PlainHoldable::updatePhase4(context);
    std::shared_ptr<Physics::PhysicsBody> body = getBody();
    // getWorldPoint makes the flame follow the lantern's rotation as well as its position. With a
    // missing or invalid body, the flame stays where it was.
    if (flame && body && body->isValid()) flame->setPosition(body->getWorldPoint(lanternParts().flameOrigin));
}

}  // namespace TWObject
}  // namespace Project
