// The release / recreate protocol, without a GL context: the objects here
// only count what they are asked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "graphics/opengl/GlobalOpenGLManager.h"
#include "graphics/opengl/OpenGLObject.h"

using namespace Project::OpenGL;

namespace {

// Counts each release and recreate request; onRelease lets a test run its own code inside the
// manager's release walk, as the last test does to destroy another object mid-walk.
class CountingObject : public OpenGLObject {
public:
    void releaseGLResources() override {
        ++releases;
        if (onRelease) onRelease();
    }
    void recreateGLResources() override { ++recreations; }

    int releases = 0;
    int recreations = 0;
    std::function<void()> onRelease;
};

class GlobalOpenGLManagerTest : public ::testing::Test {
protected:
    // A fresh manager is installed as the global instance before each test, so objects built in
    // the test register with it and every count starts from zero.
    void SetUp() override {
        manager = std::make_shared<GlobalOpenGLManager>();
        GlobalOpenGLManager::setInstance(manager);
    }

    std::shared_ptr<GlobalOpenGLManager> manager;
};

TEST_F(GlobalOpenGLManagerTest, EachHalfOfASwitchHappensOncePerSwitch) {
    CountingObject a, b;
    EXPECT_FALSE(manager->recreateAll());  // nothing was released
    EXPECT_EQ(a.recreations, 0);

    EXPECT_TRUE(manager->releaseAll());
    // A second release while already released returns false and reaches no object again, as the
    // release counts of 1 show.
    EXPECT_FALSE(manager->releaseAll());
    EXPECT_EQ(a.releases, 1);
    EXPECT_EQ(b.releases, 1);
    EXPECT_TRUE(manager->isReleased());

    EXPECT_TRUE(manager->recreateAll());
    // Recreation likewise happens once per release: the repeated call returns false and leaves
    // both counts at 1.
    EXPECT_FALSE(manager->recreateAll());
    EXPECT_EQ(a.recreations, 1);
    EXPECT_EQ(b.recreations, 1);
    EXPECT_FALSE(manager->isReleased());
}

TEST_F(GlobalOpenGLManagerTest, ObjectsRegisterForTheirLifeOnlyWhileAManagerExists) {
    // Setting an empty pointer as the instance lets the test build an object while no manager
    // exists.
    GlobalOpenGLManager::setInstance(std::shared_ptr<GlobalOpenGLManager>());
    CountingObject early;  // built before the manager: never registered
    GlobalOpenGLManager::setInstance(manager);
    {
        CountingObject scoped;
        EXPECT_TRUE(manager->isRegistered(&scoped));
        EXPECT_EQ(manager->getObjectCount(), 1u);
    }
    // Leaving the scope unregisters the object in its destructor, so the count falls back to zero.
    EXPECT_EQ(manager->getObjectCount(), 0u);
    manager->releaseAll();
    // early was never registered, so the release walk does not reach it.
    EXPECT_EQ(early.releases, 0);
}

TEST_F(GlobalOpenGLManagerTest, ObjectBuiltWhileReleasedIsAskedToRecreateToo) {
    manager->releaseAll();
    // late is built after the release; it gets no release of its own yet still takes part in the
    // next recreate pass.
    CountingObject late;
    EXPECT_EQ(late.releases, 0);
    manager->recreateAll();
    EXPECT_EQ(late.recreations, 1);
}

TEST_F(GlobalOpenGLManagerTest, ObjectDestroyedByAnotherDuringTheWalkIsSkipped) {
    // Whichever of the two comes first in address order drops the other.
    std::vector<std::unique_ptr<CountingObject>> objects;
    objects.emplace_back(new CountingObject);
    objects.emplace_back(new CountingObject);
    // The pointer comparison picks the lower address, the object the walk reaches first per the
    // comment above; secondIndex is then the vector slot of the other one.
    CountingObject* first = objects[0].get() < objects[1].get() ? objects[0].get() : objects[1].get();
    int secondIndex = first == objects[0].get() ? 1 : 0;
    // Resetting the unique_ptr inside the callback destroys the second object while the manager is
    // still walking its objects, which unregisters it.
    first->onRelease = [&objects, secondIndex]() { objects[secondIndex].reset(); };

    EXPECT_TRUE(manager->releaseAll());
    EXPECT_EQ(first->releases, 1);
    // Only the surviving object stays registered, and releaseAll still reports success.
    EXPECT_EQ(manager->getObjectCount(), 1u);
}

}  // namespace
