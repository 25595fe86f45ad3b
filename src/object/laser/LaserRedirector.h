#pragma once

#include <memory>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "foundation/signal/SignalSender.h"
#include "object/PropertySettableMap.h"
#include "object/Resettable.h"
#include "object/fixture/AnchorableFixture.h"
#include "object/laser/LaserTarget.h"
#include "object/laser/SmoothRotator.h"

namespace Project {
namespace Render {
class PhysicsBodySpriteRenderable;
}  // namespace Render
namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWObject {

// Catches beams on its body and, one step later, sends one beam of their
// combined colour out of its nose ("emitOrigin" of its shape list) the way
// it faces. Its signal is on while it emits. It turns toward its target
// angle at the rotator's pace (relative to its anchor when it hangs on one
// and turns with it); a reset turns it back to its map rotation.
class LaserRedirector : public AnchorableFixture,
                        public LaserTarget,
                        public SmoothRotator,
                        public PropertySettableMap,
                        public Resettable,
                        public TWSignal::SignalSender {
public:
    LaserRedirector();
    ~LaserRedirector() override;

    // Position and rotation (also the target); registers as a sender.
    void parse(TWMap::ParseContext& context) override;
    // The placement on the anchor, whose angle then starts at the map
    // rotation: the rotator's angle and target both count from the anchor,
    // so the redirector does not turn by the anchor's angle at level start.
    void anchorUpdated() override;
    // A static body with the shapes of "object/fixture/laser/redirector",
    // and the off/on sprite following it.
    void addedToWorld(World::GameWorld& world) override;

    // Collects the beam's colour for the next step.
    bool laserHit(const Physics::RayCastHit& hit, const LaserRay& ray, LaserRay& next) override;

    void updatePhase5(World::PhaseContext& context) override;
    bool inPhase6() const override;
    void updatePhase6(World::PhaseContext& context) override;

    // The target is the map rotation again; the redirector turns back at
    // the rotator's pace.
    void reset() override;

    // While it emits.
    bool isSignalOn() const override;

    int getCurrentType() const { return currentType; }
    // Where the beam leaves now, in world units.
    Math::Vector2 getEmitPoint() const;

private:
    void updateDisplay();

    Math::Vector2 position;
    Math::Angle initialAngle;
    Math::Angle rotatorAngle;
    Math::Vector2 emitOrigin;
    int currentType;
    int pendingType;
    std::shared_ptr<Render::PhysicsBodySpriteRenderable> renderable;
    std::shared_ptr<const Texture::Sprite> sprites[2];
};

}  // namespace TWObject
}  // namespace Project
