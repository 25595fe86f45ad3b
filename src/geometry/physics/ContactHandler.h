#pragma once

#include <memory>
#include <set>

#include <box2d/b2_world_callbacks.h>

class b2Body;

namespace Project {
namespace Physics {

class PhysicsBody;
class WorldContactListener;

// Base of every game object that wants Box2D contact events. A handler
// overrides the events it wants (BeginContact, EndContact, PreSolve,
// PostSolve; all do nothing here) and registers for a body and an event code
// (ContactEvent) with the physics world's listener. It receives the raw Box2D
// contact and finds out itself which fixture is its own, through the
// fixtures' user data (the PhysicsBody, or none for a body being destroyed).
//
// The handler records its registrations so that its destruction removes
// them. A copy starts without registrations.
class ContactHandler : public b2ContactListener {
public:
    ContactHandler();
    ContactHandler(const ContactHandler& other);
    // Keeps this handler's own registrations.
    ContactHandler& operator=(const ContactHandler& other);
    ~ContactHandler() override;

    // False when the body is gone or has no Box2D body, for an event code
    // outside 0 to 3, and when this handler is already registered for that
    // body and code (so one stopListening always undoes one listen).
    bool listen(WorldContactListener& listener, const std::weak_ptr<PhysicsBody>& body, int eventCode);
    // False when the body is gone or no such registration exists.
    bool stopListening(WorldContactListener& listener, const std::weak_ptr<PhysicsBody>& body, int eventCode);

    // Called by a listener that drops its tables (a world reset) or a body.
    void forgetRegistration(WorldContactListener* listener, b2Body* body, int eventCode);

private:
    struct ContactListenEntry {
        WorldContactListener* listener;
        b2Body* body;
        int eventCode;
        bool operator<(const ContactListenEntry& other) const;
    };

    std::set<ContactListenEntry> registrations;
};

}  // namespace Physics
}  // namespace Project
