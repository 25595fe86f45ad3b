#pragma once

#include "object/fire/FireIgniteFilter.h"

namespace Project {
namespace TWWeapon {

// How arrow flames and the crossbow's nocked flame catch fire: from flames
// that light others, but never from another arrow's flame, so two burning
// arrows cannot keep relighting each other.
class ArrowIgniteFilter : public TWObject::FireIgniteFilter {
public:
    ~ArrowIgniteFilter() override;

    // False for an arrow flame (its option 2); else the plain filter's answer.
    bool acceptsFlame(const TWObject::FlameObject& flame) override;
};

}  // namespace TWWeapon
}  // namespace Project
