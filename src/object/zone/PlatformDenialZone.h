#pragma once

#include <cstdint>
#include <memory>

#include "foundation/audio/AudioSourcePool.h"
#include "foundation/container/List.h"
#include "foundation/container/Vector.h"
#include "foundation/math/Vector2.h"
#include "foundation/misc/WeakOperator.h"
#include "foundation/timing/Time.h"
#include "geometry/collision/CollisionObject.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "geometry/world/WorldObject.h"
#include "graphics/render/BaseRenderable.h"
#include "level/parser/SelfParsingObject.h"

namespace Project {
namespace Audio {
class Sound;
}  // namespace Audio

namespace TWObject {

// A cloud of flammable gas in which the platform gun places no platform: its
// shape lies on the platform-denial collision layer. A burning flame that
// ignites others and sees the gas sets it on fire; the fire then spreads
// over a grid of cells covering the zone, one ring every second step, with
// flame particles and ignition sounds, and passes on to the zones it
// reaches. When every gas cell has burned and the sounds have ended the zone
// leaves the world and frees its space.
//
// A zone whose grid would be too large (or whose cell size is not above 0)
// is refused when it is read: it files nothing and never burns.
class PlatformDenialZone : public Collision::CollisionObject,
                           public World::WorldObject,
                           public TWMap::SelfParsingObject,
                           public Render::BaseRenderable,
                           public Misc::WeakOperator<Spatial::SpatialObject2D> {
public:
    // The most cells a zone's grid may have.
    static const std::uint32_t maxCells = 1u << 20;

    enum CellFlag : char { Burning = 1, Gas = 2 };

    PlatformDenialZone();
    ~PlatformDenialZone() override;

    // The map object's shape, the grid and the gas emission rates.
    void parse(TWMap::ParseContext& context) override;
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase4() const override { return true; }
    bool inPhase6() const override { return true; }
    // The burn front, flames catching the gas, and removal once burned.
    void updatePhase4(World::PhaseContext& context) override;
    // Rising gas particles.
    void updatePhase6(World::PhaseContext& context) override;

    // "platformGun.zone.drawShape" and the render state's flag.
    bool isVisible(Render::RenderRegistryInterface& registry) override;
    // The shape in a faint green that fades as the gas burns.
    void render(Render::RenderingInterface& renderer) override;

    // A shape met by one of the zone's queries: another zone the fire
    // spreads to, or a flame that may light the gas.
    void applyWeak(const std::weak_ptr<Spatial::SpatialObject2D>& shape) override;

    // Sets the cell at point (the nearest border cell for a point outside)
    // burning; nothing for a zone without grid.
    void igniteAt(const Math::Vector2& point);
    // Fire reaching the zone from outside, taken in its next logic phase.
    void addIgnitionPoint(const Math::Vector2& point) { ignitionPoints.add(point); }

    bool isActive() const { return active; }
    bool isIgnited() const { return ignited; }
    std::uint32_t getBurnedCount() const { return burnedCount; }
    std::uint32_t getGasCount() const { return gasCount; }
    std::uint32_t getGridWidth() const { return gridWidth; }
    std::uint32_t getGridHeight() const { return gridHeight; }
    char getCell(std::uint32_t index) const { return index < cells.size() ? cells.get(index) : 0; }
    Math::Vector2 cellPoint(std::uint32_t index) const;
    std::uint32_t cellIndexAt(const Math::Vector2& point) const;
    const std::shared_ptr<Spatial::SpatialObject2D>& getShape() const { return shape; }
    // The tint's alpha: 0.02 while nothing burned, down to 0 when all did
    // (and 0 for a zone with no gas cell).
    float getTintAlpha() const;

private:
    // False, and no grid, when the grid would be too large or the cell size
    // is not above 0.
    bool setupGrid();
    void igniteCell(std::uint32_t index);
    void burnCell(const Math::Vector2& point);
    void spreadFireAt(const Math::Vector2& point);
    // One random point of the shape; false for a shape type without a rule.
    bool randomPointInShape(Math::Vector2& point) const;

    std::shared_ptr<Spatial::SpatialObject2D> shape;
    bool active;
    bool emits;
    Timing::Time emitInterval[2];
    Timing::Time nextEmitTime;
    double burnSeparation;
    bool ignited;
    std::uint32_t burnedCount;
    std::uint32_t gasCount;
    std::uint32_t gridWidth;
    std::uint32_t gridHeight;
    Math::Vector2 lastBurnPoint;
    bool burnQueryActive;
    Math::Vector2 gridOrigin;
    Math::Vector2 gridSize;
    Container::Vector<char> cells;
    Container::List<std::uint32_t> burnQueue;
    Container::List<Math::Vector2> ignitionPoints;
    Audio::AudioSourcePool soundPool;
    std::shared_ptr<const Audio::Sound> igniteSound;
    Timing::Time igniteSoundCountdown;
};

}  // namespace TWObject
}  // namespace Project
