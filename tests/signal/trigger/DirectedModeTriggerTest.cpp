// The data triggers that drive the player and the view: directed mode on
// and off, forced inputs, the look target, dropping the current action, and
// the forced view height.
#include <gtest/gtest.h>

#include <memory>

#include "player/PlayerTestWorld.h"
#include "signal/trigger/DataTrigger.h"
#include "signal/trigger/DataTriggerFactory.h"
#include "signal/trigger/ViewHeightControl.h"
#include "support/LevelObjectTestSupport.h"

using namespace PlayerTest;
using Project::TWObject::DataTrigger;
using Project::TWPlayer::PlayerControl;

namespace {

// Builds a map object of the given type and properties, places it, makes a data trigger from it
// and parses its properties; returns null when either the map object or the trigger cannot be
// made.
std::shared_ptr<DataTrigger> trigger(const char* type,
                                     std::initializer_list<std::pair<const char*, const char*>> properties = {},
                                     const Vector2& position = Vector2()) {
    std::shared_ptr<Map::MapObject> object = LevelObjectTest::mapObject(type, properties);
    if (!object) return nullptr;
    // The position matters for look triggers: lookAt below takes its absolute target x of -300
    // from here.
    object->setPosition(position);
    std::shared_ptr<DataTrigger> made = TWObject::createDataTrigger(*object);
    if (made) LevelObjectTest::parse(made, *object);
    return made;
}

TEST(DirectedModeTriggers, EnableRemembersTheModeBeforeDirectedAndDisableRestoresIt) {
    PlayerWorld w;
    w.spawnAt(Vector2());
    std::shared_ptr<PlayerControl> control = w.control();
    std::shared_ptr<DataTrigger> enable = trigger("DirectedModeEnableTrigger");
    std::shared_ptr<DataTrigger> disable = trigger("DirectedModeEnableTrigger", {{"Enable", "0"}});
    ASSERT_TRUE(enable && disable);

    control->setControlMode(PlayerControl::ReplayPlayback);
    // Disabling while the mode is not Directed leaves ReplayPlayback in place.
    disable->fire();
    EXPECT_EQ(PlayerControl::ReplayPlayback, control->getControlMode());
    enable->fire();
    // Fired twice on purpose: the second enable must not record Directed as the mode before
    // Directed.
    enable->fire();
    EXPECT_EQ(PlayerControl::Directed, control->getControlMode());
    EXPECT_EQ(PlayerControl::ReplayPlayback, control->getPreviousControlMode());
    disable->fire();
    EXPECT_EQ(PlayerControl::ReplayPlayback, control->getControlMode());
}

TEST(DirectedModeTriggers, InputsAndTheLookAreForcedInDirectedMode) {
    PlayerWorld w;
    w.spawnAt(Vector2(100, 50));
    std::shared_ptr<PlayerControl> control = w.control();
    // Directed mode is set first, so the forced inputs and the look target below take effect.
    control->setControlMode(PlayerControl::Directed);
    std::shared_ptr<DataTrigger> right = trigger("DirectedModeInputSetTrigger", {{"Input", "move_right"}});
    std::shared_ptr<DataTrigger> stop = trigger("DirectedModeInputSetTrigger", {{"Input", "move_right"}, {"SetValue", "0"}});
    // "dance" names no action; firing it must not disturb the forced move_right.
    std::shared_ptr<DataTrigger> noAction = trigger("DirectedModeInputSetTrigger", {{"Input", "dance"}});
    std::shared_ptr<DataTrigger> lookAt = trigger("DirectedModeLookPosTrigger", {}, Vector2(-300, 50));
    // Relative: the look target is the player's position plus (0,400); the player may move during
    // the step, hence the 1-unit margin.
    std::shared_ptr<DataTrigger> lookAlong = trigger("DirectedModeLookPosTrigger", {{"Relative", "1"}, {"RelativeVector", "(0,400)"}});
    ASSERT_TRUE(right && stop && noAction && lookAt && lookAlong);

    right->fire();
    noAction->fire();
    lookAt->fire();
    w.step();
    EXPECT_TRUE(control->isActionDown(Input::moveRightAction));
    EXPECT_NEAR(-300.0, control->getLookPosition().x(), 1e-6);
    // SetValue 0 releases the input that the first trigger forced down.
    stop->fire();
    lookAlong->fire();
    w.step();
    EXPECT_FALSE(control->isActionDown(Input::moveRightAction));
    EXPECT_NEAR(w.position().y() + 400.0, control->getLookPosition().y(), 1.0);
}

TEST(DirectedModeTriggers, ResetStateEndsTheActionOnlyInDirectedMode) {
    PlayerWorld w;
    w.spawnAt(Vector2());
    std::shared_ptr<DataTrigger> reset = trigger("DirectedModeResetStateTrigger");
    ASSERT_TRUE(reset);
    w.state()->setActionState(TWPlayer::PlayerState::AimingZapper);
    // Not yet in Directed mode, so the action survives the reset.
    reset->fire();
    EXPECT_EQ(TWPlayer::PlayerState::AimingZapper, w.state()->getActionState());
    w.control()->setControlMode(PlayerControl::Directed);
    reset->fire();
    EXPECT_EQ(TWPlayer::PlayerState::Normal, w.state()->getActionState());
}

// What the game display is told.
class FakeView : public TWGame::ViewHeightControl {
public:
    void setViewHeightForced(bool on) override { forced = on; }
    void setForcedViewHeight(double h) override { height = h; }
    void setMouseLookFactor(double f) override { factor = f; }
    void applyViewHeight() override { ++applied; }
    bool forced = false;
    double height = 0.0;
    double factor = 0.0;
    int applied = 0;
};

TEST(ForceViewHeightTrigger, ForcesALimitedHeightAndJumpsOnlyWhenInstant) {
    PlayerWorld w;
    auto view = std::make_shared<FakeView>();
    // Triggers reach the view through this global instance; it is cleared at the end so that later
    // tests never see the fake.
    TWGame::ViewHeightControl::setInstance(view);
    std::shared_ptr<DataTrigger> low = trigger("ForceViewHeightTrigger", {{"ViewHeight", "100"}, {"MouseLookFactor", "0.5"}});
    std::shared_ptr<DataTrigger> release = trigger("ForceViewHeightTrigger", {{"Enable", "0"}, {"Instant", "1"}});
    ASSERT_TRUE(low && release);
    low->fire();
    EXPECT_TRUE(view->forced);
    // Asked for 100, the view is given 256: the trigger limits the height before passing it on.
    EXPECT_EQ(256.0, view->height);
    EXPECT_EQ(0.5, view->factor);
    // Without Instant the height is only set, never applied.
    EXPECT_EQ(0, view->applied);
    release->fire();
    EXPECT_FALSE(view->forced);
    EXPECT_EQ(800.0, view->height);
    // Instant makes the trigger apply the change at once, exactly once.
    EXPECT_EQ(1, view->applied);
    TWGame::ViewHeightControl::setInstance(nullptr);
    // With no instance set, firing reaches nothing, and the fake keeps the released state.
    low->fire();
    EXPECT_FALSE(view->forced);
}

}  // namespace
