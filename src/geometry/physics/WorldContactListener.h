#pragma once

#include <unordered_map>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "geometry/physics/ContactEvent.h"

class b2Body;
class b2Contact;
struct b2ContactImpulse;
struct b2Manifold;

namespace Project {
namespace Physics {

class ContactHandler;

// The one contact listener of a physics world: it fans Box2D's contact
// reports out to the ContactHandlers registered for either body of the
// contact and the event.
//
// Each event collects its handlers first (each handler once, in address
// order) and then calls them, so a handler may register or unregister from
// inside its callback. A handler destroyed by another one's callback during
// the same dispatch is not called.
//
// Reports may arrive while a body is being destroyed (Box2D ends a body's
// contacts inside its destruction); by then the physics world has dropped
// that body's registrations and cleared its user data, so handlers of the
// other body see a fixture without PhysicsBody.
class WorldContactListener : public b2ContactListener {
public:
    WorldContactListener();
    // Makes every handler forget its registrations here.
    ~WorldContactListener() override;

    WorldContactListener(const WorldContactListener&) = delete;
    WorldContactListener& operator=(const WorldContactListener&) = delete;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    // Appends the handler to the list of (code, body). False for an empty
    // body, an empty handler or a code outside 0 to 3.
    bool addHandler(ContactHandler* handler, b2Body* body, int eventCode);
    // Removes the first occurrence; false when there is none.
    bool removeHandler(ContactHandler* handler, b2Body* body, int eventCode);
    // Drops the body's lists under every code; their handlers forget the
    // registrations, so a later body at the same address starts clean.
    void removeBody(b2Body* body);
    // Drops every list; their handlers forget the registrations.
    void clearAll();

    // Calls the handlers of one event (see the class comment).
    void dispatch(int eventCode, b2Contact* contact, const b2Manifold* oldManifold,
                  const b2ContactImpulse* impulse);

    // Called by every handler's destructor: takes it out of the dispatches
    // in progress.
    static void handlerDestroyed(ContactHandler* handler);

private:
    typedef std::vector<ContactHandler*> HandlerList;
    typedef std::unordered_map<b2Body*, HandlerList> HandlerTable;

    // The handlers of one dispatch in progress; dispatches nest when a
    // handler makes Box2D report again (disabling a body ends its contacts).
    struct DispatchFrame {
        HandlerList handlers;
        DispatchFrame* outer;
    };

    static bool isEventCode(int eventCode);
    static void callHandler(ContactHandler* handler, int eventCode, b2Contact* contact,
                            const b2Manifold* oldManifold, const b2ContactImpulse* impulse);

    HandlerTable tables[ContactEventCount];

    // The innermost dispatch in progress, in any listener (one thread).
    static DispatchFrame* innermostFrame;
};

}  // namespace Physics
}  // namespace Project
