// Class-wide setting handles live in static storage and are bound at run time
// by one of three rules: once per class, until numeric, or at first call.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SettingTestFiles.h"
#include "foundation/setting/ClassSettingGroup.h"
#include "foundation/setting/ClassSettingHandle.h"
#include "foundation/setting/SettingManager.h"

using namespace Project::Setting;
using SettingTest::ScratchFolder;

namespace {

// Statics of the shape the owning classes use; each test has its own, since
// one process may run every test.
ClassSettingHandle unboundLifetime("brick.lifetime");
ClassSettingHandle flameAccel("effect.flameObject.maxFlameAccel");
ClassSettingHandle flameBrightness("effect.flameObject.brightness");
ClassSettingGroup flameSettings({&flameAccel, &flameBrightness});
ClassSettingHandle earlyAccel("effect.flameObject.maxFlameAccel");
ClassSettingGroup earlyGroup({&earlyAccel});
ClassSettingHandle buttonSteps("switch.buttonSteps");
ClassSettingHandle glowFade("polarityNode.glowFadeRate");
ClassSettingHandle fuseSoundPath("fuseBomb.impSoundPathArrayPath");
ClassSettingHandle impactSoundPath("fuseBomb.impSoundPathArrayPath");
ClassSettingHandle storeSteps("switch.buttonSteps");
ClassSettingHandle storeAccel("effect.flameObject.maxFlameAccel");
ClassSettingGroup storeGroup({&storeAccel});

// Registers a settings manager read from the given text for one test.
class RegisteredSettings {
public:
    explicit RegisteredSettings(const std::string& text)
        : manager(std::make_shared<SettingManager>(folder.write("config.ini", text))) {
        SettingManager::setInstance(manager);
    }
    SettingManager& operator*() const { return *manager; }
    SettingManager* operator->() const { return manager.get(); }
    void reload(const std::string& text) const { manager->loadFile(folder.write("reload.ini", text)); }

private:
    ScratchFolder folder;
    std::shared_ptr<SettingManager> manager;
};

// The third rule: a static local built at the first call, never assigned again.
double explosionRays() {
    static const SettingHandle numRays = findSetting("physics.explosion.numRays");
    return numRays.getDoubleOr(-1.0);
}

TEST(ClassSettingHandle, UnboundHandleReadsAsUnset) {
    EXPECT_FALSE(unboundLifetime->isSet());
    EXPECT_FALSE(unboundLifetime->isNumber());
    EXPECT_EQ(unboundLifetime->getInt(), 0);
    EXPECT_EQ(unboundLifetime->getDouble(), 0.0);
    EXPECT_EQ(unboundLifetime->getString(), "");
    EXPECT_EQ(unboundLifetime->getDoubleOr(2.5), 2.5);
    EXPECT_EQ(unboundLifetime.getKey(), "brick.lifetime");

    // With no settings yet there is nothing to bind to.
    EXPECT_FALSE(SettingManager::hasInstance());
    EXPECT_FALSE(unboundLifetime.bind());
    unboundLifetime.bindUntilNumeric();
    EXPECT_FALSE(unboundLifetime->isSet());
}

TEST(ClassSettingHandle, OnceRuleBindsAtFirstCallAndNeverAgain) {
    RegisteredSettings settings("effect.flameObject.maxFlameAccel = 40\n");
    flameSettings.bindOnce();
    ASSERT_TRUE(flameSettings.isBound());
    EXPECT_EQ(flameAccel->getInt(), 40);
    EXPECT_FALSE(flameBrightness->isSet());

    // A bound handle shares the stored value and sees its changes.
    settings.reload("effect.flameObject.maxFlameAccel = 55.5\n"
                    "effect.flameObject.brightness = 0.8\n");
    EXPECT_EQ(flameAccel->getDouble(), 55.5);
    // The key that was missing at binding stays unset for the run.
    flameSettings.bindOnce();
    EXPECT_FALSE(flameBrightness->isSet());
}

TEST(ClassSettingHandle, OnceRuleWaitsForTheSettingsToExist) {
    earlyGroup.bindOnce();
    EXPECT_FALSE(earlyGroup.isBound());

    RegisteredSettings settings("effect.flameObject.maxFlameAccel = 12\n");
    earlyGroup.bindOnce();
    EXPECT_TRUE(earlyGroup.isBound());
    EXPECT_EQ(earlyAccel->getInt(), 12);
}

TEST(ClassSettingHandle, UntilNumericRuleRebindsOnlyWithoutANumber) {
    RegisteredSettings first("switch.buttonSteps = soon\n");
    buttonSteps.bindUntilNumeric();
    glowFade.bindUntilNumeric();
    EXPECT_EQ(buttonSteps->getString(), "soon");
    EXPECT_FALSE(glowFade->isSet());

    // A reload adds the keys: the next construction binds and sees them.
    first.reload("switch.buttonSteps = 6\npolarityNode.glowFadeRate = 0.05\n");
    EXPECT_EQ(buttonSteps->getInt(), 6);  // shared with the store already
    EXPECT_FALSE(glowFade->isSet());      // its fresh value is no one's
    glowFade.bindUntilNumeric();
    EXPECT_EQ(glowFade->getDouble(), 0.05);

    // Holding a number of this store, a handle is left alone.
    first->set("switch.buttonSteps", SettingValue(7));
    buttonSteps.bindUntilNumeric();
    EXPECT_EQ(buttonSteps->getInt(), 7);
}

// Tests and tools make one store after another: the handles of both rules
// follow the store in use, as if their class had not been built before.
TEST(ClassSettingHandle, HandlesFollowTheStoreInUse) {
    {
        RegisteredSettings first("switch.buttonSteps = 6\neffect.flameObject.maxFlameAccel = 40\n");
        storeSteps.bindUntilNumeric();
        storeGroup.bindOnce();
        EXPECT_EQ(storeSteps->getInt(), 6);
        EXPECT_EQ(storeAccel->getInt(), 40);
    }
    EXPECT_FALSE(storeGroup.isBound());
    RegisteredSettings second("switch.buttonSteps = 9\n");
    storeSteps.bindUntilNumeric();
    storeGroup.bindOnce();
    EXPECT_TRUE(storeGroup.isBound());
    EXPECT_EQ(storeSteps->getInt(), 9);
    EXPECT_FALSE(storeAccel->isSet());
    second->set("switch.buttonSteps", SettingValue(11));
    EXPECT_EQ(storeSteps->getInt(), 11);
}

TEST(ClassSettingHandle, FirstCallRuleKeepsItsFirstValueShared) {
    RegisteredSettings first("physics.explosion.numRays = 32\n");
    EXPECT_EQ(explosionRays(), 32.0);
    first.reload("physics.explosion.numRays = 48\n");
    EXPECT_EQ(explosionRays(), 48.0);

    RegisteredSettings second("physics.explosion.numRays = 7\n");
    EXPECT_EQ(explosionRays(), 48.0);
}

TEST(ClassSettingHandle, TwoHandlesOnOneKeyBothSeeTheStoredValue) {
    RegisteredSettings settings("fuseBomb.impSoundPathArrayPath = {prop/bomb/impact}\n");
    ClassSettingGroup fuseGroup({&fuseSoundPath});
    ClassSettingGroup impactGroup({&impactSoundPath});
    fuseGroup.bindOnce();
    impactGroup.bindOnce();
    settings->set("fuseBomb.impSoundPathArrayPath", SettingValue(std::string("prop/bomb/other")));
    EXPECT_EQ(fuseSoundPath->getString(), "prop/bomb/other");
    EXPECT_EQ(impactSoundPath->getString(), "prop/bomb/other");
}

}  // namespace
