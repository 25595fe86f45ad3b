/*
 * Checks the timing, looping, trigger and user-notification rules of BaseAnimationInstance through
 * PlainInstance, a minimal subclass that holds a weak pointer to a runtime animation and reports
 * each change of it through onAnimationChanged. animationWith builds animations from an 11-frame
 * slideshow profile, so frame f sits at f/10 of a loop and, with the default one-second loop,
 * frame 5 is reached at 500 ms. RecordingUser collects events as strings such as "name@ms[data]".
 * takeEvents hands back what was collected since its last call, so each check sees only the steps
 * just made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnimationTestSupport.h"
#include "graphics/animation/BaseAnimation.h"
#include "graphics/animation/BaseAnimationInstance.h"
#include "graphics/animation/SlideshowAnimationProfile.h"

using namespace Project;
using Animation::BaseAnimationInstance;
using AnimationTest::RecordingUser;
using AnimationTest::ms;

namespace {

typedef std::vector<std::string> Events;

// The base instance alone, over any runtime animation.
class PlainInstance : public BaseAnimationInstance {
public:
    explicit PlainInstance(const std::string& name) : BaseAnimationInstance(name) {}
    // Hands out the stored weak pointer; once the last shared owner lets go it has expired, and
    // the instance then fires no triggers (see NoUsersNoTriggersButTheTimeStillMoves).
    std::weak_ptr<const Animation::BaseAnimation> getAnimation() const override { return animation; }
    // The implicit copy constructor runs the base copy constructor, which is what makes the clone
    // known to the original's users (BothSidesOfTheUserRelationAgree expects two instances on the
    // user after cloning).
    BaseAnimationInstance* clone() const override { return new PlainInstance(*this); }
    // The pointer is assigned before onAnimationChanged so that the base, reading through
    // getAnimation, sees the new animation's loop flag and triggers rather than the old ones.
    void attach(const std::shared_ptr<const Animation::BaseAnimation>& played) {
        animation = played;
        onAnimationChanged();
    }

    std::weak_ptr<const Animation::BaseAnimation> animation;
};

// An animation of 11 frames (frame f at f / 10 of a loop) with the given
// triggers, as name and frame.
std::shared_ptr<const Animation::BaseAnimation> animationWith(
    std::vector<std::pair<std::string, uint32_t>> triggers, bool loop = true) {
    // Length 11 gives frames 0 to 10, so frame 10 lands exactly on the loop end. Every trigger
    // carries the data "d", which RecordingUser prints as "[d]".
    Animation::SlideshowAnimationProfile profile("anim");
    profile.setLength(11);
    profile.setLooping(loop);
    for (const auto& trigger : triggers) {
        profile.addTrigger(Animation::BaseAnimationProfile::Trigger(trigger.second, trigger.first, "d"));
    }
    return std::make_shared<Animation::BaseAnimation>(profile);
}

// The defaults are a single loop of 1000 ms, starting at time 0, with the instance's own duration
// rather than the animation's.
TEST(BaseAnimationInstance, StartsAtZeroForOneLoopOfASecond) {
    PlainInstance instance("walk");
    EXPECT_EQ(instance.getName(), "walk");
    EXPECT_EQ(instance.getTime().getMilliseconds(), 0);
    EXPECT_EQ(instance.getDuration().getMilliseconds(), 1000);
    EXPECT_EQ(instance.getLoopCount(), 1);
    EXPECT_FALSE(instance.isFinished());
    EXPECT_FALSE(instance.usesAnimationDuration());
}

// Three steps of 400 ms would reach 1200, but a finite instance stops at duration times loop
// count, 1000. The loop end is reported before the finish, both at 1000.
TEST(BaseAnimationInstance, OneLoopFinishesOnceAtItsEnd) {
    PlainInstance instance("once");
    RecordingUser user;
    instance.attachUser(&user);
    const int32_t expected[] = {400, 800, 1000};
    for (int32_t time : expected) {
        instance.update(ms(400));
        EXPECT_EQ(instance.getTime().getMilliseconds(), time);
    }
    EXPECT_EQ(user.takeEvents(), (Events{"loopFinished@1000", "finished@1000"}));
    EXPECT_TRUE(instance.isFinished());
    EXPECT_EQ(instance.getLoopFraction(), 1.0);
    EXPECT_EQ(instance.getProgress(), 1.0);

    // updates counts onAnimationUpdate calls; a finished instance must neither move its time nor
    // tell its users anything.
    const int updates = user.updates;
    instance.update(ms(400));
    EXPECT_EQ(instance.getTime().getMilliseconds(), 1000);
    EXPECT_TRUE(user.takeEvents().empty());
    EXPECT_EQ(user.updates, updates);
}

// An endless instance keeps counting past the loop: 900 + 250 = 1150, and the loop time is 1150
// mod 1000 = 150.
TEST(BaseAnimationInstance, EndlessInstanceIsNotWrapped) {
    PlainInstance instance("loop");
    instance.setLooping();
    RecordingUser user;
    instance.attachUser(&user);
    instance.setTime(ms(900));
    instance.update(ms(250));
    EXPECT_EQ(instance.getTime().getMilliseconds(), 1150);
    EXPECT_EQ(instance.getLoopTime().getMilliseconds(), 150);
    EXPECT_EQ(user.takeEvents(), (Events{"loopFinished@1000"}));

    // Several boundaries in one update give one loop end.
    instance.update(ms(2500));
    // Time goes from 1150 to 3650, crossing 2000 and 3000, yet only the last boundary passed is
    // reported.
    EXPECT_EQ(user.takeEvents(), (Events{"loopFinished@3000"}));
    // Backwards across a boundary.
    instance.update(ms(-700));
    // 3650 - 700 = 2950 crosses 3000 going back, and that boundary is reported too; an endless
    // instance has no progress to report, so it stays 0.
    EXPECT_EQ(instance.getTime().getMilliseconds(), 2950);
    EXPECT_EQ(user.takeEvents(), (Events{"loopFinished@3000"}));
    EXPECT_EQ(instance.getProgress(), 0.0);
}

// A loop count of 2 makes the instance finite, so 300 - 500 clamps to 0 instead of reaching -200.
TEST(BaseAnimationInstance, FiniteInstanceDoesNotRunBelowZero) {
    PlainInstance instance("back");
    instance.setLoopCount(2);
    instance.setTime(ms(300));
    instance.update(ms(-500));
    EXPECT_EQ(instance.getTime().getMilliseconds(), 0);
}

// setTime past the end clamps to 999, one ms short of the 1000 ms end, so setting the time alone
// does not finish the instance. Half of the finite run is 500 ms, but once endless there is no
// total to take half of and the time becomes 0. Durations of zero or below are raised to 1 ms.
TEST(BaseAnimationInstance, SetTimeStopsShortOfTheEnd) {
    PlainInstance instance("once");
    instance.setTime(ms(5000));
    EXPECT_EQ(instance.getTime().getMilliseconds(), 999);
    EXPECT_FALSE(instance.isFinished());
    instance.setTimeFraction(0.5);
    EXPECT_EQ(instance.getTime().getMilliseconds(), 500);
    instance.setLooping();
    instance.setTimeFraction(0.5);
    EXPECT_EQ(instance.getTime().getMilliseconds(), 0);

    instance.setDuration(ms(0));
    EXPECT_EQ(instance.getDuration().getMilliseconds(), 1);
    instance.setDuration(ms(-40));
    EXPECT_EQ(instance.getDuration().getMilliseconds(), 1);
}

// With a 400 ms loop, 1000 ms is loop 1000 / 400 = 2 with 200 ms into it, a fraction of 0.5. A
// time of -100 wraps into the loop as 300, and 300 / 400 = 0.75.
TEST(BaseAnimationInstance, LoopIndexAndFractions) {
    PlainInstance instance("loop");
    instance.setLooping();
    instance.setDuration(ms(400));
    instance.setTime(ms(1000));
    EXPECT_EQ(instance.getLoopIndex(), 2);
    EXPECT_EQ(instance.getLoopTime().getMilliseconds(), 200);
    EXPECT_DOUBLE_EQ(instance.getLoopFraction(), 0.5);
    EXPECT_DOUBLE_EQ(instance.getFractionOf(ms(-100)), 0.75);
}

// Triggers are added out of frame order but fire by moment: going from 450 to 850 passes frame 5
// at 500, then frame 8 at 800.
TEST(BaseAnimationInstance, TriggersFireInOrderAtTheMomentsPassed) {
    PlainInstance instance("t");
    const std::shared_ptr<const Animation::BaseAnimation> animation = animationWith({{"late", 8}, {"mid", 5}});
    instance.attach(animation);
    // animationWith loops by default, and attaching the animation gives the instance its looping.
    ASSERT_TRUE(instance.isLooping());
    RecordingUser user;
    instance.attachUser(&user);
    instance.setTime(ms(450));
    instance.update(ms(400));
    EXPECT_EQ(user.takeEvents(), (Events{"mid@500[d]", "late@800[d]"}));

    // Backwards fires nothing.
    instance.update(ms(-300));
    EXPECT_TRUE(user.takeEvents().empty());
}

// Frames 0 and 10 both lie on a loop boundary. The first step, from 0 to 600, fires nothing, as
// the starting moment itself is not passed. From 600 to 1200 the loop end comes first, then frame
// 10 of the ending loop, then frame 0 of the next one.
TEST(BaseAnimationInstance, FrameZeroTriggerFiresAtLoopBoundaries) {
    PlainInstance instance("t");
    const std::shared_ptr<const Animation::BaseAnimation> animation = animationWith({{"start", 0}, {"end", 10}});
    instance.attach(animation);
    RecordingUser user;
    instance.attachUser(&user);
    instance.update(ms(600));
    EXPECT_TRUE(user.takeEvents().empty());
    instance.update(ms(600));
    EXPECT_EQ(user.takeEvents(), (Events{"loopFinished@1000", "end@1000[d]", "start@1000[d]"}));
    // Every loop passed fires again.
    instance.update(ms(2000));
    // Going from 1200 to 3200 reports only the last loop end, but fires both triggers at 2000 and
    // again at 3000.
    EXPECT_EQ(user.takeEvents(), (Events{"loopFinished@3000", "end@2000[d]", "start@2000[d]", "end@3000[d]",
                                         "start@3000[d]"}));
}

// A non-looping animation gives one loop. The 1500 ms step clamps at 1000, where frame 0 fires
// between the loop end and the finish.
TEST(BaseAnimationInstance, FiniteAnimationFiresItsFrameZeroTriggerAtTheEnd) {
    PlainInstance instance("t");
    const std::shared_ptr<const Animation::BaseAnimation> animation = animationWith({{"start", 0}}, false);
    instance.attach(animation);
    EXPECT_EQ(instance.getLoopCount(), 1);
    RecordingUser user;
    instance.attachUser(&user);
    instance.update(ms(1500));
    EXPECT_EQ(user.takeEvents(), (Events{"loopFinished@1000", "start@1000[d]", "finished@1000"}));
}

// With the animation's flags in use, a non-looping animation keeps the loop count of 3 set before,
// a looping one makes the instance endless (0), and going from endless back to a non-looping
// animation gives one loop, not 3.
TEST(BaseAnimationInstance, AnimationFlagsSetTheLoopCountAndDuration) {
    PlainInstance instance("t");
    instance.setUseAnimationDuration(true);
    instance.setLoopCount(3);
    const std::shared_ptr<const Animation::BaseAnimation> once = animationWith({}, false);
    const std::shared_ptr<const Animation::BaseAnimation> looping = animationWith({}, true);
    instance.attach(once);
    EXPECT_EQ(instance.getLoopCount(), 3);
    instance.attach(looping);
    EXPECT_EQ(instance.getLoopCount(), 0);
    instance.attach(once);
    EXPECT_EQ(instance.getLoopCount(), 1);
    // useAnimationDuration: the base knows no animation's duration.
    EXPECT_EQ(instance.getDuration().getMilliseconds(), 1000);
}

// The time advances with no user attached. After the reset the instance holds only an expired weak
// pointer, so the trigger at 500 is not fired on the way from 0 to 700.
TEST(BaseAnimationInstance, NoUsersNoTriggersButTheTimeStillMoves) {
    PlainInstance instance("t");
    std::shared_ptr<const Animation::BaseAnimation> animation = animationWith({{"mid", 5}});
    instance.attach(animation);
    instance.update(ms(700));
    EXPECT_EQ(instance.getTime().getMilliseconds(), 700);

    RecordingUser user;
    instance.attachUser(&user);
    animation.reset();  // released: its triggers no longer fire
    instance.setTime(ms(0));
    instance.update(ms(700));
    EXPECT_TRUE(user.takeEvents().empty());
}

// Attaching the same pair three times, from either side, leaves one entry on each side. A user
// going out of scope takes itself off the instance's list.
TEST(BaseAnimationInstance, BothSidesOfTheUserRelationAgree) {
    std::unique_ptr<PlainInstance> instance(new PlainInstance("t"));
    {
        RecordingUser user;
        instance->attachUser(&user);
        instance->attachUser(&user);
        user.attachInstance(instance.get());
        EXPECT_EQ(instance->getUsers().size(), 1u);
        EXPECT_EQ(user.getInstances().size(), 1u);
    }
    EXPECT_TRUE(instance->getUsers().isEmpty());

    RecordingUser user;
    user.attachInstance(instance.get());
    // A copy is known to the users as well, so neither side dangles.
    std::unique_ptr<BaseAnimationInstance> copy(instance->clone());
    EXPECT_EQ(user.getInstances().size(), 2u);
    copy.reset();
    instance.reset();
    EXPECT_TRUE(user.getInstances().isEmpty());
}

// Detaches itself and another user while it is told about an update.
class DetachingUser : public RecordingUser {
public:
    // Records the update first, then changes the user list while the instance is still telling its
    // users about the update, taking the other user off before itself.
    void onAnimationUpdate(BaseAnimationInstance* instance) override {
        RecordingUser::onAnimationUpdate(instance);
        if (other) instance->detachUser(other);
        instance->detachUser(this);
    }
    RecordingUser* other = nullptr;
};

TEST(BaseAnimationInstance, UsersMayDetachWhileTheyAreTold) {
    PlainInstance instance("t");
    DetachingUser first;
    DetachingUser second;
    first.other = &second;
    second.other = &first;
    instance.attachUser(&first);
    instance.attachUser(&second);
    instance.update(ms(10));
    // Whichever was told first detached the other before it was told.
    EXPECT_EQ(first.updates + second.updates, 1);
    EXPECT_TRUE(instance.getUsers().isEmpty());
}

}  // namespace
