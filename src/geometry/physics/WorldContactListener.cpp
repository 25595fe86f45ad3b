/*
 * Routes Box2D's contact reports to handlers kept in one table per event code, each mapping a body
 * to its list of handlers. The tables are changed through addHandler, removeHandler, removeBody
 * and clearAll. BeginContact, EndContact, PreSolve and PostSolve all go through dispatch, which
 * copies the handlers of both bodies into a DispatchFrame before calling any of them. The frames
 * form a static stack through innermostFrame, so handlerDestroyed can blank out a destroyed
 * handler in every dispatch in progress, nested ones included.
 */
#include "geometry/physics/WorldContactListener.h"

#include <algorithm>
#include <functional>

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "geometry/physics/ContactHandler.h"

namespace Project {
namespace Physics {

// Shared by every listener; null whenever no dispatch is running.
WorldContactListener::DispatchFrame* WorldContactListener::innermostFrame = nullptr;

WorldContactListener::WorldContactListener() = default;

// Each handler gets forgetRegistration for every list before the tables go, so none keeps
// registrations with this listener.
WorldContactListener::~WorldContactListener() { clearAll(); }

void WorldContactListener::BeginContact(b2Contact* contact) { dispatch(ContactBegin, contact, nullptr, nullptr); }

void WorldContactListener::EndContact(b2Contact* contact) { dispatch(ContactEnd, contact, nullptr, nullptr); }

void WorldContactListener::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    dispatch(ContactPreSolve, contact, oldManifold, nullptr);
}

void WorldContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    dispatch(ContactPostSolve, contact, nullptr, impulse);
}

bool WorldContactListener::isEventCode(int eventCode) { return eventCode >= 0 && eventCode < ContactEventCount; }

bool WorldContactListener::addHandler(ContactHandler* handler, b2Body* body, int eventCode) {
    if (!handler || !body || !isEventCode(eventCode)) return false;
    // Duplicates are kept, so the same handler can sit twice in a list. Dispatch still calls it
    // only once, and removeHandler takes out one occurrence per call.
    tables[eventCode][body].push_back(handler);
    return true;
}

bool WorldContactListener::removeHandler(ContactHandler* handler, b2Body* body, int eventCode) {
    // A null handler is not rejected here, but addHandler never stores one, so the search simply
    // fails.
    if (!body || !isEventCode(eventCode)) return false;
    HandlerTable& table = tables[eventCode];
    auto list = table.find(body);
    if (list == table.end()) return false;
    auto position = std::find(list->second.begin(), list->second.end(), handler);
    if (position == list->second.end()) return false;
    list->second.erase(position);  // an emptied list stays
    return true;
}

void WorldContactListener::removeBody(b2Body* body) {
    for (int code = 0; code < ContactEventCount; ++code) {
        auto list = tables[code].find(body);
        if (list == tables[code].end()) continue;
        HandlerList handlers;
        // The list is moved out and its entry erased before any handler is told. If
        // forgetRegistration calls removeHandler, it finds no entry and returns false, and the
        // loop never runs over a list that is being changed.
        handlers.swap(list->second);
        tables[code].erase(list);
        for (ContactHandler* handler : handlers) handler->forgetRegistration(this, body, code);
    }
}

void WorldContactListener::clearAll() {
    for (int code = 0; code < ContactEventCount; ++code) {
        // Swapped out for the same reason as in removeBody, so callbacks see empty tables.
        HandlerTable table;
        table.swap(tables[code]);
        for (const auto& entry : table) {
            for (ContactHandler* handler : entry.second) handler->forgetRegistration(this, entry.first, code);
        }
    }
}

void WorldContactListener::dispatch(int eventCode, b2Contact* contact, const b2Manifold* oldManifold,
                                    const b2ContactImpulse* impulse) {
    // Most events have no handler at all: answer them with two lookups at most.
    HandlerTable& table = tables[eventCode];
    if (table.empty()) return;
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    auto listA = table.find(bodyA);
    // A contact between two fixtures of one body looks that body up once.
    auto listB = bodyB != bodyA ? table.find(bodyB) : table.end();
    // removeHandler leaves emptied lists in place, so an entry that exists may still hold no
    // handlers.
    bool hasA = listA != table.end() && !listA->second.empty();
    bool hasB = listB != table.end() && !listB->second.empty();
    if (!hasA && !hasB) return;

    DispatchFrame frame;
    // A copy, so a callback can register or unregister without disturbing this loop.
    if (hasA) frame.handlers = listA->second;
    if (hasB) frame.handlers.insert(frame.handlers.end(), listB->second.begin(), listB->second.end());
    // Sorting by address lets unique drop repeats. For example, A {h2, h1} and B {h2, h3} become
    // {h1, h2, h3}, so h2 runs once.
    std::sort(frame.handlers.begin(), frame.handlers.end(), std::less<ContactHandler*>());
    frame.handlers.erase(std::unique(frame.handlers.begin(), frame.handlers.end()), frame.handlers.end());

    // Pushes this frame onto the static stack; the old innermost frame comes back once the loop is
    // done.
    frame.outer = innermostFrame;
    innermostFrame = &frame;
    for (ContactHandler* handler : frame.handlers) {
        // A null here marks a handler that handlerDestroyed blanked out during this dispatch.
        if (handler) callHandler(handler, eventCode, contact, oldManifold, impulse);
    }
    innermostFrame = frame.outer;
}

void WorldContactListener::callHandler(ContactHandler* handler, int eventCode, b2Contact* contact,
                                       const b2Manifold* oldManifold, const b2ContactImpulse* impulse) {
    switch (eventCode) {
        case ContactBegin:
            handler->BeginContact(contact);
            break;
        case ContactEnd:
            handler->EndContact(contact);
            break;
        case ContactPreSolve:
            handler->PreSolve(contact, oldManifold);
            break;
        case ContactPostSolve:
            handler->PostSolve(contact, impulse);
            break;
        default:
            break;
    }
}

void WorldContactListener::handlerDestroyed(ContactHandler* handler) {
    // Walks every nested frame, whichever listener started it, because a handler may appear in
    // several of them.
    for (DispatchFrame* frame = innermostFrame; frame; frame = frame->outer) {
        std::replace(frame->handlers.begin(), frame->handlers.end(), handler, static_cast<ContactHandler*>(nullptr));
    }
}

}  // namespace Physics
}  // namespace Project
