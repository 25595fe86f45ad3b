/*
 * Tests how GameWorld schedules its world objects: the phases run in the game loop's order, re-run
 * passes are capped by "world.maxStepIterations" and ordered by creation number, wasRun works
 * within one run of a phase, and objects can be added, removed, cleared, or can remove others
 * while dying. Every ProbeObject appends to the fixture's shared VisitLog, so the log's order is
 * the order of updates across all objects. The names helper flattens that log into strings that
 * the tests compare. Each test starts with a fresh, empty settings store as the global instance
 * and builds its own world afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingValue.h"
#include "gameworld/GameWorld.h"
#include "geometry/world/PhaseContext.h"
#include "geometry/world/WorldObject.h"

using namespace Project;
using Project::Math::Vector2;
using Project::Timing::Time;
using Project::World::GameWorld;
using Project::World::PhaseContext;
using Project::World::WorldObject;

namespace {

// One line per update: who ran, in which phase and pass, and whether a
// further pass was allowed.
struct Visit {
    std::string name;
    // The phase number, 0 to 6, of the updatePhaseN override that ran.
    std::uint32_t phase;
    // The pass index taken from the context: 0 for the first pass, counting up in re-run passes.
    std::uint32_t pass;
    bool mayRepeat;
};

typedef std::vector<Visit> VisitLog;

// A world object that logs its updates and runs an optional action in each.
class ProbeObject : public WorldObject {
public:
    // Runs after the visit is logged, so the action already sees its own entry in the log.
    typedef std::function<void(ProbeObject&, PhaseContext&)> Action;

    // log points at the fixture's log and must outlive the probe. phases lists the phase numbers
    // this probe answers true for.
    ProbeObject(std::string name, VisitLog* log, std::vector<std::uint32_t> phases)
        : name(std::move(name)), log(log), phases(std::move(phases)) {}

    // Reads phases at call time, but the world asks only when the object is added (see
    // ParticipationIsAskedOnlyWhenAdded), so later edits to phases have no effect.
    bool inPhase0() const override { return takesPart(0); }
    bool inPhase1() const override { return takesPart(1); }
    bool inPhase2() const override { return takesPart(2); }
    bool inPhase3() const override { return takesPart(3); }
    bool inPhase4() const override { return takesPart(4); }
    bool inPhase5() const override { return takesPart(5); }
    bool inPhase6() const override { return takesPart(6); }

    void updatePhase0(PhaseContext& c) override { visit(0, c); }
    void updatePhase1(PhaseContext& c) override { visit(1, c); }
    void updatePhase2(PhaseContext& c) override { visit(2, c); }
    void updatePhase3(PhaseContext& c) override { visit(3, c); }
    void updatePhase4(PhaseContext& c) override { visit(4, c); }
    void updatePhase5(PhaseContext& c) override { visit(5, c); }
    void updatePhase6(PhaseContext& c) override { visit(6, c); }

    // Records whether the self reference is already set when this hook fires;
    // PhasesRunInTheGameLoopsOrder expects it to be.
    void onSelfReferenceSet() override { selfSetWhenHooked = !getSelf().expired(); }
    void addedToWorld(GameWorld& world) override { addedTo = &world; }

    // Gives scheduleRerun the shared pointer it takes. The result is empty once no owner remains.
    std::shared_ptr<WorldObject> locked() { return getSelf().lock(); }

    std::string name;
    VisitLog* log;
    std::vector<std::uint32_t> phases;
    Action action;
    bool selfSetWhenHooked = false;
    GameWorld* addedTo = nullptr;

private:
    // A linear scan; repeated phase numbers change nothing.
    bool takesPart(std::uint32_t phase) const {
        for (std::uint32_t p : phases) {
            if (p == phase) return true;
        }
        return false;
    }

    void visit(std::uint32_t phase, PhaseContext& c) {
        // Logging comes before the action, which is why FirstPassReachesObjectsAddedDuringIt can
        // use log.size() == 1 to mean "this is a's own first update".
        log->push_back(Visit{name, phase, c.getPass(), c.mayRepeat()});
        if (action) action(*this, c);
    }
};

// For example, a in pass 0 and then in pass 1 gives "a0 a1 ", with a trailing space after every
// entry.
std::string names(const VisitLog& log) {
    std::string out;
    for (const Visit& v : log) out += v.name + std::to_string(v.pass) + " ";
    return out;
}

// A world built under its own settings (an empty store unless a test sets
// "world.maxStepIterations").
class GameWorldTest : public ::testing::Test {
protected:
    // The settings are installed before any world exists, so each world reads only what its own
    // test set.
    void SetUp() override {
        settings = std::make_shared<Setting::SettingManager>("");
        Setting::SettingManager::setInstance(settings);
    }

    // Neither overload calls GameWorld::setInstance; every test reaches its world through this
    // member.
    void makeWorld() { world.reset(new GameWorld()); }

    // The limit is stored before construction, because the cases below expect the world to apply
    // the value it finds when it is made.
    void makeWorld(const std::string& maxStepIterations) {
        settings->set("world.maxStepIterations", Setting::SettingValue(maxStepIterations));
        makeWorld();
    }

    // All probes share the one log, so its entries interleave across objects in update order.
    std::shared_ptr<ProbeObject> probe(const std::string& name, std::vector<std::uint32_t> phases) {
        return std::make_shared<ProbeObject>(name, &log, phases);
    }

    std::shared_ptr<Setting::SettingManager> settings;
    std::unique_ptr<GameWorld> world;
    VisitLog log;
};

TEST_F(GameWorldTest, PhasesRunInTheGameLoopsOrder) {
    makeWorld();
    auto all = probe("all", {0, 1, 2, 3, 4, 5, 6});
    auto logic = probe("logic", {4});
    ASSERT_TRUE(world->addObject(all, true));
    ASSERT_TRUE(world->addObject(logic, true));

    // One step and the once-a-frame phase, as the game loop calls them.
    const Time step(17);
    // ControlPhase gets a 20 ms frame time while the step phases get 17. advanceTime sits between
    // LightPhase and EffectPhase, as the game loop orders them.
    world->runPhase(World::ControlPhase, Time(20));
    world->runPhase(World::ActionStatePhase, step);
    world->runPhase(World::ForcePhase, step);
    world->runPhase(World::AfterPhysicsPhase, step);
    world->runPhase(World::LogicPhase, step);
    world->runPhase(World::LightPhase, step);
    world->advanceTime(step);
    world->runPhase(World::EffectPhase, step);
    // 7 is past the last phase; the expected log holds no entry for it.
    world->runPhase(static_cast<World::UpdatePhase>(7), step);  // no such phase: nothing

    std::vector<std::string> seen;
    for (const Visit& v : log) seen.push_back(v.name + std::to_string(v.phase));
    // all4 comes before logic4 because all was added first: within a phase, the first pass follows
    // insertion order.
    EXPECT_EQ(seen, (std::vector<std::string>{"all0", "all1", "all2", "all3", "all4", "logic4",
                                              "all5", "all6"}));
    for (const Visit& v : log) EXPECT_EQ(v.pass, 0u);
    EXPECT_EQ(all->addedTo, world.get());
    EXPECT_TRUE(all->selfSetWhenHooked);
    EXPECT_EQ(all->getSelf().lock(), all);
}

TEST_F(GameWorldTest, PhaseContextCarriesTheStepTime) {
    makeWorld();
    auto a = probe("a", {2});
    Time seen;
    a->action = [&](ProbeObject&, PhaseContext& c) { seen = c.getTime(); };
    world->addObject(a, true);
    world->runPhase(World::ForcePhase, Time(17));
    EXPECT_EQ(seen.getMilliseconds(), 17);
}

TEST_F(GameWorldTest, FirstPassReachesObjectsAddedDuringIt) {
    makeWorld();
    auto a = probe("a", {4});
    auto b = probe("b", {4});
    auto spawned = probe("spawned", {4});
    a->action = [&](ProbeObject&, PhaseContext& c) {
        // Adds spawned exactly once. Although it is added during pass 0, it still runs in that
        // pass, after b.
        if (c.getPass() == 0 && log.size() == 1) world->addObject(spawned, true);
    };
    world->addObject(a, true);
    world->addObject(b, true);
    world->runPhase(World::LogicPhase, Time(17));
    EXPECT_EQ(names(log), "a0 b0 spawned0 ");
}

// "world.maxStepIterations" -> the number of passes an object that always
// asks for another one gets.
struct PassLimitCase {
    // A null setting makes the test use makeWorld() without writing the setting.
    const char* setting;  // null: never configured
    std::uint32_t passes;
};

// gtest uses this to name each parameter in test output.
void PrintTo(const PassLimitCase& c, std::ostream* os) {
    *os << (c.setting ? c.setting : "unset");
}

class GameWorldPassLimitTest : public GameWorldTest,
                               public ::testing::WithParamInterface<PassLimitCase> {};

TEST_P(GameWorldPassLimitTest, RerunsStopAtTheLimit) {
    const PassLimitCase& c = GetParam();
    if (c.setting) {
        makeWorld(c.setting);
    } else {
        makeWorld();
    }
    auto greedy = probe("g", {3});
    greedy->action = [](ProbeObject& self, PhaseContext& context) {
        // Asking for a re-run in every pass means the number of logged updates equals the pass
        // limit.
        context.scheduleRerun(self.locked());
    };
    world->addObject(greedy, true);
    world->runPhase(World::AfterPhysicsPhase, Time(17));

    ASSERT_EQ(log.size(), c.passes);
    for (std::uint32_t i = 0; i < c.passes; ++i) {
        EXPECT_EQ(log[i].pass, i);
        // Only the last allowed pass cannot schedule more.
        EXPECT_EQ(log[i].mayRepeat, i + 1 < c.passes);
    }
}

// Unset, negative and non-numeric values all give 5 passes.
INSTANTIATE_TEST_SUITE_P(Settings, GameWorldPassLimitTest,
                         ::testing::Values(PassLimitCase{nullptr, 5}, PassLimitCase{"3", 3},
                                           PassLimitCase{"1", 1}, PassLimitCase{"0", 0},
                                           PassLimitCase{"-2", 5}, PassLimitCase{"abc", 5}));

TEST_F(GameWorldTest, RerunPassesRunScheduledObjectsOnceInCreationOrder) {
    makeWorld("5");
    // Created x, y, z; inserted z, x, y; scheduled y, z, x, and y twice.
    auto x = probe("x", {4});
    auto y = probe("y", {4});
    auto z = probe("z", {4});
    std::vector<std::shared_ptr<ProbeObject>> order{y, z, x};
    // In pass 0, z schedules y, z and x, then y a second time and a null. The expected log shows
    // pass 1 running each object once, in creation order x, y, z, whatever the scheduling order,
    // duplicates or null.
    z->action = [&](ProbeObject&, PhaseContext& c) {
        if (c.getPass() != 0) return;
        for (auto& o : order) c.scheduleRerun(o);
        c.scheduleRerun(y);
        c.scheduleRerun(nullptr);
    };
    world->addObject(z, true);
    world->addObject(x, true);
    world->addObject(y, true);
    world->runPhase(World::LogicPhase, Time(17));
    // Pass 0 follows insertion order (z, x, y); pass 1 follows creation order (x, y, z).
    EXPECT_EQ(names(log), "z0 x0 y0 x1 y1 z1 ");

}

TEST_F(GameWorldTest, RerunOrderFollowsCreationNotAddresses) {
    makeWorld("5");
    // Made in the order a, b, c at falling addresses, so that an order by
    // address would run them c, b, a.
    alignas(ProbeObject) unsigned char storage[3][sizeof(ProbeObject)];
    // Slots 2, 1 and 0 are filled in turn, so each later object lies at a lower address, as the
    // ASSERT_LT checks.
    auto place = [&](int slot, const char* name) {
        ProbeObject* object = new (storage[slot]) ProbeObject(name, &log, {4});
        // The deleter only runs the destructor, since the memory belongs to the stack array
        // storage.
        return std::shared_ptr<ProbeObject>(object, [](ProbeObject* o) { o->~ProbeObject(); });
    };
    auto a = place(2, "a");
    auto b = place(1, "b");
    auto c = place(0, "c");
    ASSERT_LT(c.get(), a.get());
    EXPECT_LT(a->getCreationNumber(), b->getCreationNumber());
    EXPECT_LT(b->getCreationNumber(), c->getCreationNumber());

    b->action = [&](ProbeObject&, PhaseContext& context) {
        if (context.getPass() != 0) return;
        context.scheduleRerun(c);
        context.scheduleRerun(b);
        context.scheduleRerun(a);
    };
    world->addObject(b, true);
    world->addObject(c, true);
    world->addObject(a, true);
    world->runPhase(World::LogicPhase, Time(17));
    EXPECT_EQ(names(log), "b0 c0 a0 a1 b1 c1 ");
    // Releases the world's references while storage is still in scope; otherwise the fixture's
    // world would release them only after this frame had ended.
    world->clear();
}

TEST_F(GameWorldTest, AnObjectCanWaitForAnotherOfItsPhase) {
    makeWorld();
    auto source = probe("source", {4});
    auto follower = probe("follower", {4});
    std::vector<bool> sourceSeenRun;
    std::vector<bool> selfSeenRun;
    follower->action = [&](ProbeObject& self, PhaseContext& c) {
        sourceSeenRun.push_back(c.wasRun(source.get()));
        selfSeenRun.push_back(c.wasRun(&self));
        // In pass 0, wasRun on itself is false because its own update has not returned yet, and
        // source has not run. So the follower schedules itself, and in pass 1 both checks are
        // true.
        if (!c.wasRun(source.get())) c.scheduleRerun(self.locked());
    };
    world->addObject(follower, true);
    world->addObject(source, true);
    world->runPhase(World::LogicPhase, Time(17));

    EXPECT_EQ(names(log), "follower0 source0 follower1 ");
    EXPECT_EQ(sourceSeenRun, (std::vector<bool>{false, true}));
    // Its own first update has not returned yet; in the re-run it has.
    EXPECT_EQ(selfSeenRun, (std::vector<bool>{false, true}));

    // What ran in the last run of the phase, or in another phase, does not
    // count in the next one.
    log.clear();
    sourceSeenRun.clear();
    selfSeenRun.clear();
    auto other = probe("other", {2});
    world->addObject(other, true);
    follower->action = [&](ProbeObject& self, PhaseContext& c) {
        sourceSeenRun.push_back(c.wasRun(source.get()));
        selfSeenRun.push_back(c.wasRun(&self));
        // other ran in ForcePhase; wasRun counts only the current run of the current phase.
        EXPECT_FALSE(c.wasRun(other.get()));
        if (!c.wasRun(source.get())) c.scheduleRerun(self.locked());
    };
    world->runPhase(World::ForcePhase, Time(17));
    world->runPhase(World::LogicPhase, Time(17));
    EXPECT_EQ(names(log), "other0 follower0 source0 follower1 ");
    EXPECT_EQ(sourceSeenRun, (std::vector<bool>{false, true}));
    EXPECT_EQ(selfSeenRun, (std::vector<bool>{false, true}));
}

TEST_F(GameWorldTest, AddingTwice) {
    makeWorld();
    // A null object is refused.
    EXPECT_FALSE(world->addObject(nullptr, true));

    // Kept strongly once: the second add is refused and it runs once a pass.
    auto kept = probe("kept", {1});
    EXPECT_TRUE(world->addObject(kept, true));
    // Adding an already kept object a second time returns false, and the object still runs once
    // per pass.
    EXPECT_FALSE(world->addObject(kept, true));
    world->runPhase(World::ActionStatePhase, Time(17));
    EXPECT_EQ(names(log), "kept0 ");

    // Not kept: entered twice, so updated twice in the first pass.
    log.clear();
    auto loose = probe("loose", {2});
    EXPECT_TRUE(world->addObject(loose, false));
    // A loose add is accepted again, giving two entries and two updates in the first pass.
    EXPECT_TRUE(world->addObject(loose, false));
    world->runPhase(World::ForcePhase, Time(17));
    EXPECT_EQ(names(log), "loose0 loose0 ");
}

TEST_F(GameWorldTest, RemovedObjectsDieAndAreNoLongerUpdated) {
    makeWorld();
    auto doomed = probe("doomed", {0, 5});
    auto other = probe("other", {5});
    world->addObject(doomed, true);
    world->addObject(other, true);
    std::weak_ptr<ProbeObject> watch = doomed;
    // The raw address is kept because removeObject takes a pointer; the world finds the object by
    // it.
    const ProbeObject* address = doomed.get();
    doomed.reset();
    EXPECT_FALSE(watch.expired());  // the world keeps it

    // The world held the last owner, so the object dies at once and misses both phase 0 and phase
    // 5.
    world->removeObject(address);
    EXPECT_TRUE(watch.expired());
    world->runPhase(World::ControlPhase, Time(17));
    world->runPhase(World::LightPhase, Time(17));
    EXPECT_EQ(names(log), "other0 ");

    // Objects the world does not keep live as long as their owners do.
    auto loose = probe("loose", {5});
    world->addObject(loose, false);
    world->runPhase(World::LightPhase, Time(17));
    // With its only owner gone, the next LightPhase logs just other.
    loose.reset();
    world->runPhase(World::LightPhase, Time(17));
    EXPECT_EQ(names(log), "other0 other0 loose0 other0 ");
}

TEST_F(GameWorldTest, ObjectsMayRemoveThemselvesDuringTheirUpdate) {
    makeWorld();
    auto quitter = probe("quitter", {3});
    std::weak_ptr<ProbeObject> watch = quitter;
    quitter->action = [&](ProbeObject& self, PhaseContext&) {
        // Removal inside the object's own update: it is still alive here, and dead once runPhase
        // returns.
        world->removeObject(&self);
        EXPECT_EQ(self.name, "quitter");  // still alive until its update returns
    };
    world->addObject(quitter, true);
    quitter.reset();
    world->runPhase(World::AfterPhysicsPhase, Time(17));
    EXPECT_TRUE(watch.expired());
    world->runPhase(World::AfterPhysicsPhase, Time(17));
    EXPECT_EQ(names(log), "quitter0 ");
}

TEST_F(GameWorldTest, ParticipationIsAskedOnlyWhenAdded) {
    makeWorld();
    auto a = probe("a", {1});
    world->addObject(a, true);
    // Changed after adding; the world still runs the probe in phase 1 only.
    a->phases = {2};
    world->runPhase(World::ActionStatePhase, Time(17));
    world->runPhase(World::ForcePhase, Time(17));
    EXPECT_EQ(names(log), "a0 ");
}

TEST_F(GameWorldTest, TimeMarkersAndClear) {
    makeWorld();
    // An unknown marker reads as the zero vector.
    EXPECT_EQ(world->getMarker("playerStart"), Vector2(0, 0));
    world->setMarker("playerStart", Vector2(3, 4));
    // Setting the same name again overwrites the earlier value.
    world->setMarker("playerStart", Vector2(5, 6));
    world->setMarker("exit", Vector2(-1, 2));
    EXPECT_EQ(world->getMarker("playerStart"), Vector2(5, 6));
    EXPECT_EQ(world->getMarker("exit"), Vector2(-1, 2));

    world->advanceTime(Time(17));
    world->advanceTime(Time(16));
    EXPECT_EQ(world->getTime().getMilliseconds(), 33);
    EXPECT_EQ(world->getStepCount(), 2u);

    auto owned = probe("owned", {4});
    std::weak_ptr<ProbeObject> watch = owned;
    world->addObject(owned, true);
    owned.reset();

    world->clear();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(world->getMarker("playerStart"), Vector2(0, 0));
    EXPECT_EQ(world->getTime().getMilliseconds(), 0);
    // clear resets time, markers and objects, but the step count stays at 2.
    EXPECT_EQ(world->getStepCount(), 2u);
    world->runPhase(World::LogicPhase, Time(17));
    EXPECT_TRUE(log.empty());
}

// An object that owns another one through the world and lets it go when it
// dies, as a level object does with its parts.
class ParentObject : public WorldObject {
public:
    ParentObject(GameWorld* world, const WorldObject* child) : world(world), child(child) {}
    // The destructor calls back into the world, so it can run inside clear or inside removeObject
    // of this parent.
    ~ParentObject() override { world->removeObject(child); }
    GameWorld* world;
    const WorldObject* child;
};

TEST_F(GameWorldTest, ObjectsDyingInClearMayRemoveOthers) {
    makeWorld();
    auto child = probe("child", {4});
    std::weak_ptr<ProbeObject> watch = child;
    auto parent = std::make_shared<ParentObject>(world.get(), child.get());
    world->addObject(child, true);
    world->addObject(parent, true);
    child.reset();
    parent.reset();
    // Destroying the parent during clear removes the child as well, and clear must cope with that.
    world->clear();
    EXPECT_TRUE(watch.expired());

    child = probe("child", {4});
    watch = child;
    parent = std::make_shared<ParentObject>(world.get(), child.get());
    world->addObject(child, true);
    world->addObject(parent, true);
    const WorldObject* parentAddress = parent.get();
    child.reset();
    parent.reset();
    // Removing the parent destroys it, and its destructor removes the child in turn.
    world->removeObject(parentAddress);
    EXPECT_TRUE(watch.expired());
}

}  // namespace

