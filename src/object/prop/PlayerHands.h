#pragma once

#include "foundation/misc/Singleton.h"

namespace Project {
namespace TWObject {

class HoldableObject;

// The player's hands as the props see them: whether a prop may be picked
// up, taking it, letting go of it and which prop is carried. The player's
// side implements it and registers the current player's hands as the
// singleton; without one nobody can carry a prop.
class PlayerHands : public Misc::Singleton<PlayerHands> {
public:
    ~PlayerHands() override;

    // Takes the prop when it may be grabbed, the player may grab and it is
    // within reach; false when it is not taken.
    virtual bool tryGrab(HoldableObject& holdable) = 0;
    virtual bool canGrab(const HoldableObject& holdable) const = 0;
    // Lets go of the carried prop, thrown or dropped; false when the player
    // may not (nothing carried, or a throw of a prop that cannot be thrown).
    virtual bool release(bool thrown) = 0;
    // Called by a prop that is going away: the hold ends without touching
    // the prop, whatever the player is doing.
    virtual void forget(const HoldableObject* holdable) = 0;
    // The prop being carried; null when none or gone.
    virtual HoldableObject* getHeldObject() const = 0;
};

}  // namespace TWObject
}  // namespace Project
