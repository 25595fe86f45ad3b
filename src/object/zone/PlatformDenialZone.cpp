/*
 * A zone of platform-denying gas that burns. parse lays a grid of cells burnSeparation apart over
 * the shape's box and marks as gas those near the shape. In phase 4 flames that reach the shape
 * light the nearest cells, and every other step the fire spreads one ring of neighbours; each
 * burning gas cell may add a flame particle and a sound and passes its point to other zones
 * nearby. Phase 6 emits gas at an area-scaled rate outside burning cells, render tints the shape
 * green, fading as cells burn, and the zone leaves once all gas has burned and its sounds stop.
 */
#include "object/zone/PlatformDenialZone.h"

#include <algorithm>
#include <cmath>

#include "foundation/audio/AudioPlayParams.h"
#include "foundation/audio/Sound.h"
#include "foundation/math/AxisBoundedShape.h"
#include "foundation/math/CircleShape.h"
#include "foundation/math/Color.h"
#include "foundation/math/OrientedBoxShape.h"
#include "foundation/math/RandomHelpers.h"
#include "foundation/math/TriangleShape.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/ClassSettingGroup.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/collision/CollisionQuery.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/particle/BaseParticle.h"
#include "graphics/particle/GlobalParticleManager.h"
#include "graphics/particle/ParticleLayer.h"
#include "graphics/particle/ParticleListHandle.h"
#include "graphics/particle/SpriteArrayParticle.h"
#include "graphics/particle/SpriteArrayParticleType.h"
#include "graphics/render/RenderingInterface.h"
#include "level/map/MapObject.h"
#include "level/parser/ParseContext.h"
#include "object/fire/FlameObject.h"

namespace Project {
namespace TWObject {

namespace {

// Shared by every zone, bound by the first one built.
Setting::ClassSettingHandle drawShape("platformGun.zone.drawShape");
Setting::ClassSettingHandle particleSettingHigh("particle.settingHigh");
Setting::ClassSettingHandle flameChanceHigh("particle.platGasFlame.emitChanceHigh");
Setting::ClassSettingHandle flameChanceLow("particle.platGasFlame.emitChanceLow");
Setting::ClassSettingHandle igniteSoundDelay("platformGun.zone.igniteSoundDelay");
// bindOnce in the constructor binds these handles together.
Setting::ClassSettingGroup zoneSettings({&drawShape, &particleSettingHigh, &flameChanceHigh, &flameChanceLow,
                                         &igniteSoundDelay});

// Seconds between two gas particles for a rate per square unit (64 x 64
// world units) a second over the area, at least 1 ms.
Timing::Time emitIntervalFor(const char* rateKey, double squareUnits) {
    // The rate is floored at 0.1 and the interval is 1 / (rate x square units): 2 square units at
    // 5 a second gives 0.1 s.
    const double rate = std::max(Setting::findSetting(rateKey).getDouble(), 0.1);
    const double seconds = 1.0 / (rate * squareUnits);
    return seconds < 0.001 ? Timing::Time(1) : Timing::Time(seconds);
}

// The particle layer and type of that name; false when either is missing.
bool findParticles(const char* layerName, const char* typeName, std::shared_ptr<Particle::ParticleLayer>& layer,
                   std::shared_ptr<Particle::BaseParticleType>& type) {
    Particle::GlobalParticleManager* particles = Particle::GlobalParticleManager::getInstance();
    if (!particles) return false;
    layer = particles->getParticleLayer(layerName);
    type = particles->getParticleType(typeName);
    return layer && type;
}

// A particle of the type at the point: a sprite particle for a sprite type.
std::shared_ptr<Particle::BaseParticle> makeParticle(const std::shared_ptr<Particle::BaseParticleType>& type,
                                                     const Math::Vector2& point) {
    if (auto sprites = std::dynamic_pointer_cast<Particle::SpriteArrayParticleType>(type)) {
        return std::make_shared<Particle::SpriteArrayParticle>(sprites, point);
    }
    return std::make_shared<Particle::BaseParticle>(type, point);
}

}  // namespace

PlatformDenialZone::PlatformDenialZone()
    : Collision::CollisionObject(Collision::layerSetOf(Collision::PlatformDenialLayer)),
      active(false),
      emits(false),
      burnSeparation(0.0),
      ignited(false),
      burnedCount(0),
      gasCount(0),
      gridWidth(0),
      gridHeight(0),
      burnQueryActive(false),
      soundPool(static_cast<unsigned>(std::max(0, Setting::findSetting("platformGun.zone.multiSourceSize").getInt())),
                0),
      igniteSound(Resource::findResourceAs<Audio::Sound>(Resource::soundType, "fire/ignite")) {
    zoneSettings.bindOnce();
}

PlatformDenialZone::~PlatformDenialZone() {}

void PlatformDenialZone::parse(TWMap::ParseContext& context) {
    std::shared_ptr<const Spatial::SpatialObject2D> mapShape = context.mapObject->getShape();
    // Without a shape, or without a grid, the zone stays inactive: addedToWorld adds it to nothing
    // and the phases do nothing.
    if (!mapShape) return;
    shape = mapShape->clone();
    if (!setupGrid()) return;
    // Square units of 4096 = 64 x 64.
    const double squareUnits = shape->getArea() / 4096.0;
    // A shape without area has no gas to show.
    emits = squareUnits > 0;
    if (emits) {
        emitInterval[0] = emitIntervalFor("particle.platGas.emitPerSquareUnitPerSecLow", squareUnits);
        emitInterval[1] = emitIntervalFor("particle.platGas.emitPerSquareUnitPerSecHigh", squareUnits);
    }
    // The shape collision queries find; other zones' applyWeak maps it back to this zone.
    addShape(shape);
    active = true;
}

bool PlatformDenialZone::setupGrid() {
    const double s = Setting::findSetting("platformGun.zone.burnSeparation").getDouble();
    if (!(s > 0)) return false;
    burnSeparation = s;
    // The grid covers the shape's box grown by s on every side: a box 0 to 100 by 0 to 50 with s
    // 10 gives origin (-10, -10), size 120 x 70 and 12 x 7 = 84 cells.
    gridOrigin = Math::Vector2(shape->getMinX() - s, shape->getMinY() - s);
    gridSize = Math::Vector2(shape->getMaxX() + s, shape->getMaxY() + s) - gridOrigin;
    const double width = std::ceil(gridSize.x() / s);
    const double height = std::ceil(gridSize.y() / s);
    // Tested as doubles, before anything is allocated: a zone from a level
    // file may be of any size.
    if (!(width >= 1 && height >= 1 && width * height <= maxCells)) return false;
    gridWidth = static_cast<std::uint32_t>(width);
    gridHeight = static_cast<std::uint32_t>(height);
    const std::uint32_t count = gridWidth * gridHeight;
    cells = Container::Vector<char>(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // A cell holds gas when its point lies within s of the shape.
        const bool gas = shape->distanceToPoint(cellPoint(i), true) <= s;
        cells.pushBack(gas ? Gas : 0);
        if (gas) ++gasCount;
    }
    return true;
}

Math::Vector2 PlatformDenialZone::cellPoint(std::uint32_t index) const {
    if (gridWidth == 0) return gridOrigin;
    // Row-major: index % width is the column, index / width the row, each s apart from the origin.
    return gridOrigin + Math::Vector2((index % gridWidth) * burnSeparation, (index / gridWidth) * burnSeparation);
}

std::uint32_t PlatformDenialZone::cellIndexAt(const Math::Vector2& point) const {
    if (gridWidth == 0 || gridHeight == 0) return 0;
    auto axis = [this](double offset, std::uint32_t count) -> std::uint32_t {
        // Rounds to the nearest cell and clamps to the grid, so points outside land on border
        // cells: with origin -10 and s 10, x = 24 gives 3.4, column 3.
        double cell = offset / burnSeparation;
        if (!(cell > 0)) cell = 0;
        cell = std::round(cell);
        return cell >= count - 1 ? count - 1 : static_cast<std::uint32_t>(cell);
    };
    const std::uint32_t x = axis(point.x() - gridOrigin.x(), gridWidth);
    const std::uint32_t y = axis(point.y() - gridOrigin.y(), gridHeight);
    return y * gridWidth + x;
}

void PlatformDenialZone::addedToWorld(World::GameWorld& world) {
    if (!active) return;
    std::shared_ptr<PlatformDenialZone> self =
        std::dynamic_pointer_cast<PlatformDenialZone>(World::WorldObject::getSelf().lock());
    if (!self) return;
    world.getCollisionManager().addObject(self);
    // Gas emission counts from the moment the zone joins.
    nextEmitTime = world.getTime();
    Spatial::ShapeList bounds("platformDenialZone");
    bounds.addShape(*shape, std::string());
    world.addBoundedRenderable(std::weak_ptr<Render::Renderable>(self), false, bounds, Math::Vector2());
}

void PlatformDenialZone::igniteAt(const Math::Vector2& point) {
    if (!cells.isEmpty()) igniteCell(cellIndexAt(point));
}

void PlatformDenialZone::igniteCell(std::uint32_t index) {
    // Out-of-range and already burning cells stop here, which also ends repeats of a cell queued
    // by several neighbours.
    if (index >= cells.size() || (cells.get(index) & Burning)) return;
    ignited = true;
    // Cells without gas burn too, so fire passes across them, but only gas cells count towards
    // burnedCount and show flames.
    cells.set(index, static_cast<char>(cells.get(index) | Burning));
    if (cells.get(index) & Gas) {
        ++burnedCount;
        burnCell(cellPoint(index));
    }
    // Signed, so the -1 offsets at column or row 0 fall outside instead of wrapping.
    const std::int64_t x = index % gridWidth, y = index / gridWidth;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const std::int64_t nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= gridWidth || ny >= gridHeight) continue;
            // All eight neighbours are queued, burning or not; updatePhase4 lights them on the
            // next ring.
            burnQueue.pushBack(static_cast<std::uint32_t>(ny * gridWidth + nx));
        }
    }
}

void PlatformDenialZone::burnCell(const Math::Vector2& point) {
    std::shared_ptr<Particle::ParticleLayer> layer;
    std::shared_ptr<Particle::BaseParticleType> type;
    if (findParticles("fg", "platGasFlame", layer, type)) {
        const double chance =
            particleSettingHigh->getBool() ? flameChanceHigh->getDouble() : flameChanceLow->getDouble();
        // Chance from the high or low particle setting; 1 or more always adds a flame, placed
        // within half a cell of the point.
        if (chance >= 1 || Math::randomDouble(0.0, 1.0) <= chance) {
            const double half = burnSeparation * 0.5;
            const Math::Vector2 jitter(Math::randomDouble(-half, half), Math::randomDouble(-half, half));
            const Math::Vector2 at = point + jitter;
            layer->getParticleListFor(*type).addParticle(makeParticle(type, at), 1.0);
        }
    }
    // The sound waits until the countdown, lowered only on burn steps in updatePhase4, has run to
    // zero or below, then restarts from igniteSoundDelay.
    if (igniteSoundCountdown <= Timing::Time()) {
        if (igniteSound) soundPool.play(igniteSound, Audio::AudioPlayParams(point));
        igniteSoundCountdown = Timing::Time(igniteSoundDelay->getInt());
    }
    spreadFireAt(point);
}

void PlatformDenialZone::spreadFireAt(const Math::Vector2& point) {
    // Marks the query for applyWeak, which then hands this point to every other zone the box
    // around it meets.
    lastBurnPoint = point;
    burnQueryActive = true;
    World::GameWorld* world = World::GameWorld::getInstance();
    if (!world) return;
    const Collision::CollisionQuery query(Collision::layerSetOf(Collision::PlatformDenialLayer));
    world->getCollisionManager().query(Spatial::AlignedBox2D(burnSeparation, burnSeparation, point), query, *this);
}

// Callback of both collision queries, told apart by burnQueryActive.
void PlatformDenialZone::applyWeak(const std::weak_ptr<Spatial::SpatialObject2D>& found) {
    std::shared_ptr<Spatial::SpatialObject2D> foundShape = found.lock();
    Collision::CollisionObject* object = foundShape ? Collision::collisionObjectOf(*foundShape) : nullptr;
    if (!object) return;
    if (burnQueryActive) {
        PlatformDenialZone* other = dynamic_cast<PlatformDenialZone*>(object);
        // The zone's own shape is found too and is skipped.
        if (other && other != this) other->addIgnitionPoint(lastBurnPoint);
        return;
    }
    // Flame query: a flame that ignites others and can see the nearest point of the shape queues
    // the found shape's centre for ignition.
    FlameObject* flame = FlameObject::flameOf(*object);
    if (!flame || !flame->getFlag(FlameObject::IgnitesOthers) || !shape) return;
    const Math::Vector2 nearest = shape->closestPoint(flame->getPosition());
    if (flame->hasLineOfSightTo(nearest)) ignitionPoints.pushBack(foundShape->getCenter());
}

void PlatformDenialZone::updatePhase4(World::PhaseContext& context) {
    if (!active) return;
    World::GameWorld* world = World::GameWorld::getInstance();
    if (!world) return;
    // A later pass, asked for below, only checks whether the zone is done.
    if (context.getPass() > 0) {
        if (burnedCount >= gasCount && !soundPool.isAnyPlaying()) {
            // Kept alive until this update returns.
            std::shared_ptr<World::WorldObject> self = World::WorldObject::getSelf().lock();
            world->removeObject(this);
        }
        return;
    }
    // Fire advances one ring every second step, and the sound countdown drops by one step's time
    // on each such step.
    if (ignited && world->getStepCount() % 2 == 0) {
        igniteSoundCountdown -= context.getTime();
        // Neighbours queued now wait for the next ring.
        for (std::uint32_t n = burnQueue.size(); n > 0; --n) {
            const std::uint32_t index = *burnQueue.begin();
            burnQueue.popFront();
            igniteCell(index);
        }
        // Asks for another pass, which checks for removal.
        context.scheduleRerun(World::WorldObject::getSelf().lock());
    }
    // Cleared so the flame query below is handled as flames.
    burnQueryActive = false;
    const Collision::CollisionQuery flames(Collision::layerSetOf(Collision::FireLayer));
    if (shape) world->getCollisionManager().query(*shape, flames, *this);
    // Ignition points light their cells now; the neighbours they queue burn on the next ring.
    while (!ignitionPoints.isEmpty()) {
        const Math::Vector2 point = *ignitionPoints.begin();
        ignitionPoints.popFront();
        igniteAt(point);
    }
}

bool PlatformDenialZone::randomPointInShape(Math::Vector2& point) const {
    // Only circles, aligned and oriented boxes and triangles give points; any other shape stops
    // emission for the call.
    switch (shape->getType()) {
    case Spatial::TypeCircle:
        if (const auto* circle = dynamic_cast<const Math::CircleShape*>(shape.get())) {
            point = Math::randomPointInCircle(*circle);
            return true;
        }
        return false;
    case Spatial::TypeAlignedBox:
        if (const auto* box = dynamic_cast<const Math::AxisBoundedShape*>(shape.get())) {
            point = Math::randomPointInBounds(*box);
            return true;
        }
        return false;
    case Spatial::TypeOrientedBox:
        if (const auto* box = dynamic_cast<const Math::OrientedBoxShape*>(shape.get())) {
            point = Math::randomPointInOrientedBox(*box);
            return true;
        }
        return false;
    case Spatial::TypeTriangle:
        if (const auto* triangle = dynamic_cast<const Math::TriangleShape*>(shape.get())) {
            point = Math::randomPointInTriangle(*triangle);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void PlatformDenialZone::updatePhase6(World::PhaseContext&) {
    World::GameWorld* world = World::GameWorld::getInstance();
    if (!active || !emits || !world) return;
    const Timing::Time now = world->getTime();
    Particle::GlobalParticleManager* particles = Particle::GlobalParticleManager::getInstance();
    std::shared_ptr<Particle::ParticleLayer> layer;
    std::shared_ptr<Particle::BaseParticleType> type;
    // Emits only while the shape is in the particle region and the gas layer and type exist.
    if (particles && particles->isShapeInRegion(*shape) && findParticles("fg", "platGas", layer, type)) {
        Particle::ParticleListHandle list = layer->getParticleList("platGas");
        const Timing::Time& interval = emitInterval[particleSettingHigh->getBool() ? 1 : 0];
        // One particle per elapsed interval, catching up on time since the last emission; points
        // outside the region or in burning cells are dropped but still use up their interval.
        while (now > nextEmitTime) {
            Math::Vector2 point;
            if (!randomPointInShape(point)) return;
            const bool burnt = ignited && (cells.get(cellIndexAt(point)) & Burning);
            if (particles->isPointInRegion(point) && !burnt) {
                list.addParticle(makeParticle(type, point), 1.0);
            }
            nextEmitTime += interval;
        }
    }
    // Time not spent emitting, as while the zone is out of the region, is dropped, so no burst
    // follows when it comes back.
    if (nextEmitTime < now) nextEmitTime = now;
}

float PlatformDenialZone::getTintAlpha() const {
    if (gasCount == 0) return 0.0f;
    // Alpha 0.02 scaled by the unburnt share: 30 of 40 gas cells burnt gives 0.005; no gas gives
    // 0.
    return 0.02f * (1.0f - static_cast<float>(burnedCount) / static_cast<float>(gasCount));
}

bool PlatformDenialZone::isVisible(Render::RenderRegistryInterface& registry) {
    // Drawn only while platformGun.zone.drawShape is on.
    return active && drawShape->getBool() && BaseRenderable::isVisible(registry);
}

void PlatformDenialZone::render(Render::RenderingInterface& renderer) {
    if (!shape) return;
    const OpenGL::Color tint(OpenGL::Color::green, getTintAlpha());
    // Textures are unbound so the filled shape shows the flat tint.
    renderer.unbind();
    renderer.applyColor(tint);
    renderer.setVertexGlowColor(tint);
    OpenGL::drawSpatialObject(*shape, true);
}

}  // namespace TWObject
}  // namespace Project
