#pragma once

#include "foundation/container/Set.h"

namespace Project {
namespace Animation {

class BaseAnimationInstance;
struct AnimationEvent;

// An object that drives animation instances and is told about every change
// and every event of them (the player's animation state, animated
// decorations). It does not own its instances; the two sides keep each other
// in step, and whichever is destroyed first detaches itself.
class AnimationInstanceUser {
public:
    typedef Container::Set<BaseAnimationInstance*> InstanceSet;

    AnimationInstanceUser();
    AnimationInstanceUser(const AnimationInstanceUser&) = delete;
    AnimationInstanceUser& operator=(const AnimationInstanceUser&) = delete;
    virtual ~AnimationInstanceUser();

    // The instance's time (and so what it shows) changed.
    virtual void onAnimationUpdate(BaseAnimationInstance* instance);
    // A loop ended, play finished or a trigger was passed.
    virtual void onAnimationEvent(BaseAnimationInstance* instance, const AnimationEvent& event);

    // Registering twice does nothing more.
    void attachInstance(BaseAnimationInstance* instance);
    void detachInstance(BaseAnimationInstance* instance);
    const InstanceSet& getInstances() const { return instances; }

private:
    InstanceSet instances;
};

}  // namespace Animation
}  // namespace Project
