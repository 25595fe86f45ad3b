/*
 * Checks how a world's contact listener routes Box2D contact callbacks to ContactHandler objects
 * registered for one body and one event kind. A RecordingHandler adds each callback it receives to
 * a shared log, tagged with itself, and can run a hook on begin or end. With these hooks, tests
 * can destroy handlers, release bodies or create bodies in the middle of a dispatch. The fixture
 * lands a box on a static floor to produce one begin, and landAndLift also produces one end, while
 * a distant box touches nothing. The tests cover filtering, registration checks, call order,
 * handlers that die before or during a dispatch, world reset and delayed body destruction.
 */
#include <gtest/gtest.h>

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "geometry/physics/ContactEvent.h"
#include "geometry/physics/ContactHandler.h"

using namespace PhysicsTest;
using namespace Project::Spatial;

namespace {

// One log entry: the handler that heard the event and the event's name. countOf matches on both
// fields, and the order tests read entries by index.
struct Heard {
    const ContactHandler* handler;
    std::string event;
};

// Logs every event it hears and runs an optional action on begin or end.
class RecordingHandler : public ContactHandler {
public:
    // Keeps only a reference to the log, so the log must outlive the handler. All handlers in a
    // test share one log, which keeps the order in which they were called.
    explicit RecordingHandler(std::vector<Heard>& log) : log(log) {}

    void BeginContact(b2Contact* contact) override { hear("begin", contact); }
    void EndContact(b2Contact* contact) override { hear("end", contact); }
    void PreSolve(b2Contact* contact, const b2Manifold*) override { hear("preSolve", contact); }
    void PostSolve(b2Contact* contact, const b2ContactImpulse*) override { hear("postSolve", contact); }

    std::function<void(b2Contact*)> onBegin;
    std::function<void(b2Contact*)> onEnd;

private:
    // Logs before running the hook, so a handler whose hook destroys another handler still shows
    // up in the log.
    void hear(const char* event, b2Contact* contact) {
        log.push_back(Heard{this, event});
        if (std::string(event) == "begin" && onBegin) onBegin(contact);
        if (std::string(event) == "end" && onEnd) onEnd(contact);
    }

    std::vector<Heard>& log;
};

// Each entry that matches both handler and event adds true, which counts as one.
int countOf(const std::vector<Heard>& log, const ContactHandler* handler, const std::string& event) {
    int count = 0;
    for (const Heard& heard : log) count += heard.handler == handler && heard.event == event;
    return count;
}

// A box resting on a static floor, and a second box far away.
class ContactRouting : public ::testing::Test {
protected:
    // The floor's top lies at y = 0 and the box starts at 40, which is 24 above its resting centre
    // of 16, so it lands within the first steps. The far box at x = 2000 is beyond the floor's end
    // at 320 and never touches it.
    ContactRouting() {
        setStandardGravity(world);
        floor = makeBody(world, b2_staticBody, Vector2(0, 0),
                         AlignedBox2D(Vector2(-320, -32), Vector2(320, 0)), 0.0f);
        box = makeBox(world, Vector2(0, 40), 32, 32);
        farBox = makeBox(world, Vector2(2000, 40), 32, 32);
    }

    // Lets the box land, then lifts it off the floor.
    void landAndLift() {
        // 60 steps let the box land and fire its begin; moving it to y = 400 breaks the contact so
        // that the next steps report the end.
        stepFor(world, 60);
        box->setPosition(Vector2(0, 400));
        box->setAwake(true);  // a sleeping body's contacts are not looked at
        stepFor(world, 2);
    }

    PhysicsWorld world;
    std::shared_ptr<PhysicsBody> floor;
    std::shared_ptr<PhysicsBody> box;
    std::shared_ptr<PhysicsBody> farBox;
    std::vector<Heard> log;
};

TEST_F(ContactRouting, EventsReachTheHandlersOfTheirBodyAndEventOnly) {
    RecordingHandler onBox(log);
    RecordingHandler onFarBox(log);
    // The box's handler registers for begin, end and post-solve but not pre-solve. Box2D also
    // pre-solves a touching contact, so a pre-solve count of zero shows that filtering by event
    // works.
    ASSERT_TRUE(onBox.listen(world.getContactListener(), box, ContactBegin));
    ASSERT_TRUE(onBox.listen(world.getContactListener(), box, ContactEnd));
    ASSERT_TRUE(onBox.listen(world.getContactListener(), box, ContactPostSolve));
    ASSERT_TRUE(onFarBox.listen(world.getContactListener(), farBox, ContactBegin));

    landAndLift();
    EXPECT_EQ(1, countOf(log, &onBox, "begin"));
    EXPECT_EQ(1, countOf(log, &onBox, "end"));
    EXPECT_GT(countOf(log, &onBox, "postSolve"), 0);
    EXPECT_EQ(0, countOf(log, &onBox, "preSolve"));
    // The far box touches nothing, so this also shows that the box's events are not sent to
    // handlers registered on another body.
    EXPECT_EQ(0, countOf(log, &onFarBox, "begin"));
}

TEST_F(ContactRouting, RegistrationsAreCheckedAndUndoneOneByOne) {
    RecordingHandler handler(log);
    WorldContactListener& listener = world.getContactListener();
    // listen returns false for an empty body pointer and for an event value of 4.
    EXPECT_FALSE(handler.listen(listener, std::weak_ptr<PhysicsBody>(), ContactBegin));
    EXPECT_FALSE(handler.listen(listener, box, 4));
    EXPECT_TRUE(handler.listen(listener, box, ContactBegin));
    EXPECT_FALSE(handler.listen(listener, box, ContactBegin));  // already registered
    // Unregistering succeeds once and then returns false. With nothing left registered, landing
    // and lifting add nothing to the log.
    EXPECT_TRUE(handler.stopListening(listener, box, ContactBegin));
    EXPECT_FALSE(handler.stopListening(listener, box, ContactBegin));

    landAndLift();
    EXPECT_TRUE(log.empty());
}

TEST_F(ContactRouting, AHandlerOnBothBodiesHearsEachEventOnce) {
    RecordingHandler handler(log);
    ASSERT_TRUE(handler.listen(world.getContactListener(), box, ContactBegin));
    // One handler registered on both bodies of a single contact still receives one begin, not one
    // for each body.
    ASSERT_TRUE(handler.listen(world.getContactListener(), floor, ContactBegin));
    stepFor(world, 60);
    EXPECT_EQ(1, countOf(log, &handler, "begin"));
}

TEST_F(ContactRouting, HandlersOfOneBodyAreCalledInAddressOrder) {
    std::unique_ptr<RecordingHandler> first(new RecordingHandler(log));
    std::unique_ptr<RecordingHandler> second(new RecordingHandler(log));
    // Registered in the order opposite to their addresses.
    RecordingHandler* low = first.get() < second.get() ? first.get() : second.get();
    RecordingHandler* high = low == first.get() ? second.get() : first.get();
    ASSERT_TRUE(high->listen(world.getContactListener(), box, ContactBegin));
    ASSERT_TRUE(low->listen(world.getContactListener(), box, ContactBegin));
    stepFor(world, 60);
    // Each handler hears the landing's single begin once, and the one at the lower address comes
    // first whatever order they registered in.
    ASSERT_EQ(2u, log.size());
    EXPECT_EQ(low, log[0].handler);
    EXPECT_EQ(high, log[1].handler);
}

TEST_F(ContactRouting, ADestroyedHandlerHearsNothingMore) {
    std::unique_ptr<RecordingHandler> handler(new RecordingHandler(log));
    ASSERT_TRUE(handler->listen(world.getContactListener(), box, ContactBegin));
    ASSERT_TRUE(handler->listen(world.getContactListener(), floor, ContactPreSolve));
    handler.reset();
    stepFor(world, 60);
    EXPECT_TRUE(log.empty());
}

TEST_F(ContactRouting, AHandlerDestroyedByAnotherDuringADispatchIsNotCalled) {
    auto first = std::make_unique<RecordingHandler>(log);
    auto second = std::make_unique<RecordingHandler>(log);
    // The handler at the lower address is called first, and its hook resets the other handler's
    // unique_ptr. The dispatch must then skip the destroyed handler, so only the killer's entry is
    // logged.
    std::unique_ptr<RecordingHandler>* victim = first.get() < second.get() ? &second : &first;
    RecordingHandler* killer = first.get() < second.get() ? first.get() : second.get();
    killer->onBegin = [victim](b2Contact*) { victim->reset(); };
    ASSERT_TRUE(first->listen(world.getContactListener(), box, ContactBegin));
    ASSERT_TRUE(second->listen(world.getContactListener(), box, ContactBegin));
    stepFor(world, 60);
    ASSERT_EQ(1u, log.size());
    EXPECT_EQ(killer, log[0].handler);
}

TEST_F(ContactRouting, AResetMakesHandlersForgetTheirRegistrations) {
    RecordingHandler handler(log);
    ASSERT_TRUE(handler.listen(world.getContactListener(), box, ContactBegin));
    world.reset();
    // The reset forgets the registration, so there is nothing left to stop.
    EXPECT_FALSE(handler.stopListening(world.getContactListener(), box, ContactBegin));
    EXPECT_FALSE(handler.listen(world.getContactListener(), box, ContactBegin));  // the old body is invalid

    // Rebuilds the fixture's floor and box in the reset world; the same handler object can then
    // register again and hears the new landing once.
    setStandardGravity(world);
    floor = makeBody(world, b2_staticBody, Vector2(0, 0), AlignedBox2D(Vector2(-320, -32), Vector2(320, 0)), 0.0f);
    box = makeBox(world, Vector2(0, 40), 32, 32);
    ASSERT_TRUE(handler.listen(world.getContactListener(), box, ContactBegin));
    stepFor(world, 60);
    EXPECT_EQ(1, countOf(log, &handler, "begin"));
}

TEST_F(ContactRouting, BodiesLetGoInsideACallbackGoWhenTheStepEnds) {
    RecordingHandler handler(log);
    std::shared_ptr<PhysicsBody> created;
    handler.onBegin = [&](b2Contact*) {
        farBox.reset();  // destroyed while Box2D steps: put off
        box.reset();     // the body of the very contact being reported
        created = world.createBody(BodyDef());
    };
    ASSERT_TRUE(handler.listen(world.getContactListener(), box, ContactBegin));
    ASSERT_TRUE(handler.listen(world.getContactListener(), floor, ContactEnd));
    // Counted before stepping: once the step is over, both released bodies must be gone, and the
    // hook's createBody call must have returned nothing.
    int bodiesBefore = world.getB2World()->GetBodyCount();
    stepFor(world, 60);
    EXPECT_EQ(1, countOf(log, &handler, "begin"));
    EXPECT_FALSE(created);  // nothing is made while Box2D steps
    // The far box and the box are both freed after the step, which drops the count by two.
    EXPECT_EQ(bodiesBefore - 2, world.getB2World()->GetBodyCount());
}

TEST_F(ContactRouting, EndContactDuringABodysDestructionFindsNoWrapper) {
    RecordingHandler onFloor(log);
    std::vector<PhysicsBody*> otherBodies;
    onFloor.onEnd = [&](b2Contact* contact) {
        // Takes whichever fixture does not belong to the floor, which here is the box being
        // destroyed.
        otherBodies.push_back(physicsBodyOf(contact->GetFixtureA()) == floor.get()
                                  ? physicsBodyOf(contact->GetFixtureB())
                                  : physicsBodyOf(contact->GetFixtureA()));
        farBox.reset();  // let go during the destruction: put off until it is over
    };
    ASSERT_TRUE(onFloor.listen(world.getContactListener(), floor, ContactEnd));
    // By now the box rests on the floor, so destroying it reports an EndContact outside any step.
    stepFor(world, 60);
    int bodiesBefore = world.getB2World()->GetBodyCount();
    box.reset();
    ASSERT_EQ(1u, otherBodies.size());
    // The hook runs while the box's wrapper is being destroyed, so its fixture no longer maps to a
    // PhysicsBody.
    EXPECT_EQ(nullptr, otherBodies[0]);
    // The far box released inside the hook is freed once the box's destruction finishes, so both
    // are gone.
    EXPECT_EQ(bodiesBefore - 2, world.getB2World()->GetBodyCount());
}

}  // namespace
