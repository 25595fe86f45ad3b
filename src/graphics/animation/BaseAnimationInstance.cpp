/*
 * Plays an animation over time: setTime and update move the current time, and every path ends in
 * onTimeChanged, which tells users to refresh. update also turns each step into loop-end, trigger
 * and finished events. Users are told through a copy of the set, so a callback can detach anyone
 * without breaking the walk. Triggers need a live animation from getAnimation; without one, only
 * loop and finish events are sent.
 */
#include "graphics/animation/BaseAnimationInstance.h"

#include <cmath>
#include <vector>

#include "graphics/animation/AnimationEvent.h"
#include "graphics/animation/AnimationInstanceUser.h"
#include "graphics/animation/BaseAnimation.h"

namespace Project {
namespace Animation {

namespace {

const char* const loopFinishedEvent = "loopFinished";
const char* const finishedEvent = "finished";

const Timing::Time oneMillisecond(static_cast<int32_t>(1));
const Timing::Time defaultDuration(static_cast<int32_t>(1000));

}  // namespace

BaseAnimationInstance::BaseAnimationInstance(const std::string& name)
    : name(name), duration(defaultDuration), loopCount(1), currentTime(), useAnimationDuration(false) {
    setDuration(defaultDuration);
}

BaseAnimationInstance::BaseAnimationInstance(const BaseAnimationInstance& other)
    : name(other.name),
      duration(other.duration),
      loopCount(other.loopCount),
      currentTime(other.currentTime),
      useAnimationDuration(other.useAnimationDuration) {
    // attachUser also makes each user attach back, so both sets name the copy.
    for (UserSet::ConstPosition it = other.users.begin(); it != other.users.end(); ++it) attachUser(*it);
}

BaseAnimationInstance::~BaseAnimationInstance() {
    // Each detach removes the user from the set being walked: walk a copy.
    const std::vector<AnimationInstanceUser*> attached(users.begin(), users.end());
    for (AnimationInstanceUser* user : attached) user->detachInstance(this);
    users.clear();
}

Timing::Time BaseAnimationInstance::getNaturalDuration() const { return defaultDuration; }

void BaseAnimationInstance::setTime(const Timing::Time& time) {
    const Timing::Time previous = currentTime;
    currentTime = time;
    if (loopCount > 0) {
        const Timing::Time total = getTotalLength();
        // With 2 loops of 500 ms, setTime(1200) stores 999, one short of the 1000 ms total, so
        // isFinished stays false.
        if (currentTime >= total) currentTime = total - oneMillisecond;
    }
    onTimeChanged(previous);
}

void BaseAnimationInstance::rewind() { setTime(Timing::Time()); }

void BaseAnimationInstance::setTimeFraction(double fraction) { setTime(getTotalLength() * fraction); }

void BaseAnimationInstance::setDuration(const Timing::Time& newDuration) {
    // Floored at 1 ms because getLoopIndex and fireTriggers divide by the duration.
    duration = newDuration < oneMillisecond ? oneMillisecond : newDuration;
    onTimeChanged(currentTime);
}

bool BaseAnimationInstance::isFinished() const { return loopCount > 0 && currentTime >= getTotalLength(); }

Timing::Time BaseAnimationInstance::getTotalLength() const { return duration * static_cast<double>(loopCount); }

int32_t BaseAnimationInstance::getLoopIndex() const {
    // Integer division truncating toward zero: 2500 / 1000 gives loop 2, and -300 still gives loop
    // 0.
    return currentTime.getMilliseconds() / duration.getMilliseconds();
}

Timing::Time BaseAnimationInstance::getLoopTime() const {
    // Without this, one finished loop of 1000 ms at time 1000 would report 0 instead of 1000.
    if (isFinished()) return currentTime;
    return Timing::timeModulo(currentTime, duration);
}

double BaseAnimationInstance::getLoopFraction() const { return getLoopTime().ratioTo(duration); }

double BaseAnimationInstance::getProgress() const {
    const Timing::Time total = getTotalLength();
    if (total.getMilliseconds() == 0) return 0.0;
    return currentTime.ratioTo(total);
}

double BaseAnimationInstance::getFractionOf(const Timing::Time& time) const {
    return Timing::timeModulo(time, duration).ratioTo(duration);
}

void BaseAnimationInstance::update(const Timing::Time& dt) {
    if (isFinished()) return;
    const Timing::Time previous = currentTime;
    const int32_t previousLoop = getLoopIndex();
    currentTime += dt;
    if (loopCount > 0) {
        if (isFinished()) {
            currentTime = getTotalLength();
        } else if (currentTime < Timing::Time()) {
            currentTime = Timing::Time();
        }
    }

    // One loop end per update, however many boundaries were crossed.
    const int32_t loop = getLoopIndex();
    if (loop > previousLoop) {
        // Stepping from 900 to 2300 with 1000 ms loops moves the index from 0 to 2, giving one
        // event at 2300 - 300 = 2000, the start of the loop now entered. A finished instance
        // reports its total length instead.
        const Timing::Time loopStart = isFinished() ? getTotalLength() : currentTime - getLoopTime();
        emitEvent(AnimationEvent(loopFinishedEvent, loopStart, std::string()));
    } else if (loop < previousLoop) {
        // Going backward, the event time is the end of the loop now entered: at 1800 with 1000 ms
        // loops, 1800 + 1000 - 800 = 2000.
        emitEvent(AnimationEvent(loopFinishedEvent, currentTime + duration - getLoopTime(), std::string()));
    }
    fireTriggers(previous, currentTime);
    // Sent on the update that reaches the end; the check at the top returns early on every later
    // update, so it is sent only once per finish.
    if (isFinished()) emitEvent(AnimationEvent(finishedEvent, currentTime, std::string()));
    onTimeChanged(previous);
}

void BaseAnimationInstance::attachUser(AnimationInstanceUser* user) {
    if (user && users.add(user)) user->attachInstance(this);
}

void BaseAnimationInstance::detachUser(AnimationInstanceUser* user) {
    if (user && users.remove(user)) user->detachInstance(this);
}

void BaseAnimationInstance::onAnimationChanged() {
    std::shared_ptr<const BaseAnimation> animation = getAnimation().lock();
    if (animation) {
        if (animation->isLooping()) {
            loopCount = 0;
        } else if (loopCount == 0) {
            loopCount = 1;
        }
    }
    if (useAnimationDuration) setDuration(getNaturalDuration());
}

void BaseAnimationInstance::onTimeChanged(const Timing::Time& previousTime) { notifyUpdate(); }

void BaseAnimationInstance::notifyUpdate() {
    // A user may detach itself (or others) while it is told: each is called
    // only while it is still attached.
    const std::vector<AnimationInstanceUser*> attached(users.begin(), users.end());
    for (AnimationInstanceUser* user : attached) {
        if (users.contains(user)) user->onAnimationUpdate(this);
    }
}

void BaseAnimationInstance::emitEvent(const AnimationEvent& event) {
    const std::vector<AnimationInstanceUser*> attached(users.begin(), users.end());
    for (AnimationInstanceUser* user : attached) {
        if (users.contains(user)) user->onAnimationEvent(this, event);
    }
}

void BaseAnimationInstance::fireTriggers(const Timing::Time& previous, const Timing::Time& next) {
    std::shared_ptr<const BaseAnimation> animation = getAnimation().lock();
    if (!animation || users.isEmpty()) return;
    const BaseAnimation::TriggerMap& triggers = animation->getTriggers();
    // Only forward steps fire triggers; a negative dt passes over triggers without events.
    if (triggers.empty() || !(previous < next)) return;

    // Positions in loops: time t lies at t / duration, a trigger of fraction
    // k in loop j at j + k. Every trigger in (from, to] fires once, in order
    // of position; the walk starts in the loop that holds the previous time
    // and stops at the first position beyond the new one, so it ends.
    const double loopMs = duration.getMilliseconds();
    const double from = previous.getMilliseconds() / loopMs;
    const double to = next.getMilliseconds() / loopMs;
    // Take 1000 ms loops, a trigger at 0.5, and a step from 1200 to 2700, so from is 1.2 and to is
    // 2.7. Loop 1 fires 1.5 at 1200 + 1000 x 0.3 = 1500, loop 2 fires 2.5 at 2500, and loop 3's
    // 3.5 ends the walk.
    for (double loop = std::floor(from);; loop += 1.0) {
        for (BaseAnimation::TriggerMap::const_iterator it = triggers.begin(); it != triggers.end(); ++it) {
            const double position = loop + it->first;
            if (position <= from) continue;
            // Positions only grow, both along the ascending map and from loop to loop, so the
            // first one beyond to ends the whole walk.
            if (position > to) return;
            emitEvent(AnimationEvent(it->second.name, previous + duration * (position - from), it->second.data));
        }
    }
}

}  // namespace Animation
}  // namespace Project
