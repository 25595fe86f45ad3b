#pragma once

#include <memory>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "foundation/signal/SignalReceiver.h"
#include "geometry/world/WorldObject.h"
#include "level/parser/SelfParsingObject.h"
#include "object/PropertySettableMap.h"
#include "object/Resettable.h"
#include "object/anchor/AnchorOffset.h"
#include "object/anchor/PhysicsAnchorable.h"
#include "object/laser/SmoothRotator.h"

namespace Project {
namespace Render {
class CustomSpriteRenderable;
}  // namespace Render

namespace TWObject {

// Sends a beam of its colour ("LaserType") the way it faces, every step
// while its signal input allows (always without senders). It has no body of
// its own and may hang on another object's body. It turns toward its target
// angle at the rotator's pace; a property setter may change the target and
// the rotator's factors by name, and a reset faces it its map rotation
// again at once.
//
// It moves in the first pass of phase 5 and traces in the second, so that
// the beam sees where everything got to in the step.
class LaserEmitter : public TWPhysics::PhysicsAnchorable,
                     public World::WorldObject,
                     public TWMap::SelfParsingObject,
                     public TWSignal::SignalReceiver,
                     public PropertySettableMap,
                     public Resettable,
                     public SmoothRotator {
public:
    LaserEmitter();
    ~LaserEmitter() override;

    // Position, rotation (which is also the target), "RotateWithAnchor",
    // "LaserType" (outside 0 to 3: none, which emits nothing); registers
    // as its map object's receiver.
    void parse(TWMap::ParseContext& context) override;
    bool hasLinksToResolve() const override;
    void resolveLinks(TWMap::ParseContext& context) override;
    // Records where it sits on the anchor body, against the angle 0, so that
    // the emitter's own angle stays the one its rotator turns.
    void anchorUpdated() override;

    // The sprite of its colour (none for white), with the beam's origin
    // taken from the sprite's "emitOrigin" anchor.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase5() const override;
    void updatePhase5(World::PhaseContext& context) override;

    // The map rotation again, as the angle and as the target.
    void reset() override;

    const Math::Vector2& getPosition() const { return position; }
    const Math::Angle& getEmitAngle() const { return emitAngle; }
    int getLaserType() const { return laserType; }
    // Where the beam starts now, in world units.
    Math::Vector2 getEmitPoint() const;

private:
    void placeSprite();

    Math::Vector2 position;
    Math::Angle emitAngle;
    Math::Angle initialAngle;
    Math::Angle rotatorAngle;
    int laserType;
    Math::Vector2 emitOrigin;
    TWPhysics::AnchorOffset anchorPlacement;
    bool rotateWithAnchor;
    std::shared_ptr<Render::CustomSpriteRenderable> renderable;
};

}  // namespace TWObject
}  // namespace Project
