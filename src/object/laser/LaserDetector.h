#pragma once

#include <memory>

#include "foundation/math/Vector2.h"
#include "foundation/signal/SignalSender.h"
#include "object/fixture/AnchorableFixture.h"
#include "object/laser/LaserTarget.h"

namespace Project {
namespace Render {
class PhysicsBodySpriteRenderable;
}  // namespace Render
namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWObject {

// A signal sender that is on while a beam of the colour it accepts
// ("LaserAcceptType"; white accepts every beam) falls on it. It goes dark
// in the first pass of phase 5 and is lit again by the beams traced in the
// second, so the logic of the next step reads what this step's beams did.
class LaserDetector : public AnchorableFixture, public TWSignal::SignalSender, public LaserTarget {
public:
    LaserDetector();
    ~LaserDetector() override;

    // Position and accepted type (outside 0 to 3: none, lit by nothing);
    // registers as a sender.
    void parse(TWMap::ParseContext& context) override;
    // A static body with the shapes of "object/fixture/laser/detector" and
    // the off/on sprite tinted in the accepted colour.
    void addedToWorld(World::GameWorld& world) override;

    bool laserHit(const Physics::RayCastHit& hit, const LaserRay& ray, LaserRay& next) override;

    void updatePhase5(World::PhaseContext& context) override;
    bool inPhase6() const override;
    void updatePhase6(World::PhaseContext& context) override;

    bool isSignalOn() const override { return lit; }
    bool isLit() const { return lit; }
    int getAcceptType() const { return acceptType; }

private:
    // The sprite of the state and the body's pose.
    void updatePhase6Display();

    bool lit;
    Math::Vector2 position;
    std::shared_ptr<Render::PhysicsBodySpriteRenderable> renderable;
    int acceptType;
    std::shared_ptr<const Texture::Sprite> sprites[2];
};

}  // namespace TWObject
}  // namespace Project
