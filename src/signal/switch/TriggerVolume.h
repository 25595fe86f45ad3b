#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/List.h"
#include "foundation/container/Map.h"
#include "foundation/container/Set.h"
#include "foundation/math/Vector2.h"
#include "geometry/physics/PhysicsParent.h"
#include "object/anchor/AnchorOffset.h"
#include "object/anchor/PhysicsAnchorable.h"
#include "signal/switch/SignalTrigger.h"

class b2Fixture;

namespace Project {
namespace Physics {
class FixtureDef;
class PhysicsBody;
}  // namespace Physics

namespace Spatial {
class SpatialObject2D;
}  // namespace Spatial

namespace TWObject {

// An invisible area whose signal is on while chosen objects are inside it:
// the player, listed props or mechanisms, or any prop at all. Its own map
// shape and the shapes of the objects named by "TriggerShapes" become sensor
// fixtures of one body, which may hang on another object's body ("Anchor")
// and follow it.
//
// Once a step (phase 4) it first follows its anchor and then reads the
// sensor body's touching contacts. Box2D finds those contacts during the
// step, at the poses the bodies had when it began, so what the volume sees
// lags one step behind where it was just placed.
//
// The sensor body sleeps while it hangs on nothing and nothing that moves
// is near it: an awake body is an island of its own in every physics step,
// and a big level has thousands of volumes. Anything that comes near wakes
// it for as long as it stays near.
//
// Listed objects are held weakly: one that is destroyed (a bomb that
// exploded) leaves the list, and "AllListed" then asks for those that
// remain.
class TriggerVolume : public SignalTrigger, public Physics::PhysicsParent, public TWPhysics::PhysicsAnchorable {
public:
    enum TriggerType { AnyListed = 0, AllListed = 1, AnyPropOrListed = 2 };

    TriggerVolume();
    ~TriggerVolume() override;

    // The triggered flag, the same for every receiver.
    bool isSignalOn() const override;

    // Position, shapes, "TriggeredByPlayer", "TriggerType",
    // "RotateWithAnchor", then the sender registration.
    void parse(TWMap::ParseContext& context) override;
    bool hasLinksToResolve() const override;
    // "TriggerObjects", then the anchor.
    void resolveLinks(TWMap::ParseContext& context) override;
    // Makes the sensor body from the shapes collected so far.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase4() const override;
    void updatePhase4(World::PhaseContext& context) override;
    // Captures the sensor body's placement against the anchor body.
    void anchorUpdated() override;

    // A copy of the shape, moved into the volume's frame; nothing once the
    // sensor body exists.
    void addTriggerShape(const Spatial::SpatialObject2D& shape);
    // Nothing for an empty pointer.
    void addTriggerObject(const std::shared_ptr<Physics::PhysicsParent>& object);
    // How many listed objects are still alive.
    std::uint32_t getTriggerObjectCount() const;
    void setTriggerType(TriggerType type) { triggerType = type; }
    TriggerType getTriggerType() const { return triggerType; }
    bool getRotateWithAnchor() const { return rotateWithAnchor; }
    void setRotateWithAnchor(bool value) { rotateWithAnchor = value; }
    const Math::Vector2& getPosition() const { return position; }
    void setPosition(const Math::Vector2& value) { position = value; }

    // Places the sensor body by the anchor; nothing while there is none.
    void followAnchor();
    // Recomputes the triggered flag from the sensor body's contacts.
    void evaluate();

    // The one fixture definition of the sensors: a sensor of the "trigger"
    // category that meets every category.
    static Physics::FixtureDef makeSensorFixtureDef();

private:
    typedef Container::Map<const Physics::PhysicsParent*, std::weak_ptr<Physics::PhysicsParent>> TriggerObjectTable;

    // Whether the sensor's contacts trigger it now.
    bool isTouched();
    // Wakes the sensor body while it hangs on an anchor or has a contact
    // with a body that can move (neither static nor another volume), so
    // that from the next step on Box2D updates its contacts as the bodies
    // move; otherwise leaves it to fall asleep.
    void keepAwakeWhileNeeded();

    // Whether a fixture touching the sensor counts for the volume; live is
    // the table of listed objects still alive.
    bool acceptsFixture(const b2Fixture* fixture, const Container::Set<const Physics::PhysicsParent*>& live) const;
    // Drops the entries of destroyed objects and returns the others.
    Container::Set<const Physics::PhysicsParent*> liveTriggerObjects();

    Math::Vector2 position;
    Container::List<std::shared_ptr<Spatial::SpatialObject2D>> pendingShapes;
    TriggerObjectTable triggerObjects;
    TriggerType triggerType;
    bool triggered;
    std::shared_ptr<Physics::PhysicsBody> sensorBody;
    bool offsetCaptured;
    TWPhysics::AnchorOffset anchorOffset;
    bool rotateWithAnchor;
};

}  // namespace TWObject
}  // namespace Project
