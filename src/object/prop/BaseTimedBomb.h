#pragma once

#include "foundation/timing/Time.h"

namespace Project {
namespace TWObject {

class HoldableObject;
class PlainHoldable;

// The fuse timer of a bomb: once started it runs "fuseBomb.fuseDuration"
// milliseconds of world time and cannot be stopped or restarted, and the
// bomb's glow flashes with a period sliding from "fuseBomb.maxFlashPeriodSecs"
// at ignition to "fuseBomb.minFlashPeriodSecs" at the end.
class BaseTimedBomb {
public:
    BaseTimedBomb();

    bool isLit() const { return lit; }
    // Nothing while already lit.
    void startFuse();
    // Whether the timer runs and the world time has reached its end.
    bool isFuseDone() const;
    // 0 at ignition to 1 at the end; 1 for a fuse of no length.
    double getFuseProgress() const;
    // World time since ignition.
    Timing::Time getElapsed() const;
    // The glow's brightness, -1 to 1 (the colour clamps the negative half to
    // dark); 0 while unlit, 1 when the period has shrunk to nothing.
    float getFlashValue() const;

    const Timing::Time& getStartTime() const { return startTime; }
    const Timing::Time& getEndTime() const { return endTime; }

protected:
    // The bomb goes off: out of the player's hands first, then a blast at
    // its position ("fuseBomb.explosionRadius", "fuseBomb.explosionForce")
    // that passes through its own body, with the sound "explosion/bomb";
    // then the bomb leaves the world.
    static void explode(HoldableObject& bomb);
    // The glow of the bomb's sprite takes the flash value.
    void showFlash(PlainHoldable& bomb) const;

private:
    static Timing::Time now();

    bool lit;
    Timing::Time startTime;
    Timing::Time endTime;
};

}  // namespace TWObject
}  // namespace Project
