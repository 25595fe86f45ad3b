#pragma once

#include "foundation/math/Vector2.h"
#include "weapon/Weapon.h"

namespace Project {
namespace Animation {
class Skeleton;
}  // namespace Animation

namespace TWWeapon {

// A weapon whose barrel and front grip sit where the nodes "barrel" and
// "foregrip" of its own skeleton's rest pose put them. Until a skeleton is
// read both are zero.
class CachedPositionWeapon : public Weapon {
public:
    CachedPositionWeapon();
    ~CachedPositionWeapon() override;

    Math::Vector2 getBarrelOffset() const override { return barrelOffset; }
    Math::Vector2 getForegripOffset() const override { return foregripOffset; }

protected:
    // The two nodes' positions relative to the skeleton's root, in its rest
    // pose; a node the skeleton lacks gives zero.
    void cacheNodeOffsets(const Animation::Skeleton& skeleton);

private:
    Math::Vector2 barrelOffset;
    Math::Vector2 foregripOffset;
};

}  // namespace TWWeapon
}  // namespace Project
