#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "foundation/misc/Singleton.h"

using Project::Misc::ConstSingleton;
using Project::Misc::Singleton;

namespace {

struct Service : Singleton<Service> {
    explicit Service(int id, bool* destroyed = nullptr) : id(id), destroyed(destroyed) {}
    ~Service() override {
        if (destroyed) *destroyed = true;
    }
    int id;
    bool* destroyed;
};

struct ReadOnlyService : ConstSingleton<ReadOnlyService> {
    int value = 7;
};

TEST(Singleton, RegistrationFollowsTheOwner) {
    EXPECT_EQ(Service::getInstance(), nullptr);
    EXPECT_FALSE(Service::hasInstance());

    bool firstDestroyed = false;
    auto first = std::make_shared<Service>(1, &firstDestroyed);
    Service::setInstance(first);
    EXPECT_EQ(first.use_count(), 1);  // registration holds no strong reference
    ASSERT_NE(Service::getInstance(), nullptr);
    EXPECT_EQ(Service::getInstance()->id, 1);
    EXPECT_EQ(first.use_count(), 1);  // nor does a lookup

    auto second = std::make_shared<Service>(2);
    Service::setInstance(second);
    EXPECT_EQ(Service::getInstance()->id, 2);
    EXPECT_FALSE(firstDestroyed);  // the first lives on while its owner holds it

    first.reset();
    EXPECT_TRUE(firstDestroyed);
    second.reset();
    EXPECT_EQ(Service::getInstance(), nullptr);
    EXPECT_FALSE(Service::hasInstance());
}

TEST(ConstSingleton, HandsOutReadOnlyPointers) {
    auto owner = std::make_shared<ReadOnlyService>();
    ReadOnlyService::setInstance(owner);
    const ReadOnlyService* service = ReadOnlyService::getInstance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->value, 7);
    owner.reset();
    EXPECT_FALSE(ReadOnlyService::hasInstance());
}

}  // namespace

namespace {

struct LateService : Singleton<LateService> {};

// A static object whose destructor asks for a service runs after the entry
// point returns; the registration must still be there (expired) to answer.
struct AsksAtExit {
    ~AsksAtExit() { lookedUp = LateService::getInstance(); }
    LateService* lookedUp = reinterpret_cast<LateService*>(1);
};

void createStaticThenExit() {
    static AsksAtExit asker;
    auto owner = std::make_shared<LateService>();
    LateService::setInstance(owner);
    owner.reset();
    std::exit(LateService::hasInstance() ? 1 : 0);
}

TEST(SingletonDeathTest, LookupFromAStaticDestructorAtExitIsSafe) {
    EXPECT_EXIT(createStaticThenExit(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
