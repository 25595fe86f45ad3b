/*
 * Records which listener, body and event code this handler is registered for, so that the
 * destructor can undo each registration made with listen. listen and stopListening ask the
 * listener first and change the local record only when the listener agrees. forgetRegistration
 * lets a listener drop an entry from its side.
 */
#include "geometry/physics/ContactHandler.h"

#include <tuple>

#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/WorldContactListener.h"

namespace Project {
namespace Physics {

bool ContactHandler::ContactListenEntry::operator<(const ContactListenEntry& other) const {
    // Lexicographic order over all three fields, so two entries are the same set element only when
    // all three match.
    return std::tie(listener, body, eventCode) < std::tie(other.listener, other.body, other.eventCode);
}

ContactHandler::ContactHandler() = default;

// A copy starts with an empty record, because the listeners' tables refer to the original
// handler's address, not the copy's.
ContactHandler::ContactHandler(const ContactHandler&) : b2ContactListener() {}

// Assignment leaves this handler's registrations as they are, for the same reason.
ContactHandler& ContactHandler::operator=(const ContactHandler&) { return *this; }

ContactHandler::~ContactHandler() {
    // First, so that a dispatch in progress does not call this handler again.
    WorldContactListener::handlerDestroyed(this);
    // Entries already dropped through forgetRegistration are no longer here, so they are not
    // removed twice.
    for (const ContactListenEntry& entry : registrations) {
        entry.listener->removeHandler(this, entry.body, entry.eventCode);
    }
}

bool ContactHandler::listen(WorldContactListener& listener, const std::weak_ptr<PhysicsBody>& body, int eventCode) {
    std::shared_ptr<PhysicsBody> target = body.lock();
    // A body without a Box2D body cannot be registered.
    if (!target || !target->isValid()) return false;
    ContactListenEntry entry{&listener, target->getB2Body(), eventCode};
    // The duplicate check comes before addHandler, so a second listen cannot add the handler to
    // the listener twice.
    if (registrations.count(entry) != 0) return false;
    if (!listener.addHandler(this, entry.body, eventCode)) return false;
    // Recorded only after the listener has accepted it.
    registrations.insert(entry);
    return true;
}

bool ContactHandler::stopListening(WorldContactListener& listener, const std::weak_ptr<PhysicsBody>& body,
                                   int eventCode) {
    std::shared_ptr<PhysicsBody> target = body.lock();
    if (!target) return false;
    ContactListenEntry entry{&listener, target->getB2Body(), eventCode};
    if (!listener.removeHandler(this, entry.body, eventCode)) return false;
    // Erasing an entry that is not recorded does nothing.
    registrations.erase(entry);
    return true;
}

void ContactHandler::forgetRegistration(WorldContactListener* listener, b2Body* body, int eventCode) {
    registrations.erase(ContactListenEntry{listener, body, eventCode});
}

}  // namespace Physics
}  // namespace Project
