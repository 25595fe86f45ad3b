/*
 * Takes in beams and sends them on from its own body, one step later. laserHit collects the types
 * that hit it in pendingType during a step. The next step's pass 0 moves that into currentType and
 * clears pendingType, and pass 1 traces a beam of that type from the emitOrigin shape along the
 * body's angle. Its signal is on while currentType is not none. When it turns with a captured
 * anchor, the rotator steps the angle relative to the anchor; otherwise it turns the body
 * directly.
 */
#include "object/laser/LaserRedirector.h"

#include "foundation/math/Color.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/render/PhysicsBodySpriteRenderable.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/map/SignalParser.h"
#include "level/parser/ParseContext.h"
#include "object/laser/LaserRay.h"
#include "object/laser/LaserTypes.h"
#include "geometry/spatial/SpatialObjectProperty.h"

namespace Project {
namespace TWObject {

LaserRedirector::LaserRedirector()
    : position(),
      initialAngle(),
      rotatorAngle(),
      emitOrigin(),
      currentType(LaserNone),
      pendingType(LaserNone),
      renderable(),
      sprites() {
    // These properties let a property setter reach the rotator's rate factor, target and
    // acceleration factor by name.
    addProperty(getRateFactorProperty());
    addProperty(getTargetProperty());
    addProperty(getAccelFactorProperty());
}

LaserRedirector::~LaserRedirector() {}

void LaserRedirector::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    position = mapObject.getPosition();
    initialAngle = mapObject.getRotation();
    rotatorAngle = initialAngle;
    setTargetAngle(initialAngle);
    std::shared_ptr<TWSignal::SignalSender> sender = std::dynamic_pointer_cast<TWSignal::SignalSender>(context.object);
    // It is registered as a sender; isSignalOn reports whether it re-emitted a beam this step.
    if (context.signalParser) context.signalParser->addSender(mapObject, sender);
}

void LaserRedirector::anchorUpdated() {
    AnchorableFixture::anchorUpdated();
    // After the base class captures the offset, the angle relative to the anchor is set to the map
    // rotation; pass 0 then steps it as the rotator angle.
    if (isOffsetCaptured()) setAnchorAngleOffset(Math::AngleDelta(initialAngle));
}

void LaserRedirector::addedToWorld(World::GameWorld& world) {
    std::shared_ptr<const Spatial::ShapeList> shapes =
        Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, "object/fixture/laser/redirector");
    std::shared_ptr<Physics::PhysicsBody> body = addStaticBody(world, position, initialAngle, shapes);
    if (!body) return;
    // emitOrigin is taken from the first entry named "emitOrigin", in body-local units; without
    // one it stays (0, 0), the body's origin.
    if (shapes) {
        for (std::uint32_t i = 0; i < shapes->getEntryCount(); ++i) {
            const Spatial::SpatialObject2D* shape = shapes->getShape(i);
            const auto& property = shapes->getEntry(i).shape;
            if (shape && property && property->getName() == "emitOrigin") {
                emitOrigin = shape->getCenter();
                break;
            }
        }
    }
    sprites[0] = Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "object/fixture/laser/redirectorOff");
    sprites[1] = Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "object/fixture/laser/redirectorOn");
    renderable = std::make_shared<Render::PhysicsBodySpriteRenderable>();
    renderable->setBody(body);
    renderable->getRenderState().setDepth(Setting::findSetting("render.objectDepth").getDouble());
    updateDisplay();
    world.addRenderable(renderable, false);
}

bool LaserRedirector::laserHit(const Physics::RayCastHit&, const LaserRay& ray, LaserRay&) {
    // The first beam of a step sets the type and later beams are merged into it through
    // combineLaserTypes.
    pendingType = pendingType == LaserNone ? ray.laserType : combineLaserTypes(pendingType, ray.laserType);
    return false;
}

void LaserRedirector::updatePhase5(World::PhaseContext& context) {
    std::shared_ptr<Physics::PhysicsBody> body = getBody();
    std::shared_ptr<Physics::PhysicsBody> anchor = getAnchorBody().lock();
    // Turning relative to the anchor needs rotateWithAnchor and a captured offset as well as a
    // valid anchor.
    const bool anchored = anchor && anchor->isValid() && getRotateWithAnchor() && isOffsetCaptured();
    if (context.getPass() == 0) {
        followAnchor();
        if (body && body->isValid()) {
            if (anchored) {
                // The rotator steps the anchor-relative angle, and the result is written back as
                // the new offset.
                rotatorAngle = step(Math::Angle(getAnchorOffset().getAngleOffset()), context.getTime());
                setAnchorAngleOffset(Math::AngleDelta(rotatorAngle));
            } else {
                // Otherwise the body's own angle is stepped and set.
                rotatorAngle = step(body->getAngle(), context.getTime());
                body->setAngle(rotatorAngle);
            }
        }
        // Beams gathered since the last pass 0 become this step's output, and collection starts
        // over.
        currentType = pendingType;
        pendingType = LaserNone;
        context.scheduleRerun(getSelf().lock());
        return;
    }
    // No beam is sent when nothing hit it in the last step or there is no valid body.
    if (currentType == LaserNone || !body || !body->isValid()) return;
    LaserRay ray;
    ray.laserType = currentType;
    ray.origin = getEmitPoint();
    ray.direction = body->getAngle();
    // The anchor is ignored so the beam does not stop on the body it hangs on.
    if (anchor && anchor->isValid()) ray.ignoredBodies.addBody(anchor);
    traceLaser(ray);
}

bool LaserRedirector::inPhase6() const { return true; }

void LaserRedirector::updatePhase6(World::PhaseContext&) { updateDisplay(); }

void LaserRedirector::reset() {
    rotatorAngle = initialAngle;
    setTargetAngle(initialAngle);
}

bool LaserRedirector::isSignalOn() const { return currentType != LaserNone; }

Math::Vector2 LaserRedirector::getEmitPoint() const {
    std::shared_ptr<Physics::PhysicsBody> body = getBody();
    // Without a valid body, emitOrigin is added to the map position unturned.
    return body && body->isValid() ? body->getWorldPoint(emitOrigin) : position + emitOrigin;
}

void LaserRedirector::updateDisplay() {
    if (!renderable) return;
    const bool lit = currentType != LaserNone;
    renderable->setSprite(sprites[lit ? 1 : 0]);
    renderable->syncToBody(false);
    // A lit redirector is tinted in the colour it emits; an unlit one is drawn in opaque white.
    renderable->getRenderState().getColorPack().setAllColors(lit ? laserColor(currentType)
                                                                 : OpenGL::Color(OpenGL::Color::white, 1.0f));
}

}  // namespace TWObject
}  // namespace Project
