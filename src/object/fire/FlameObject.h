#pragma once

#include <memory>
#include <vector>

#include "effect/BGLightSource.h"
#include "foundation/audio/AudioSourcePool.h"
#include "foundation/math/Color.h"
#include "foundation/math/Vector2.h"
#include "foundation/timing/Time.h"
#include "geometry/physics/BodySet.h"
#include "geometry/physics/FixtureFilter.h"
#include "geometry/world/WorldObject.h"
#include "graphics/render/BaseRenderable.h"

namespace Project {
namespace Audio {
class Sound;
}  // namespace Audio

namespace Collision {
class CollisionObject;
class ListCollisionObject;
}  // namespace Collision

namespace Render {
class CustomSpriteRenderable;
}  // namespace Render

namespace Spatial {
class ShapeList;
class SpatialObject2D;
}  // namespace Spatial

namespace TWObject {

class FireIgniteFilter;

// The one flame of the game, carried and moved by torches, bombs, lanterns
// and burning arrows. It is burning or out. While it burns it draws its
// flickering outline, an additive light sprite and a background light, and
// its collision object is filed on the fire layer, where unlit flames (and
// platform-denial gas) find it and catch fire. An unlit flame that is
// ignitable looks for such flames every step, in a second pass of the light
// phase so that it sees every flame lit or moved earlier in the step, and
// lights from the first one it can see.
//
// The carrier owns the flame; the world holds it and its light sprite only
// weakly.
class FlameObject : public Render::BaseRenderable, public World::WorldObject {
public:
    enum Option {
        Ignitable = 0,                // an unlit flame scans for flames to light from
        IgnitesOthers = 1,            // other flames may catch fire from this one
        NoArrowIgnition = 2,          // burning arrows do not light from this one
        NeedsLineOfSight = 3,         // ignition needs a clear line between the origins
        BlockedMoveExtinguishes = 4,  // a burning flame moved through a wall goes out
        BackgroundLight = 5,          // the background light shines while lit
        OptionCount = 6
    };
    enum SoundIndex { IgniteSound = 0, ExtinguishSound = 1, SoundCount = 2 };

    // Burning, at position, length 16, no lean; the light's radius computed.
    explicit FlameObject(const Math::Vector2& position);
    ~FlameObject() override;

    FlameObject(const FlameObject&) = delete;
    FlameObject& operator=(const FlameObject&) = delete;

    // The flame that carries a collision object found on the fire layer;
    // null for any other object.
    static FlameObject* flameOf(const Collision::CollisionObject& object);

    bool isLit() const;
    // No sound.
    void setLit(bool lit);
    // When lit: out, with the extinguish sound.
    void extinguish();

    bool getFlag(int index) const;
    void setFlag(int index, bool value);
    bool isIgnitable() const { return getFlag(Ignitable); }
    void setIgnitable(bool value) { setFlag(Ignitable, value); }

    double getLength() const { return length; }
    void setLength(double value);
    double getScale() const { return scale; }
    void setScale(double value);

    Math::Vector2 getPosition() const;
    // The position plus the origin offset: where the blocking and the line
    // of sight are tested from.
    Math::Vector2 getFlameOrigin() const { return getPosition() + originOffset; }
    void setOriginOffset(const Math::Vector2& offset) { originOffset = offset; }
    // Moves the flame and its shapes; a burning flame with option 4 whose
    // origin moved through a blocking fixture goes out (extinguish).
    void setPosition(const Math::Vector2& position);

    const Math::Vector2& getVelocity() const { return velocity; }
    // The next frames move it on towards the carrier's motion, unless fixed.
    void setVelocity(const Math::Vector2& value) { velocity = value; }
    // Kept as given from now on.
    void setFixedVelocity(const Math::Vector2& value);
    bool isVelocityFixed() const { return velocityFixed; }

    const std::shared_ptr<Collision::ListCollisionObject>& getCollisionObject() const { return collisionObject; }
    // The carrier's bodies, which neither block the flame nor hide it.
    Physics::BodySet& getIgnoredBodies() { return ignoredBodies; }
    Physics::BodySet& getLightBodies() { return bgLight.getBodies(); }
    const TWRender::BGLightSource& getBGLight() const { return bgLight; }

    // The shapes the ignition scan uses in place of the collision object's:
    // copies of the list's solid shapes, moved with the flame from then on
    // (the list itself, a shared resource, is never changed). An empty or
    // missing list clears them.
    void setIgnitionShapes(const std::shared_ptr<const Spatial::ShapeList>& list);
    const std::vector<std::shared_ptr<Spatial::SpatialObject2D>>& getIgnitionShapes() const {
        return ignitionShapes;
    }
    // Used in place of the flame's own filter while it lives.
    void setIgniteFilter(const std::weak_ptr<FireIgniteFilter>& filter) { igniteFilterOverride = filter; }

    // 0 ignite, 1 extinguish; an empty sound is silent.
    void setSound(int index, const std::shared_ptr<const Audio::Sound>& sound);
    std::shared_ptr<const Audio::Sound> getSound(int index) const;
    // At the flame's position, pitch and gain 1; nothing for an empty sound.
    void playSound(const std::shared_ptr<const Audio::Sound>& sound);

    void setLightColor(const OpenGL::Color& color);
    const std::shared_ptr<Render::CustomSpriteRenderable>& getLightSprite() const { return lightSprite; }

    // True without option 3; false while the origin itself is inside a
    // blocking fixture; else whether the segment from the origin to target
    // is clear of blocking fixtures.
    bool hasLineOfSightTo(const Math::Vector2& target) const;

    const Timing::Time& getRunningTime() const { return runningTime; }
    // The outline's subdivision passes for the current length.
    int getSubdivisionLevel() const;
    // The radius of the circle about the position that holds the outline.
    double getBoundingRadius() const;

    // Lit or debug-drawn, visible, and within the view.
    bool isVisible(Render::RenderRegistryInterface& registry) override;
    void render(Render::RenderingInterface& renderer) override;

    void addedToWorld(World::GameWorld& world) override;
    bool inPhase5() const override { return true; }
    bool inPhase6() const override { return true; }
    // The ignition scan of an unlit ignitable flame, in the second pass.
    void updatePhase5(World::PhaseContext& context) override;
    // The lean, the light and the running time, once a frame.
    void updatePhase6(World::PhaseContext& context) override;

private:
    void updateLightRadius();
    // The first flame found that the scan may light from and can see; null
    // when there is none.
    FlameObject* findIgnitionSource();

    std::shared_ptr<Collision::ListCollisionObject> collisionObject;
    std::shared_ptr<Render::CustomSpriteRenderable> lightSprite;
    TWRender::BGLightSource bgLight;
    std::shared_ptr<FireIgniteFilter> igniteFilter;
    std::weak_ptr<FireIgniteFilter> igniteFilterOverride;
    std::vector<std::shared_ptr<Spatial::SpatialObject2D>> ignitionShapes;
    Physics::FixtureFilter blockFilter;
    Physics::BodySet ignoredBodies;
    Math::Vector2 originOffset;
    double length;
    Math::Vector2 velocity;
    Timing::Time runningTime;
    bool velocityFixed;
    Math::Vector2 previousPosition;
    Math::Vector2 lastOrigin;
    double scale;
    bool options[OptionCount];
    Audio::AudioSourcePool soundPool;
    std::shared_ptr<const Audio::Sound> sounds[SoundCount];
};

}  // namespace TWObject
}  // namespace Project
