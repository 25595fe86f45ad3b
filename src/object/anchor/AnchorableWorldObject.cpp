/*
 * Keeps an anchored body pinned to its anchor. Resolving links reads "RotateWithAnchor" and then
 * the anchor. Setting the anchor captures the offset and moves the pre-solve registration to the
 * new anchor body. Each phase-5 update then puts the body back from the recorded offset, and the
 * pre-solve handler disables contacts between the anchor body and this object's own body.
 */
#include "object/anchor/AnchorableWorldObject.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "gameworld/GameWorld.h"
#include "geometry/physics/ContactEvent.h"
#include "geometry/physics/PhysicsBody.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWPhysics {

AnchorableWorldObject::AnchorableWorldObject() : offsetCaptured(false), anchorOffset(), rotateWithAnchor(true) {}

AnchorableWorldObject::~AnchorableWorldObject() {}

void AnchorableWorldObject::anchorUpdated() {
    captureAnchorOffset();
    World::GameWorld* world = World::GameWorld::getInstance();
    if (!world) return;
    Physics::WorldContactListener& listener = world->getPhysicsWorld().getContactListener();
    // The old body is unregistered first, so each object keeps one registration; an expired old
    // body needs no call.
    if (!listenedBody.expired()) stopListening(listener, listenedBody, Physics::ContactPreSolve);
    listenedBody.reset();
    std::weak_ptr<Physics::PhysicsBody> anchorBody = getAnchorBody();
    // listenedBody is set only when listen succeeds, so a missing anchor body leaves nothing to
    // unregister later.
    if (listen(listener, anchorBody, Physics::ContactPreSolve)) listenedBody = anchorBody;
}

void AnchorableWorldObject::captureAnchorOffset() {
    std::shared_ptr<Physics::PhysicsBody> body = getBody();
    std::shared_ptr<Physics::PhysicsBody> anchor = getAnchorBody().lock();
    if (!body || !anchor || !anchor->isValid()) return;
    anchorOffset.capture(*anchor, body->getPosition(), body->getAngle());
    offsetCaptured = true;
}

void AnchorableWorldObject::followAnchor() {
    std::shared_ptr<Physics::PhysicsBody> body = getBody();
    std::shared_ptr<Physics::PhysicsBody> anchor = getAnchorBody().lock();
    // An anchor left behind by a world reset has no pose to follow.
    if (!body || !anchor || !anchor->isValid()) return;
    // If the anchor was set before the body existed, no offset was captured then; it is captured
    // at the first placement, from the body's pose at that moment.
    if (!offsetCaptured) captureAnchorOffset();
    anchorOffset.placeBody(*body, *anchor, rotateWithAnchor);
}

void AnchorableWorldObject::parse(TWMap::ParseContext&) {}

bool AnchorableWorldObject::hasLinksToResolve() const { return true; }

void AnchorableWorldObject::resolveLinks(TWMap::ParseContext& context) {
    if (context.mapObject) TWMap::readMapObjectBool(*context.mapObject, "RotateWithAnchor", rotateWithAnchor);
    resolveAnchor(context);
}

bool AnchorableWorldObject::inPhase5() const { return true; }

void AnchorableWorldObject::updatePhase5(World::PhaseContext&) { followAnchor(); }

void AnchorableWorldObject::PreSolve(b2Contact* contact, const b2Manifold*) {
    std::shared_ptr<Physics::PhysicsBody> body = getBody();
    if (!body || !body->getB2Body()) return;
    const b2Body* own = body->getB2Body();
    // The handler hears every contact of the anchor body, so it checks that this object's body is
    // one side before disabling the contact.
    if (contact->GetFixtureA()->GetBody() == own || contact->GetFixtureB()->GetBody() == own) {
        contact->SetEnabled(false);
    }
}

}  // namespace TWPhysics
}  // namespace Project
