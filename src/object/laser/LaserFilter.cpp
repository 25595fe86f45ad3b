/*
 * A colour filter fixture. parse reads the type, sprite and shape list; addedToWorld builds a
 * static body from that list and tints the sprite. laserHit continues a beam past the filter as a
 * new segment, which traceLaser's loop then casts. Phase 6 keeps the sprite on the body, which may
 * move with an anchor.
 */
#include "object/laser/LaserFilter.h"

#include <string>

#include "foundation/math/Color.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/RayCastHit.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/render/PhysicsBodySpriteRenderable.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "object/laser/LaserRay.h"
#include "object/laser/LaserTypes.h"

namespace Project {
namespace TWObject {

LaserFilter::LaserFilter()
    : position(), filterType(LaserCyan), renderable(std::make_shared<Render::PhysicsBodySpriteRenderable>()), shapeList() {}

LaserFilter::~LaserFilter() {}

void LaserFilter::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    position = mapObject.getPosition();
    std::string type;
    if (TWMap::readMapObjectString(mapObject, "LaserFilterType", type)) {
        // Any other text, or no key, keeps cyan.
        if (type == "Green") filterType = LaserGreen;
        if (type == "Blue") filterType = LaserBlue;
    }
    renderable->setSprite(Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, mapObject.getSpriteName()));
    const std::shared_ptr<Map::ObjectType>& objectType = mapObject.getObjectType();
    if (objectType) {
        // The shape list is named by the object type's meta text; with no object type it stays
        // null and addStaticBody gets the null list.
        shapeList = Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, objectType->getMeta());
    }
}

void LaserFilter::addedToWorld(World::GameWorld& world) {
    std::shared_ptr<Physics::PhysicsBody> body = addStaticBody(world, position, Math::Angle(), shapeList);
    if (!body) return;
    renderable->setBody(body);
    Render::RenderState& state = renderable->getRenderState();
    const OpenGL::Color color = laserColor(filterType);
    state.getColorPack().setAllColors(color);
    state.getColorPack().setGlowFactor(color, 0.4f);
    state.setColorOverride(color);
    state.setDepth(Setting::findSetting("render.objectDepth").getDouble());
    renderable->syncToBody(false);
    world.addRenderable(renderable, false);
}

bool LaserFilter::laserHit(const Physics::RayCastHit& hit, const LaserRay& ray, LaserRay& next) {
    const int passed = filterLaserType(ray.laserType, filterType);
    // A stopped beam ends here, with no further segment.
    if (passed == LaserNone) return false;
    next.laserType = passed;
    // The next segment starts at the hit point, in the same direction.
    next.origin = hit.getPoint();
    next.direction = ray.direction;
    std::shared_ptr<Physics::PhysicsBody> anchor = getAnchorBody().lock();
    // The filter's own body and its anchor are ignored; otherwise the next segment's origin, lying
    // on the filter, would fail traceLaser's isPointClear check and end the beam.
    if (anchor && anchor->isValid()) next.ignoredBodies.addBody(anchor);
    next.ignoredBodies.addBody(getBody());
    return true;
}

bool LaserFilter::inPhase6() const { return true; }

// The body may be carried by an anchor, so the sprite is synced each step.
void LaserFilter::updatePhase6(World::PhaseContext&) { renderable->syncToBody(false); }

}  // namespace TWObject
}  // namespace Project
