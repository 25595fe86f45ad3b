/*
 * Tests for slideshow animation: frame values (an image index, a 2D transform and colours),
 * profiles that place keyframes on a frame grid, animations sampled over time, and array instances
 * that play an animation and pick one image out of several. The values' text form and their
 * interpolation rule are checked first. Then come the profile's rules for where keyframes may go
 * and how length changes cut or scale them. Sampling and instances are checked against one
 * two-keyframe animation built by a helper, which the instances share through a shared_ptr and a
 * weak handle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AnimationTestSupport.h"
#include "foundation/math/Color.h"
#include "foundation/math/Vector2.h"
#include "graphics/animation/SlideshowAnimation.h"
#include "graphics/animation/SlideshowAnimationProfile.h"
#include "graphics/animation/SlideshowArrayAnimationInstance.h"
#include "graphics/animation/SlideshowFrameValues.h"

using namespace Project;
using Animation::SlideshowAnimation;
using Animation::SlideshowAnimationProfile;
using Animation::SlideshowArrayAnimationInstance;
using Animation::SlideshowFrameValues;
using AnimationTest::RecordingUser;
using AnimationTest::ms;

namespace {

// Only the index is set; the transform and colours keep their defaults, which the text form omits.
SlideshowFrameValues indexed(int32_t index) {
    SlideshowFrameValues values;
    values.index = index;
    return values;
}

std::string keyFramesOf(const SlideshowAnimationProfile& profile) {
    std::string text;
    Iterator::Iterator<SlideshowAnimationProfile::KeyFrame> frames = profile.getKeyFrames();
    while (frames.hasNext()) {
        const SlideshowAnimationProfile::KeyFrame& frame = frames.next();
        // Each keyframe appears as "frame+length ", e.g. "4+2 " for one that starts at frame 4 and
        // lasts 2.
        text += std::to_string(frame.frame) + "+" + std::to_string(frame.length) + " ";
    }
    return text;
}

std::string textOf(const SlideshowAnimationProfile& profile) {
    std::ostringstream out;
    profile.write(out, "");
    return out.str();
}

// 11 frames: index 0 on frames 0-3 (held to 0.4), index 1 on 6-9 (from 0.6).
std::shared_ptr<const SlideshowAnimation> twoFrameAnimation() {
    // Length 11 means frames 0 to 10, and frame f maps to time f/10. So the keyframe 6+4 ends
    // exactly on the last frame, and the gap between frames 4 and 6 is where sampling
    // interpolates.
    SlideshowAnimationProfile profile("blink");
    profile.setLength(11);
    SlideshowFrameValues second = indexed(1);
    second.transform.setTranslation(Math::Vector2(8, 0));
    EXPECT_TRUE(profile.addKeyFrame(0, 4, indexed(0)));
    EXPECT_TRUE(profile.addKeyFrame(6, 4, second));
    return std::make_shared<SlideshowAnimation>(profile);
}

TEST(SlideshowFrameValues, TextWritesWhatDiffersAndReadsNegativeIndexAsZero) {
    std::ostringstream empty;
    Animation::writeSlideshowFrameValues(empty, SlideshowFrameValues());
    EXPECT_EQ(empty.str(), "< >");

    // Index 3, red colours and a translation of (2, 0) differ from the defaults, so all three must
    // be written and read back.
    SlideshowFrameValues values(3, Math::Transform2D(), OpenGL::ColorPack(OpenGL::Color(1, 0, 0, 1)));
    values.transform.setTranslation(Math::Vector2(2, 0));
    std::ostringstream out;
    Animation::writeSlideshowFrameValues(out, values);
    SlideshowFrameValues read;
    std::istringstream in(out.str());
    Animation::readSlideshowFrameValues(in, read);
    EXPECT_EQ(read.index, 3);
    EXPECT_EQ(read.transform, values.transform);
    EXPECT_EQ(read.colors, values.colors);

    std::istringstream negative("< ind: -4 >");
    // Reading into a value that already holds data: the negative index becomes 0, and the
    // transform and colours missing from the text go back to identity and white rather than
    // keeping the earlier values.
    Animation::readSlideshowFrameValues(negative, read);
    EXPECT_EQ(read.index, 0);
    EXPECT_TRUE(read.transform.isIdentity());
    EXPECT_TRUE(read.colors.isWhite());
}

TEST(SlideshowFrameValues, InterpolationSwitchesTheIndexAfterOneHalf) {
    SlideshowFrameValues a = indexed(2);
    SlideshowFrameValues b = indexed(5);
    b.transform.setTranslation(Math::Vector2(10, 0));
    SlideshowFrameValues out;
    // At t 0.5 the index stays with a while the translation is halfway, x 5. Only above one half
    // does the index switch to b's 5.
    Animation::interpolateSlideshowFrameValues(a, b, 0.5, out);
    EXPECT_EQ(out.index, 2);
    EXPECT_EQ(out.transform.getTranslation(), Math::Vector2(5, 0));
    Animation::interpolateSlideshowFrameValues(a, b, 0.51, out);
    EXPECT_EQ(out.index, 5);
    Animation::interpolateSlideshowFrameValues(a, b, -1, out);
    EXPECT_EQ(out.index, 2);
    // Past 1, the transform stops at b's instead of going on to x 20.
    Animation::interpolateSlideshowFrameValues(a, b, 2, out);
    EXPECT_EQ(out.transform, b.transform);
}

TEST(SlideshowAnimationProfile, KeyFramesMustFitBeforeTheLastFrame) {
    SlideshowAnimationProfile profile("blink");
    profile.setLength(11);
    // With length 11 the last frame is 10. A keyframe at 6 lasting 5 would end at 11 and is
    // refused, while 6+4 ends on 10 and is accepted.
    EXPECT_FALSE(profile.addKeyFrame(6, 5, indexed(1)));
    EXPECT_TRUE(profile.addKeyFrame(6, 4, indexed(1)));
    // 6+1 starts where a keyframe already is. 4+3 would run to 7, past the start at 6. 4+2 ends
    // exactly at 6, and touching is allowed. 4+0 reuses the start at 4. The list comes out sorted
    // by frame, not in the order keyframes were added.
    EXPECT_FALSE(profile.addKeyFrame(6, 1, indexed(2)));
    EXPECT_FALSE(profile.addKeyFrame(4, 3, indexed(2)));
    EXPECT_TRUE(profile.addKeyFrame(4, 2, indexed(2)));
    EXPECT_FALSE(profile.addKeyFrame(4, 0, indexed(3)));
    EXPECT_EQ(keyFramesOf(profile), "4+2 6+4 ");
}

TEST(SlideshowAnimationProfile, TextRoundTripsAndDropsWhatDoesNotFit) {
    SlideshowAnimationProfile profile("blink");
    profile.setLength(11);
    profile.addKeyFrame(0, 4, indexed(0));
    profile.addKeyFrame(6, 4, indexed(1));
    // The trigger is added so that the text round trip covers triggers as well.
    profile.addTrigger(Animation::BaseAnimationProfile::Trigger(6, "open", "eyes"));
    const std::string text = textOf(profile);

    SlideshowAnimationProfile read("copy");
    std::istringstream in(text);
    read.read(in, "");
    EXPECT_FALSE(in.fail());
    // Written, read, and written again, the text is identical.
    EXPECT_EQ(textOf(read), text);

    // The second keyframe ends after the last frame, the third overlaps the first.
    std::istringstream bad("1\n{}\n0\n\n11 3\n0\n4 < >\n8\n5 < >\n2\n1 < >\n");
    // The trigger read before is gone afterwards, so read replaces the profile's contents rather
    // than adding to them.
    read.read(bad, "");
    EXPECT_EQ(keyFramesOf(read), "0+4 ");
    EXPECT_TRUE(read.getTriggers().isEmpty());
}

TEST(SlideshowAnimationProfile, ShorterLengthCutsToTheNewLastFrame) {
    SlideshowAnimationProfile profile("blink");
    profile.setLength(11);
    profile.addKeyFrame(0, 2, indexed(0));
    profile.addKeyFrame(4, 6, indexed(1));
    profile.addKeyFrame(10, 0, indexed(2));
    // The last frame becomes 7: 0+2 fits, 4+6 (ending at 10) is cut to 4+3 (ending at 7), and 10+0
    // starts after the end and is dropped.
    profile.setLength(8);
    EXPECT_EQ(keyFramesOf(profile), "0+2 4+3 ");

    // What was cut still reads back whole.
    SlideshowAnimationProfile read("copy");
    std::istringstream in(textOf(profile));
    read.read(in, "");
    EXPECT_EQ(keyFramesOf(read), "0+2 4+3 ");

    // Doubling the length from 8 to 16 doubles every start and length: 4+3 becomes 8+6.
    profile.rescaleLength(16);
    EXPECT_EQ(keyFramesOf(profile), "0+4 8+6 ");
}

TEST(SlideshowAnimation, SamplesHeldAndInterpolatedFrames) {
    const std::shared_ptr<const SlideshowAnimation> animation = twoFrameAnimation();
    struct Case {
        double t;
        int32_t index;
        double x;
    };
    // Worked through the helper's keyframes: 0.45 is a quarter of the way from 0.4 to 0.6, which
    // gives x 8 * 0.25 = 2 with index 0 still shown. At 0.55 it is three quarters, x 6 and index
    // 1. From 0.6 on, including 1.5 past the end, the last keyframe holds at x 8.
    const Case cases[] = {{0.2, 0, 0}, {0.4, 0, 0}, {0.45, 0, 2}, {0.55, 1, 6}, {0.9, 1, 8}, {1.5, 1, 8}};
    for (const Case& c : cases) {
        // Index 99 shows that every sample overwrites the index.
        SlideshowFrameValues out = indexed(99);
        animation->sample(c.t, out);
        EXPECT_EQ(out.index, c.index) << c.t;
        EXPECT_NEAR(out.transform.getTranslation().x(), c.x, 1e-9) << c.t;
    }
    // Both intervals that are true lie entirely inside a hold. The false ones touch the 0.4 to 0.6
    // transition, even when they are as short as 0.45 to 0.46.
    EXPECT_TRUE(animation->isConstantBetween(0.1, 0.3));
    EXPECT_FALSE(animation->isConstantBetween(0.3, 0.7));
    EXPECT_FALSE(animation->isConstantBetween(0.45, 0.46));
    EXPECT_TRUE(animation->isConstantBetween(0.7, 3.0));

    SlideshowFrameValues untouched = indexed(99);
    SlideshowAnimationProfile empty("empty");
    // A profile without keyframes leaves the output as it was, index 99.
    SlideshowAnimation(empty).sample(0.5, untouched);
    EXPECT_EQ(untouched.index, 99);
}

TEST(SlideshowArrayAnimationInstance, FramesAdvanceAndUsersHearOfChangesOnly) {
    const std::shared_ptr<const SlideshowAnimation> animation = twoFrameAnimation();
    SlideshowArrayAnimationInstance instance("blink");
    instance.setUseAnimationDuration(true);
    instance.setAnimation(animation);
    // With the animation's own duration, 11 frames give 11 ms; setDuration then sets 1000 ms for
    // the updates below.
    EXPECT_EQ(instance.getDuration().getMilliseconds(), 11);
    instance.setDuration(ms(1000));
    RecordingUser user;
    instance.attachUser(&user);

    // At 200 ms (t 0.2) the index is still 0, so the user is not told. At 700 ms (t 0.7) the index
    // is 1, with translation (8, 0), and the user hears once.
    instance.update(ms(200));
    EXPECT_EQ(user.updates, 0);
    EXPECT_EQ(instance.getFrameIndex(2), 0u);
    instance.update(ms(500));
    EXPECT_EQ(user.updates, 1);
    EXPECT_EQ(instance.getFrameIndex(2), 1u);
    EXPECT_EQ(instance.getFrameTransform().getTranslation(), Math::Vector2(8, 0));
    // Round the loop and back into the first frame.
    instance.update(ms(500));
    EXPECT_EQ(user.updates, 2);
    EXPECT_EQ(instance.getFrameIndex(2), 0u);
}

TEST(SlideshowArrayAnimationInstance, FrameIndexWrapsOverTheImages) {
    SlideshowAnimationProfile profile("many");
    profile.setLength(11);
    profile.addKeyFrame(0, 9, indexed(7));
    SlideshowArrayAnimationInstance instance("many");
    const std::shared_ptr<const SlideshowAnimation> animation = std::make_shared<SlideshowAnimation>(profile);
    instance.setAnimation(animation);
    // The argument is the number of images: index 7 over 3 images gives 7 mod 3 = 1, and 0 images
    // gives 0.
    EXPECT_EQ(instance.getFrameIndex(3), 1u);
    EXPECT_EQ(instance.getFrameIndex(0), 0u);
}

TEST(SlideshowArrayAnimationInstance, CloneShowsTheSameAtTheSameTime) {
    const std::shared_ptr<const SlideshowAnimation> animation = twoFrameAnimation();
    SlideshowArrayAnimationInstance instance("blink");
    instance.setAnimation(animation);
    // 500 ms is t 0.5 in the transition, halfway from x 0 to x 8, so the clone must show x 4 too.
    instance.setTime(ms(500));
    std::unique_ptr<Animation::BaseArrayAnimationInstance> copy(instance.cloneArray());
    EXPECT_EQ(copy->getTime().getMilliseconds(), 500);
    EXPECT_EQ(copy->getFrameTransform(), instance.getFrameTransform());
    EXPECT_NEAR(copy->getFrameTransform().getTranslation().x(), 4.0, 1e-9);
    // The clone plays the same animation object, not a copy of it.
    EXPECT_EQ(copy->getAnimation().lock(), animation);
}

TEST(SlideshowArrayAnimationInstance, ReleasedAnimationKeepsTheValuesShown) {
    std::shared_ptr<const SlideshowAnimation> animation = twoFrameAnimation();
    SlideshowArrayAnimationInstance instance("blink");
    instance.setAnimation(animation);
    instance.setTime(ms(800));
    // With the animation released, moving to 100 ms, which would show index 0, leaves index 1 from
    // 800 ms in place.
    animation.reset();
    instance.setTime(ms(100));
    EXPECT_EQ(instance.getFrameIndex(2), 1u);
}

}  // namespace
