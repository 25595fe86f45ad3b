#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/container/Set.h"
#include "foundation/timing/Time.h"

namespace Project {
namespace Animation {

class AnimationInstanceUser;
class BaseAnimation;
struct AnimationEvent;

// One playing of an animation: a time, the length of one loop (duration) and
// a loop count. update advances it with the world and tells its users about
// loop ends, the end of play and every trigger it passes; every change of
// time tells them to refresh what they show.
//
// All times are milliseconds held as Time values. The total length is
// duration x loopCount, so 0 for an instance that loops for ever.
// Invariant: duration >= 1 ms. update keeps a finite instance's time within
// [0, total length]; setTime stops 1 ms short of the end, so only update
// finishes an instance.
//
// Users are not owned. Both sides of the user relation keep each other in
// step: attaching or detaching on either side updates the other, and a side
// that is destroyed detaches itself from the other.
class BaseAnimationInstance {
public:
    typedef Container::Set<AnimationInstanceUser*> UserSet;

    // Time 0, one loop, a duration of 1000 ms.
    explicit BaseAnimationInstance(const std::string& name);
    // Name, duration, loop count, time, the duration flag and the users; the
    // users are attached to the copy as well, so that they never hold an
    // instance that does not know them (or the other way round).
    BaseAnimationInstance(const BaseAnimationInstance& other);
    BaseAnimationInstance& operator=(const BaseAnimationInstance&) = delete;
    virtual ~BaseAnimationInstance();

    // 1000 ms unless the derived instance knows its animation's.
    virtual Timing::Time getNaturalDuration() const;
    // May have expired: an instance never owns its animation.
    virtual std::weak_ptr<const BaseAnimation> getAnimation() const = 0;
    // A new instance for the caller to own.
    virtual BaseAnimationInstance* clone() const = 0;

    const std::string& getName() const { return name; }

    const Timing::Time& getTime() const { return currentTime; }
    // A finite instance is kept 1 ms short of its end.
    void setTime(const Timing::Time& time);
    void rewind();
    // A fraction of the total length (always 0 for an endless instance).
    void setTimeFraction(double fraction);

    const Timing::Time& getDuration() const { return duration; }
    // At least 1 ms; the time stays.
    void setDuration(const Timing::Time& newDuration);
    int32_t getLoopCount() const { return loopCount; }
    // 0 loops for ever; n > 0 plays n loops and then finishes.
    void setLoopCount(int32_t count) { loopCount = count; }
    void setLooping() { loopCount = 0; }
    bool isLooping() const { return loopCount == 0; }
    bool isFinished() const;
    // Duration x loop count.
    Timing::Time getTotalLength() const;

    // The time divided by the duration, truncated toward zero.
    int32_t getLoopIndex() const;
    // The time within the current loop; a finished instance reports the end
    // of its last loop rather than the start of a new one.
    Timing::Time getLoopTime() const;
    // getLoopTime over the duration (1.0 after a single finished loop, the
    // loop count after several).
    double getLoopFraction() const;
    // The time over the total length; 0 for an endless instance.
    double getProgress() const;
    // Where a time lies within its loop, as a fraction of the duration.
    double getFractionOf(const Timing::Time& time) const;

    // When set, the duration follows the animation's natural duration each
    // time an animation is attached.
    void setUseAnimationDuration(bool use) { useAnimationDuration = use; }
    bool usesAnimationDuration() const { return useAnimationDuration; }

    // Advances the time by dt (which may be negative) and tells the users
    // about a loop end, the triggers passed and the end of play, in that
    // order. A finished instance does not move.
    void update(const Timing::Time& dt);

    void attachUser(AnimationInstanceUser* user);
    void detachUser(AnimationInstanceUser* user);
    const UserSet& getUsers() const { return users; }

protected:
    // Derived instances call it after attaching an animation: its loop flag
    // makes the instance endless, or finite again (a finite count the owner
    // set stays), and the duration follows it when so asked.
    void onAnimationChanged();
    // Every change of time ends here; the default tells the users to refresh.
    virtual void onTimeChanged(const Timing::Time& previousTime);
    // onAnimationUpdate on every user, in set order.
    virtual void notifyUpdate();

private:
    void emitEvent(const AnimationEvent& event);
    void fireTriggers(const Timing::Time& previous, const Timing::Time& next);

    std::string name;
    Timing::Time duration;
    int32_t loopCount;
    Timing::Time currentTime;
    bool useAnimationDuration;
    UserSet users;
};

}  // namespace Animation
}  // namespace Project
