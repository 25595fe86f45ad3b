#pragma once

// A kepler body for the weapon tests: it pulls from a fixed centre with the
// strength given, and can be switched off.

#include "foundation/math/Vector2.h"
#include "object/target/KeplerBody.h"

class FixedKeplerBody : public Project::TWWeapon::KeplerBody {
public:
    explicit FixedKeplerBody(const Project::Math::Vector2& center, double strength = 1.0)
        : center(center), strength(strength) {}
    bool isActive() const override { return active; }
    Project::Math::Vector2 getCenter() const override { return center; }
    double getStrength() const override { return strength; }

    Project::Math::Vector2 center;
    double strength;
    bool active = true;
};
