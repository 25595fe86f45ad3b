#pragma once

#include "foundation/math/Vector2.h"

namespace Project {
namespace TWWeapon {

// A gravity attractor that kepler arrows are pulled toward. Constructing one
// registers it with the level's KeplerBodyManager (made, and handed to the
// game world, by the first body of a level); destroying it unregisters it.
// A body counts from its construction, whether or not it is in the world.
class KeplerBody {
public:
    KeplerBody();
    // Unregisters from the manager while that still exists.
    virtual ~KeplerBody();

    KeplerBody(const KeplerBody&) = delete;
    KeplerBody& operator=(const KeplerBody&) = delete;

    // An inactive body pulls nothing; true here.
    virtual bool isActive() const;
    // Where the pull points to, world units.
    virtual Math::Vector2 getCenter() const = 0;
    // Scales the pull; 1 is the reference strength.
    virtual double getStrength() const = 0;
};

}  // namespace TWWeapon
}  // namespace Project
