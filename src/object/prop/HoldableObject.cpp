#include "object/prop/HoldableObject.h"

#include <cmath>

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsUnits.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/collision/CollisionLayers.h"
#include "object/ActivatorCollisionObject.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerHoldObject.h"

namespace Project {
namespace TWObject {

HoldableObject::HoldableObject()
    : savedMassData(),
      massSaved(false),
      grappleType(0),
      grounded(false),
      groundNormalThresh(Setting::findSetting("prop.groundNormalThresh")),
      groundedVYThresh(Setting::findSetting("prop.groundedVYThresh")) {}

HoldableObject::~HoldableObject() {
    std::shared_ptr<TWPlayer::PlayerHoldObject> hold =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerHoldObject);
    if (hold) hold->forget(this);
}

void HoldableObject::onSelfReferenceSet() { setSelfReference(std::dynamic_pointer_cast<Activator>(getSelf().lock())); }

void HoldableObject::addedToWorld(World::GameWorld& world) {
    Physics::BodyDef def;
    def.setType(b2_dynamicBody).setPosition(storedPosition).setAngle(storedAngle);
    body = world.getPhysicsWorld().createBody(def);
    if (!body) return;
    addBody(body);
    if (!shapeList) return;
    body->addShapeList(*shapeList);
    auto area = std::make_shared<ActivatorCollisionObject>();
    area->setLayers(Collision::layerSetOf(Collision::ActivationLayer));
    area->addShapeList(*shapeList, Math::Vector2());
    area->setPosition(storedPosition);
    setCollisionObject(area);
    registerCollisionObject(world.getCollisionManager());
}

void HoldableObject::updatePhase4(World::PhaseContext&) {
    std::shared_ptr<ActivatorCollisionObject> area = getCollisionObject();
    if (area) area->setPosition(getPosition());
    updateGrounded();
}

bool HoldableObject::canGrab() const {
    std::shared_ptr<TWPlayer::PlayerHoldObject> hold =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerHoldObject);
    return hold && hold->canGrab(*this);
}

void HoldableObject::activate() {
    std::shared_ptr<TWPlayer::PlayerHoldObject> hold =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerHoldObject);
    if (hold) hold->tryGrab(*this);
}

Math::Angle HoldableObject::getHoldAngle() const {
    if (!body || !body->isValid()) return Math::Angle();
    // Box2D's own angle is unbounded; round it before wrapping so halves go
    // away from zero as a player turning either way expects.
    const double quarter = 0.5 * M_PI;
    const double turns = std::round(body->getB2Body()->GetAngle() / quarter);
    return Math::Angle(turns * quarter);
}

bool HoldableObject::isHeld() const {
    std::shared_ptr<TWPlayer::PlayerHoldObject> hold =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerHoldObject);
    return hold && hold->getHeldObject() == this;
}

void HoldableObject::setHeldMass() {
    if (!body || !body->isValid()) return;
    savedMassData = body->getMassData();
    massSaved = true;
    b2MassData held = savedMassData;
    const float mass = Setting::findSetting("physics.hold.massWhileHeld").getFloat();
    if (!(mass > 0.0f) || !(savedMassData.mass > 0.0f)) return;
    // Box2D takes the inertia about the body origin and asserts that the
    // part about the centre stays positive: scale the central part, then
    // add the shifted centre back with the new mass.
    const float centreSq = b2Dot(savedMassData.center, savedMassData.center);
    float central = savedMassData.I - savedMassData.mass * centreSq;
    if (!(central > 0.0f)) central = 0.0f;
    central *= mass / savedMassData.mass;
    if (!(central > 0.0f)) central = b2_epsilon * mass;
    held.mass = mass;
    held.I = central + mass * centreSq;
    body->setMassData(held);
}

void HoldableObject::restoreMass() {
    if (!body || !body->isValid() || !massSaved) return;
    body->setMassData(savedMassData);
    massSaved = false;
    for (b2ContactEdge* edge = body->getB2Body()->GetContactList(); edge; edge = edge->next) edge->contact->ResetFriction();
}

void HoldableObject::teleport(const Math::Vector2& point) {
    if (isHeld()) {
        std::shared_ptr<TWPlayer::PlayerHoldObject> hold =
            TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerHoldObject);
        hold->release(false);
    }
    if (!body || !body->isValid()) return;
    body->getB2Body()->SetTransform(Physics::toPhysicsVector(point), static_cast<float>(storedAngle.radians()));
    body->setLinearVelocity(Math::Vector2());
    body->setAngularVelocity(Math::AngleDelta());
    body->getB2Body()->SetAwake(true);
}

bool HoldableObject::isThrowable() const { return true; }

Math::Vector2 HoldableObject::getPosition() const {
    if (body && body->isValid()) return body->getPosition();
    return storedPosition;
}

void HoldableObject::setStoredPosition(const Math::Vector2& position) {
    if (!body) storedPosition = position;
}

void HoldableObject::setStoredAngle(const Math::Angle& angle) {
    if (!body) storedAngle = angle;
}

void HoldableObject::setShapeList(const std::shared_ptr<const Spatial::ShapeList>& list) { shapeList = list; }

void HoldableObject::updateGrounded() {
    grounded = false;
    if (!body || !body->isValid()) return;
    if (!(std::fabs(body->getLinearVelocity().y()) < groundedVYThresh.getDouble())) return;
    const b2Body* own = body->getB2Body();
    for (b2ContactEdge* edge = body->getB2Body()->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching()) continue;
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B.
        double normalY = manifold.normal.y;
        if (contact->GetFixtureA()->GetBody() == own) normalY = -normalY;
        if (normalY >= groundNormalThresh.getDouble()) {
            grounded = true;
            return;
        }
    }
}

}  // namespace TWObject
}  // namespace Project
