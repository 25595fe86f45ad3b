#pragma once

// The crossbow's arrow, and createArrowFlame, which makes the small flame
// that arrows and the crossbow itself carry (the two share its look, so the
// maker lives with the arrow).

#include <cstdint>
#include <map>
#include <memory>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "foundation/timing/Time.h"
#include "graphics/render/BaseRenderable.h"
#include "graphics/texture/SpriteInstance.h"
#include "weapon/PointProjectile.h"

namespace Project {
namespace Audio {
class Sound;
}  // namespace Audio
namespace Physics {
class PhysicsBody;
}  // namespace Physics
namespace Spatial {
class LineSegment2D;
}  // namespace Spatial
namespace Texture {
class Sprite;
}  // namespace Texture
namespace TWObject {
class FlameObject;
}  // namespace TWObject

namespace TWWeapon {

class ArrowIgniteFilter;

// An arrow flying by ray casts. A newton arrow (type 0) falls under the
// physics world's gravity, a kepler arrow (type 1) is pulled toward the
// level's kepler bodies. It sticks in the first body it strikes, follows
// that body, tells the body's owner about the impact when the owner takes
// impacts, plays a hit sound chosen by its speed, and leaves the world a
// while later (or at once when its body goes). An arrow that never strikes
// leaves after "crossbow.arrowFlyVanishTime".
//
// While it flies its flame (out at first) scans the stretch flown in the
// last step, so it can catch fire from a burning flame it passes and light
// others there.
//
// The crossbow's sight keeps one arrow out of the world and runs its flight
// law and ray cast as a probe.
class ArrowProjectile : public TWObject::PointProjectile, public Render::BaseRenderable {
public:
    enum ArrowType : std::int32_t { newtonArrow = 0, keplerArrow = 1 };

    ArrowProjectile(std::int32_t type, const Math::Vector2& position, const Math::Vector2& velocity);
    ~ArrowProjectile() override;

    // The sprite follows the type; none for a type other than 0 and 1.
    void setArrowType(std::int32_t type);
    std::int32_t getArrowType() const { return arrowType; }
    void setLit(bool lit);
    bool isLit() const;
    bool isStuck() const { return stuck; }
    const Timing::Time& getVanishTime() const { return vanishTime; }
    const Math::Angle& getRotation() const { return rotation; }
    const std::shared_ptr<TWObject::FlameObject>& getFlame() const { return flame; }

    // The velocity one step later: plus gravity times the step for a newton
    // arrow; plus the kepler pull (a change per step, not scaled by the
    // step) for a kepler arrow, when the level has kepler bodies; unchanged
    // for any other type.
    static Math::Vector2 nextVelocity(std::int32_t type, const Math::Vector2& position, const Math::Vector2& velocity,
                                      const Timing::Time& step);
    // The sound of "weapon/crossbowHitSoundMap" for a hit at speed (world
    // units a second): the one of the smallest key not below the speed;
    // none when the speed exceeds every key or that sound is gone. The map
    // is read by the first arrow that finds it.
    static std::shared_ptr<const Audio::Sound> findHitSound(double speed);

    void setPosition(const Math::Vector2& value) override;
    void setVelocity(const Math::Vector2& value) override;

    // Its sprite and flame join the world's drawing and updates (neither
    // kept by the world), and the fly time starts.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase2() const override { return true; }
    bool inPhase4() const override { return true; }
    // The flight law, the flame's dimming once stuck, and leaving the world.
    void updatePhase2(World::PhaseContext& context) override;
    // A stuck arrow follows its body.
    void updatePhase4(World::PhaseContext& context) override;

    void render(Render::RenderingInterface& renderer) override;

protected:
    void onMoved(const Math::Vector2& oldPosition) override;
    void onHit(const Physics::RayCastHit& hit) override;

private:
    static void loadHitSounds();
    void playHitSound(const std::shared_ptr<const Audio::Sound>& sound, const Math::Vector2& point);

    std::int32_t arrowType;
    std::shared_ptr<const Texture::Sprite> sprite;
    Texture::SpriteInstance spriteInstance;
    Math::Angle rotation;
    std::shared_ptr<TWObject::FlameObject> flame;
    // The stretch of the last step, while the arrow flies.
    std::shared_ptr<Spatial::LineSegment2D> flightSegment;
    std::shared_ptr<ArrowIgniteFilter> igniteFilter;
    bool stuck;
    std::weak_ptr<Physics::PhysicsBody> stuckBody;
    Math::Vector2 stuckLocalPoint;
    Math::AngleDelta stuckLocalAngle;
    Timing::Time vanishTime;

    // Speed to sound, for the whole run.
    static std::map<double, std::weak_ptr<const Audio::Sound>> hitSounds;
};

// A flame for an arrow or the crossbow, out, at position: length
// "crossbow.arrowFlameLength", orange with alpha "crossbow.arrowFlameAlpha",
// drawn at "render.playerEffectDepth".
std::shared_ptr<TWObject::FlameObject> createArrowFlame(const Math::Vector2& position);

}  // namespace TWWeapon
}  // namespace Project
