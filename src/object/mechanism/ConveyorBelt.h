#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "foundation/audio/AudioSource.h"
#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/OrientedBox2D.h"
#include "graphics/render/BaseRenderable.h"
#include "object/PropertySettableMap.h"
#include "object/mechanism/Mechanism.h"

namespace Project {
namespace Physics {
class PhysicsBody;
}  // namespace Physics

namespace Property {
class DoubleProperty;
}  // namespace Property

namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWObject {

// A belt that carries what lies on it along its map object's line: a row
// of kinematic tread bodies, one tread length each, below the line (on the
// other side with "FlipUpDirection"), moving along it at "SpeedFactor"
// times "convBelt.defaultMoveSpeed" and carrying by friction. A tread
// leaving one end is dropped and a new one starts at the other, and the end
// treads are cut to the belt's extent every step. It runs while its input
// is on or while nothing is connected; it draws its treads, brighter the
// faster it runs, and hums while it runs.
//
// Positions along the line, x, are measured from the line's start in world
// units; a tread at x covers [x - treadLength, x] within the belt.
class ConveyorBelt : public Mechanism,
                     public Physics::PhysicsParent,
                     public PropertySettableMap,
                     public Render::BaseRenderable {
public:
    // A belt keeps at most this many treads, whatever its length: longer
    // treads make up the rest.
    static constexpr std::uint32_t maxTreads = 1024;
    // Treads shorter than this (world units) are lengthened to it.
    static constexpr double minTreadLength = 1.0;

    ConveyorBelt();
    ~ConveyorBelt() override;

    // "FlipUpDirection", the line, "SpeedFactor", the sound, the input.
    void parse(TWMap::ParseContext& context) override;
    // The tread sprite, the drawing and the treads.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase2() const override { return true; }
    void updatePhase2(World::PhaseContext& context) override;
    bool inPhase4() const override { return true; }
    void updatePhase4(World::PhaseContext& context) override;
    void propertyChanged(Property::Property& property) override;

    bool isVisible(Render::RenderRegistryInterface& registry) override;
    void render(Render::RenderingInterface& renderer) override;

    // Signed, world units per second, whether or not the belt runs.
    double getSurfaceSpeed() const;
    // The signed surface speed of this step; 0 while unpowered.
    double getCurrentSpeed() const { return currentSpeed; }
    double getTreadLength() const;
    double projectOnSurface(const Math::Vector2& point) const;
    double getOverhang(double x) const;
    double getCoveredLength(double x) const;
    Math::Vector2 surfacePoint(double x) const;
    // The box of a tread at x in the frame of its body.
    Spatial::OrientedBox2D makeTreadBox(double x) const;
    Physics::FixtureDef makeTreadFixtureDef() const;
    std::shared_ptr<Physics::PhysicsBody> createTread(double x);
    // Cuts the tread to where it will be after t seconds.
    void retileTread(Physics::PhysicsBody& tread, double t);
    void setSurface(const Spatial::LineSegment2D& line);
    void updateSound();

    const std::deque<std::shared_ptr<Physics::PhysicsBody>>& getTreads() const { return treads; }
    const Spatial::LineSegment2D& getSurface() const { return surface; }
    double getLength() const { return length; }
    const Math::Vector2& getUnitDirection() const { return unitDirection; }
    const Math::Vector2& getUpNormal() const { return upNormal; }
    bool isFlipUpDirection() const { return flipUpDirection; }
    double getTreadHeight() const { return treadHeight; }
    const Audio::AudioSource& getSoundSource() const { return source; }

private:
    std::deque<std::shared_ptr<Physics::PhysicsBody>> treads;
    double currentSpeed;
    Math::Vector2 treadVelocity;
    std::shared_ptr<Property::DoubleProperty> speedFactor;
    Spatial::LineSegment2D surface;
    Math::Vector2 unitDirection;
    double length;
    double treadHeight;
    Math::Vector2 upNormal;
    bool flipUpDirection;
    std::shared_ptr<const Texture::Sprite> treadSprite;
    Audio::AudioSource source;
    // Read at every use, so that a settings reload acts at once.
    Setting::SettingHandle defaultMoveSpeed;
    Setting::SettingHandle minAlpha;
    Setting::SettingHandle maxAlphaSpeed;
    Setting::SettingHandle basePitch;
    Setting::SettingHandle pitchSpeedFactor;
    Setting::SettingHandle baseGain;
    Setting::SettingHandle gainSpeedFactor;
    Setting::SettingHandle treadLength;
};

}  // namespace TWObject
}  // namespace Project
