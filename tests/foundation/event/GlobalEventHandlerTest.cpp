/*
 * Tests GlobalEventHandler, which delivers events to observers listed by event type and triggers
 * to TriggerEventEnabler objects listed by trigger. Observers are mostly registered through an
 * Enabler owner. Once the owner is destroyed its entries are skipped, and they leave their list
 * only when that list is next dispatched, which observerCount makes visible. The cases pin down
 * registration order and the re-entrant paths: observers added, destroyed or dispatching again
 * from inside a call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/event/BaseEvent.h"
#include "foundation/event/Enabler.h"
#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/MethodObserver.h"
#include "foundation/event/Observer.h"
#include "foundation/event/RequestMainMenuPageEvent.h"
#include "foundation/event/RequestStartLevelEvent.h"
#include "foundation/event/TriggerEventEnabler.h"

using namespace Project::Event;

namespace {

// An event of any type number, for exercising the lists.
class NumberedEvent final : public BaseEvent {
public:
    // Reports any number as its event type, so tests can also raise types outside the valid range.
    explicit NumberedEvent(int type) : type(type) {}
    EventType getType() const override { return static_cast<EventType>(type); }

private:
    int type;
};

// Goes through the installed instance, so a handler must have been set with setInstance first.
void raise(int type) {
    GlobalEventHandler::getInstance()->dispatchEvent(std::make_shared<NumberedEvent>(type));
}

// An observer that runs a test's function for every event it receives.
class CallObserver final : public Observer {
public:
    CallObserver(int wanted, std::function<void(const BaseEvent&)> onEvent)
        : wanted(wanted), onEvent(std::move(onEvent)) {}

    // The count rises before the callback runs, so a callback that reads calls sees its own call
    // counted.
    void handle(const std::shared_ptr<const BaseEvent>& event) override {
        ++calls;
        onEvent(*event);
    }
    int getWantedType() const override { return wanted; }
    // The tests fill wantedSet only for observers whose wanted type is SeveralEventTypes, and then
    // only the listed types arrive.
    bool wantsType(int type) const override { return wantedSet.count(type) != 0; }

    std::set<int> wantedSet;
    int calls = 0;

private:
    int wanted;
    std::function<void(const BaseEvent&)> onEvent;
};

// An object that observes through the Enabler base, as the game's objects do:
// destroying it ends its registrations.
class Listener : public Enabler {
public:
    // The callback captures the log by reference and the name and extra function by value, so the
    // log must outlive the listener; each call logs "name:type".
    Listener(std::vector<std::string>& log, const std::string& name, int type,
             std::function<void()> extra = nullptr) {
        auto observer = std::make_shared<CallObserver>(type, [&log, name, extra](const BaseEvent& e) {
            log.push_back(name + ":" + std::to_string(e.getType()));
            if (extra) extra();
        });
        this->observer = observer.get();
        addObserver(observer);
    }
    CallObserver* observer;
};

class RecordingTriggers final : public TriggerEventEnabler {
public:
    explicit RecordingTriggers(std::function<void(int)> onTriggered = nullptr)
        : onTriggered(std::move(onTriggered)) {}
    // Records first, then runs the optional callback, which may destroy this object.
    void onTrigger(TriggerType trigger) override {
        received.push_back(trigger);
        if (onTriggered) onTriggered(trigger);
    }
    std::vector<int> received;

private:
    std::function<void(int)> onTriggered;
};

class GlobalEventHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        handler = std::make_shared<GlobalEventHandler>();
        GlobalEventHandler::setInstance(handler);
    }
    void TearDown() override { handler.reset(); }

    std::shared_ptr<GlobalEventHandler> handler;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(GlobalEventHandlerTest, ObserversAreCalledInRegistrationOrder) {
    Listener a(log, "A", RequestStartLevelEventType);
    Listener b(log, "B", RequestStartLevelEventType);
    Listener other(log, "other", ExplosionEventType);
    // RequestStartLevelEventType is 7, as the MethodObserver test confirms, and the observer of
    // ExplosionEventType receives neither event.
    raise(RequestStartLevelEventType);
    raise(RequestStartLevelEventType);
    EXPECT_EQ(log, (Log{"A:7", "B:7", "A:7", "B:7"}));
}

TEST_F(GlobalEventHandlerTest, DestroyedOwnersAreSkippedAndErased) {
    Listener a(log, "A", 0);
    auto b = std::make_unique<Listener>(log, "B", 0);
    b.reset();
    // B's entry still counts until its list is dispatched; the raise skips it and then erases it.
    EXPECT_EQ(handler->observerCount(0), 2);
    raise(0);
    EXPECT_EQ(log, (Log{"A:0"}));
    EXPECT_EQ(handler->observerCount(0), 1);
}

TEST_F(GlobalEventHandlerTest, SeveralTypesAreChosenByWantsType) {
    // With SeveralEventTypes the handler asks wantsType for each event, so raising every type from
    // 0 to EventTypeCount - 1 delivers only 0 and 5.
    auto observer = std::make_shared<CallObserver>(SeveralEventTypes, [this](const BaseEvent& e) {
        log.push_back(std::to_string(e.getType()));
    });
    observer->wantedSet = {0, 5};
    handler->addObserver(observer);
    for (int type = 0; type < EventTypeCount; ++type) raise(type);
    EXPECT_EQ(log, (Log{"0", "5"}));
}

TEST_F(GlobalEventHandlerTest, RegisteringTwiceDeliversTwice) {
    auto observer = std::make_shared<CallObserver>(3, [](const BaseEvent&) {});
    // The same observer added twice is kept twice, and each entry is called.
    handler->addObserver(observer);
    handler->addObserver(observer);
    raise(3);
    EXPECT_EQ(observer->calls, 2);
}

TEST_F(GlobalEventHandlerTest, ObserverAddedDuringDispatchIsReachedInTheSameWalk) {
    // The only observer registers another: it must still be reached, even
    // though the walk stood on the last entry when it was appended.
    std::unique_ptr<Listener> late;
    // The callback creates late on the first call only, and the log shows late is called for that
    // same event.
    Listener first(log, "first", 2, [&] {
        if (!late) late = std::make_unique<Listener>(log, "late", 2);
    });
    raise(2);
    EXPECT_EQ(log, (Log{"first:2", "late:2"}));
}

TEST_F(GlobalEventHandlerTest, OwnerDestroyedByAnEarlierObserverIsNotCalled) {
    std::unique_ptr<Listener> victim;
    // killer comes first and destroys victim, so the walk reaches victim's entry after its owner
    // is gone and skips it; the count of 2 shows that entry erased.
    Listener killer(log, "killer", 1, [&] { victim.reset(); });
    victim = std::make_unique<Listener>(log, "victim", 1);
    Listener last(log, "last", 1);
    raise(1);
    EXPECT_EQ(log, (Log{"killer:1", "last:1"}));
    EXPECT_EQ(handler->observerCount(1), 2);
}

// Destroys itself (its owner) from its observer's call, then reads the
// observer's own state; the sanitizer reports it if the observer died early.
class SelfDestroying : public Enabler {
public:
    // The call takes the observer pointer, destroys its owner through holder and then reads calls
    // through that pointer. This works only if the observer lives until handle returns.
    SelfDestroying(std::unique_ptr<SelfDestroying>& holder, Log& log) {
        auto observer = std::make_shared<CallObserver>(4, [&holder, &log](const BaseEvent&) {
            CallObserver* me = holder->observer;
            holder.reset();
            log.push_back("calls " + std::to_string(me->calls));
        });
        this->observer = observer.get();
        addObserver(observer);
    }
    CallObserver* observer;
};

TEST_F(GlobalEventHandlerTest, OwnerDestroyedDuringItsOwnCallLivesUntilTheCallReturns) {
    std::unique_ptr<SelfDestroying> holder;
    holder = std::make_unique<SelfDestroying>(holder, log);
    Listener next(log, "next", 4);
    raise(4);
    // holder.reset ran inside the call, and next was still reached after it.
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(log, (Log{"calls 1", "next:4"}));
    // The entry goes at the next dispatch of its list.
    EXPECT_EQ(handler->observerCount(4), 2);
    raise(4);
    EXPECT_EQ(handler->observerCount(4), 1);
}

TEST_F(GlobalEventHandlerTest, NestedDispatchOfTheSameListSurvivesExpiredEntries) {
    // A raises its own event type again after destroying B, so the inner walk
    // meets B's expired entry exactly where the outer walk will go next.
    std::unique_ptr<Listener> b;
    int depth = 0;
    // The depth guard makes only the outer call destroy B and raise again, while the inner call of
    // A just logs. The expected order is outer A, inner A, inner C, outer C, with B's expired
    // entry skipped by both walks.
    Listener a(log, "A", 6, [&] {
        if (depth > 0) return;
        ++depth;
        b.reset();
        raise(6);
        --depth;
    });
    b = std::make_unique<Listener>(log, "B", 6);
    Listener c(log, "C", 6);
    raise(6);
    EXPECT_EQ(log, (Log{"A:6", "A:6", "C:6", "C:6"}));
    // Only B's entry is gone after both walks.
    EXPECT_EQ(handler->observerCount(6), 2);
}

TEST_F(GlobalEventHandlerTest, EventsOutsideTheTypesDeliverNothing) {
    auto observer = std::make_shared<CallObserver>(SeveralEventTypes, [](const BaseEvent&) {});
    observer->wantedSet = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    handler->addObserver(observer);
    // Neither -1 nor EventTypeCount is a valid type, and a null event is dispatched as well; none
    // reaches the observer even though it wants types 0 to 8.
    raise(-1);
    raise(EventTypeCount);
    handler->dispatchEvent(nullptr);
    EXPECT_EQ(observer->calls, 0);
}

class LevelRequests : public Enabler {
public:
    // Each MethodObserver binds this object to one member function and receives only its own event
    // class.
    LevelRequests() {
        addObserver(std::make_shared<MethodObserver<LevelRequests, RequestStartLevelEvent>>(
            this, &LevelRequests::onStartLevel));
        addObserver(std::make_shared<MethodObserver<LevelRequests, RequestMainMenuPageEvent>>(
            this, &LevelRequests::onMainMenuPage));
    }
    void onStartLevel(const std::shared_ptr<const RequestStartLevelEvent>& event) {
        started.push_back(event->mapPath);
        // A further event raised from a call is delivered before it returns.
        if (event->mapPath == "last.fhm") {
            GlobalEventHandler::getInstance()->dispatchEvent(std::make_shared<RequestMainMenuPageEvent>(6));
            started.push_back("after page");
        }
    }
    void onMainMenuPage(const std::shared_ptr<const RequestMainMenuPageEvent>& event) {
        started.push_back("page " + std::to_string(event->page));
    }
    std::vector<std::string> started;
};

TEST_F(GlobalEventHandlerTest, MethodObserversReceiveTheirOwnEventClass) {
    // The event classes report fixed type numbers, and a default start request has an empty map
    // path.
    EXPECT_EQ(RequestStartLevelEvent::staticType(), 7);
    EXPECT_EQ(RequestMainMenuPageEvent::staticType(), 8);
    EXPECT_EQ(RequestStartLevelEvent().mapPath, "");

    auto requests = std::make_unique<LevelRequests>();
    handler->dispatchEvent(std::make_shared<RequestStartLevelEvent>("levels/one.fhm"));
    handler->dispatchEvent(std::make_shared<RequestStartLevelEvent>("last.fhm"));
    EXPECT_EQ(requests->started,
              (Log{"levels/one.fhm", "last.fhm", "page 6", "after page"}));

    requests.reset();
    // With the owner gone, this dispatch reaches no one and empties that type's list.
    handler->dispatchEvent(std::make_shared<RequestStartLevelEvent>("gone.fhm"));
    EXPECT_EQ(handler->observerCount(RequestStartLevelEventType), 0);
}

TEST_F(GlobalEventHandlerTest, TriggersZeroToSevenReachTheirOwnObserversOnly) {
    std::vector<std::unique_ptr<RecordingTriggers>> perTrigger;
    // One enabler per trigger, each enabling only its own, and all enables four more.
    for (int trigger = 0; trigger < TriggerTypeCount; ++trigger) {
        perTrigger.push_back(std::make_unique<RecordingTriggers>());
        perTrigger.back()->enableTrigger(static_cast<TriggerType>(trigger));
    }
    RecordingTriggers all;
    for (TriggerType trigger : {QuitTrigger, ReloadPreferencesTrigger, ReturnToMainMenuTrigger,
                        SavePreferencesTrigger}) {
        all.enableTrigger(trigger);
    }
    for (int trigger = 0; trigger < TriggerTypeCount; ++trigger) {
        handler->dispatchTrigger(static_cast<TriggerType>(trigger));
    }
    // Out-of-range triggers reach no one. The out-of-range enable comes after all dispatches, and
    // the expectations show it changed nothing that was received.
    handler->dispatchTrigger(static_cast<TriggerType>(-1));
    handler->dispatchTrigger(static_cast<TriggerType>(TriggerTypeCount));
    all.enableTrigger(static_cast<TriggerType>(TriggerTypeCount));

    for (int trigger = 0; trigger < TriggerTypeCount; ++trigger) {
        EXPECT_EQ(perTrigger[trigger]->received, std::vector<int>{trigger});
    }
    // all sees its four triggers in dispatch order, which are the numbers 3 to 6.
    EXPECT_EQ(all.received, (std::vector<int>{3, 4, 5, 6}));
}

TEST_F(GlobalEventHandlerTest, DestroyedTriggerEnablerReceivesNoMore) {
    auto enabler = std::make_unique<RecordingTriggers>();
    enabler->enableTrigger(ReturnToMainMenuTrigger);
    handler->dispatchTrigger(ReturnToMainMenuTrigger);
    EXPECT_EQ(enabler->received, std::vector<int>{3});
    enabler.reset();
    // The destroyed enabler's entry is removed when its trigger is next dispatched, leaving none.
    handler->dispatchTrigger(ReturnToMainMenuTrigger);
    EXPECT_EQ(handler->triggerObserverCount(ReturnToMainMenuTrigger), 0);
}

TEST_F(GlobalEventHandlerTest, TriggerEnablerDestroyedByItsOwnTriggerIsSafe) {
    std::unique_ptr<RecordingTriggers> loop;
    int afterwards = 0;
    // The callback destroys the enabler from inside its own onTrigger. The later enabler is still
    // reached in that dispatch, and after the next dispatch one entry remains.
    loop = std::make_unique<RecordingTriggers>([&](int) { loop.reset(); });
    loop->enableTrigger(QuitTrigger);
    RecordingTriggers later([&](int) { ++afterwards; });
    later.enableTrigger(QuitTrigger);
    handler->dispatchTrigger(QuitTrigger);
    EXPECT_EQ(loop, nullptr);
    EXPECT_EQ(afterwards, 1);
    handler->dispatchTrigger(QuitTrigger);
    EXPECT_EQ(afterwards, 2);
    EXPECT_EQ(handler->triggerObserverCount(QuitTrigger), 1);
}

// No fixture: the trigger is enabled while no handler is installed, so the handler set afterwards
// has no entry for it.
TEST(GlobalEventHandlerLifetime, TriggerEnabledBeforeTheHandlerExistsIsNeverDelivered) {
    RecordingTriggers early;
    early.enableTrigger(LevelFinishedTrigger);
    auto handler = std::make_shared<GlobalEventHandler>();
    GlobalEventHandler::setInstance(handler);
    handler->dispatchTrigger(LevelFinishedTrigger);
    EXPECT_TRUE(early.received.empty());
    EXPECT_EQ(handler->triggerObserverCount(LevelFinishedTrigger), 0);
}

}  // namespace
