#pragma once

#include <memory>
#include <string>

#include "foundation/audio/AudioSourcePool.h"
#include "foundation/container/Vector.h"
#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/ContactHandler.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/world/WorldObject.h"
#include "level/parser/SelfParsingObject.h"
#include "object/Activator.h"
#include "object/Resettable.h"
#include "object/Teleportable.h"
#include "object/target/ExplosionTarget.h"

#include <box2d/b2_body.h>

namespace Project {
namespace Audio {
class Sound;
}  // namespace Audio

namespace Map {
class ObjectType;
}  // namespace Map

namespace Physics {
class PhysicsBody;
}  // namespace Physics

namespace Render {
class BaseRenderable;
}  // namespace Render

namespace Resource {
class ResourcePathArray;
}  // namespace Resource

namespace Spatial {
class ShapeList;
}  // namespace Spatial

namespace TWObject {

// The base of every prop the player can pick up, carry and throw: one
// dynamic body built from a shape list when the prop joins the world, an
// activation area through which the player picks it up, impact sounds that
// grow harder with the impact, and after every physics step a test of
// whether it rests on something (the player may jump off a prop only while
// it does).
//
// Its shape list, impact sounds and grapple type come from its object
// type's "meta:" text in the map profile, < shapeList: {...} impSounds:
// {...} grappleType: {disallow|grab|pullPlayer} >, read once per type name
// for the whole run.
class HoldableObject : public World::WorldObject,
                       public Physics::PhysicsParent,
                       public Physics::ContactHandler,
                       public Activator,
                       public Resettable,
                       public Teleportable,
                       public TWMap::SelfParsingObject,
                       public ExplosionTarget {
public:
    // What grappling does to it.
    enum GrappleType { GrappleDisallow = 0, GrappleGrab = 1, GrapplePullPlayer = 2 };

    // Per object type, read from its "meta:" text.
    struct MapTypeData {
        std::shared_ptr<const Spatial::ShapeList> shapeList;
        std::shared_ptr<const Resource::ResourcePathArray> impactSoundList;
        int grappleType = GrappleDisallow;
    };

    HoldableObject();
    // A prop destroyed while carried always frees the player's hands.
    ~HoldableObject() override;

    void onSelfReferenceSet() override;

    // The map object's position and rotation, then its type's data.
    void parse(TWMap::ParseContext& context) override;

    // Makes the dynamic body at the stored position and angle with its
    // fixtures and activation area, and listens to its impacts.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase2() const override { return true; }
    bool inPhase4() const override { return true; }
    // Takes the velocity before the physics step.
    void updatePhase2(World::PhaseContext& context) override;
    // Moves the activation area, plays the step's impact sound and tests
    // the ground.
    void updatePhase4(World::PhaseContext& context) override;
    // Keeps the step's hardest impact.
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    // Whether the player's hold object would take it now.
    virtual bool canGrab() const;
    // Whether a throw, rather than a drop, lets go of it; true here.
    virtual bool isThrowable() const;
    virtual int getGrappleType() const { return grappleType; }
    void setGrappleType(int type) { grappleType = type; }
    // The body's angle rounded to the nearest right angle, halves away
    // from zero.
    virtual Math::Angle getHoldAngle() const;
    // The mass an explosion treats a body of that mass as having: the
    // real mass drawn towards "prop.idealExplosionMass", keeping
    // "prop.explosionMassVarianceFactor" of the difference.
    virtual float explosionMassFor(float mass) const;
    virtual void onGrabbed() {}
    virtual void onReleased() {}

    bool canActivate() const override { return canGrab(); }
    void activate() override;
    std::string getPrompt() const override { return "Pick Up"; }

    // Scales the force by body mass / explosion mass, so light props are not
    // flung away nor heavy ones left still; a force that could not be scaled
    // to a finite value is left alone.
    bool hitByExplosion(const Physics::RayCastHit& hit, Math::Vector2& force) override;
    // Of the saved mass while held, else of the body's.
    float getExplosionMass() const;

    // Drops it first when held; then moves the body there, still, at the
    // stored angle.
    void teleport(const Math::Vector2& point) override;
    void reset() override { teleport(storedPosition); }

    std::shared_ptr<Physics::PhysicsBody> getBody() const { return body; }
    bool isHeld() const;
    // Out of the player's hands: dropped, or when the player may not drop
    // it now, the hold simply ends. Nothing when not held.
    void releaseFromPlayer();
    // Saves the body's mass record and gives it "physics.hold.massWhileHeld"
    // with the inertia scaled to match (kept positive).
    void setHeldMass();
    // The saved mass record back, and the contacts' friction remixed.
    void restoreMass();

    // The body's position while it has one, else the stored position.
    Math::Vector2 getPosition() const;
    const Math::Vector2& getStoredPosition() const { return storedPosition; }
    const Math::Angle& getStoredAngle() const { return storedAngle; }
    // These three take effect only while the prop has no body yet.
    void setStoredPosition(const Math::Vector2& position);
    void setStoredAngle(const Math::Angle& angle);
    void setShapeList(const std::shared_ptr<const Spatial::ShapeList>& list);
    std::shared_ptr<const Spatial::ShapeList> getShapeList() const { return shapeList; }

    // Replaces the impact sounds, soft to hard, by the sounds the list
    // names; a path naming no sound keeps its place and plays nothing.
    void setImpactSounds(const Resource::ResourcePathArray& paths);
    std::uint32_t getImpactSoundCount() const { return impactSounds.size(); }
    // Which of n sounds an impact plays, or -1 for none: the impact's place
    // on the scale from "prop.impactSound.minImpulse" to "maxImpulse".
    int impactSoundIndex(float impact) const;
    // The step's hardest impact so far (physics units of velocity).
    float getMaxImpactThisStep() const { return maxImpactThisStep; }

    // Whether the last phase-4 test found the prop resting on something.
    bool isGrounded() const { return grounded; }

    // Told by the player's hands when they take the prop and when they let
    // go of it. Carried, the prop is drawn at "render.carriedObjectDepth",
    // in front of the walls, the player and the weapon in her hand, which it
    // is pressed against and would otherwise be hidden behind; its parts keep
    // their order among themselves. Set down, each part goes back to the
    // depth it had.
    void setDrawnCarried(bool carried);
    bool isDrawnCarried() const { return drawnCarried; }

    // The data of the type, read from its "meta:" text on first use of its
    // name and kept for the run.
    static const MapTypeData& findMapTypeData(const Map::ObjectType& type);

protected:
    // A renderable that draws part of the prop, brought in front with it
    // while it is carried. The first part added is the prop's main one.
    void addDrawnPart(const std::shared_ptr<Render::BaseRenderable>& part);

    virtual Physics::BodyDef makeBodyDef() const;
    // A fixture for every solid shape, then the activation area.
    virtual void attachShapes();
    // A circle about the body origin covering the solid shapes (radius at
    // least 1), on the activation layer.
    virtual void buildActivationArea();

private:
    // Grounded: the body's vertical speed below "prop.groundedVYThresh" and a
    // touching contact without sensors whose normal, pointing to the prop,
    // rises at least "prop.groundNormalThresh".
    void updateGrounded();
    void playImpactSound(double seconds);
    // Each part at its own depth, or in front as the carried prop.
    void applyDrawnDepths();

    struct DrawnPart {
        std::weak_ptr<Render::BaseRenderable> renderable;
        double depth;  // its own, where it is drawn when not carried
    };

    std::shared_ptr<Physics::PhysicsBody> body;
    b2MassData savedMassData;
    bool massSaved;
    Math::Vector2 storedPosition;
    Math::Angle storedAngle;
    bool grounded;
    Math::Vector2 velocityBeforeStep;
    float maxImpactThisStep;
    std::shared_ptr<const Spatial::ShapeList> shapeList;
    int grappleType;
    Container::Vector<std::shared_ptr<const Audio::Sound>> impactSounds;
    Audio::AudioSourcePool impactSoundPool;
    Setting::SettingHandle minImpulse;
    Setting::SettingHandle maxImpulse;
    Setting::SettingHandle minDeltaVPerSec;
    Setting::SettingHandle groundNormalThresh;
    Setting::SettingHandle groundedVYThresh;
    Setting::SettingHandle idealExplosionMass;
    Setting::SettingHandle explosionMassVarianceFactor;
    Container::Vector<DrawnPart> drawnParts;
    bool drawnCarried;
};

}  // namespace TWObject
}  // namespace Project
