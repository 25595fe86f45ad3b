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

namespace Project {
namespace TWObject {

HoldableObject::HoldableObject()
    : grounded(false),
      groundNormalThresh(Setting::findSetting("prop.groundNormalThresh")),
      groundedVYThresh(Setting::findSetting("prop.groundedVYThresh")) {}

HoldableObject::~HoldableObject() {}

void HoldableObject::addedToWorld(World::GameWorld& world) {
    Physics::BodyDef def;
    def.setType(b2_dynamicBody).setPosition(storedPosition).setAngle(storedAngle);
    body = world.getPhysicsWorld().createBody(def);
    if (!body) return;
    addBody(body);
    if (shapeList) body->addShapeList(*shapeList);
}

void HoldableObject::updatePhase4(World::PhaseContext&) { updateGrounded(); }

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
