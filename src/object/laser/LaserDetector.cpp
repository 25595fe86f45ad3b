/*
 * Turns beams that fall on it into a signal. laserHit sets lit when the ray's type is accepted,
 * each updatePhase5 clears it, and beams traced after that clear set it again, so isSignalOn
 * reports the most recent trace. Phase 6 then shows the off or on sprite to match. The body,
 * sprites and renderable exist only once addedToWorld gets a body; before that, display updates do
 * nothing.
 */
#include "object/laser/LaserDetector.h"

#include "foundation/math/Color.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/render/PhysicsBodySpriteRenderable.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/map/SignalParser.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "object/laser/LaserRay.h"
#include "object/laser/LaserTypes.h"

namespace Project {
namespace TWObject {

// Cyan is accepted until parse reads a type; both sprite slots stay empty until addedToWorld.
LaserDetector::LaserDetector() : lit(false), position(), renderable(), acceptType(LaserCyan), sprites() {}

LaserDetector::~LaserDetector() {}

void LaserDetector::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    position = mapObject.getPosition();
    int type = acceptType;
    // An absent key keeps the default; a read value is normalized, so an out-of-range number
    // leaves a detector that nothing lights.
    if (TWMap::readMapObjectInt(mapObject, "LaserAcceptType", type)) acceptType = normalizeLaserType(type);
    // The sender view of context.object is registered under this map object; without a signal
    // parser no links are made.
    std::shared_ptr<TWSignal::SignalSender> sender = std::dynamic_pointer_cast<TWSignal::SignalSender>(context.object);
    if (context.signalParser) context.signalParser->addSender(mapObject, sender);
}

void LaserDetector::addedToWorld(World::GameWorld& world) {
    std::shared_ptr<Physics::PhysicsBody> body =
        addStaticBody(world, position, Math::Angle(), "object/fixture/laser/detector");
    // With no body there is no renderable, so updatePhase6Display stays a no-op and the detector
    // is never drawn.
    if (!body) return;
    // Slot 0 is off and slot 1 is on, matching the lit ? 1 : 0 choice in updatePhase6Display.
    sprites[0] = Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "object/fixture/laser/detectorOff");
    sprites[1] = Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "object/fixture/laser/detectorOn");
    renderable = std::make_shared<Render::PhysicsBodySpriteRenderable>();
    renderable->setBody(body);
    // The tint is set once here; parse is the only place acceptType is set.
    renderable->getRenderState().getColorPack().setAllColors(laserColor(acceptType));
    renderable->getRenderState().setDepth(Setting::findSetting("render.objectDepth").getDouble());
    // Shows the off sprite at the body's pose before the first step runs.
    updatePhase6Display();
    world.addRenderable(renderable, false);
}

bool LaserDetector::laserHit(const Physics::RayCastHit&, const LaserRay& ray, LaserRay&) {
    // A detector of no type is lit by nothing, not even a white beam.
    if (acceptType != LaserNone && laserAccepts(ray.laserType, acceptType)) lit = true;
    // The hit point and next are not used; returning false ends the beam here, so a detector never
    // passes a beam on.
    return false;
}

void LaserDetector::updatePhase5(World::PhaseContext& context) {
    AnchorableFixture::updatePhase5(context);
    // This runs after the base update and before later traces can set lit again.
    lit = false;
}

bool LaserDetector::inPhase6() const { return true; }

void LaserDetector::updatePhase6(World::PhaseContext&) { updatePhase6Display(); }

void LaserDetector::updatePhase6Display() {
    if (!renderable) return;
    renderable->setSprite(sprites[lit ? 1 : 0]);
    renderable->syncToBody(false);
}

}  // namespace TWObject
}  // namespace Project
