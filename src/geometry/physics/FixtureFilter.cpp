/*
 * Decides whether a fixture counts for a query by comparing its category and mask bits with wanted
 * bits under a chosen mode, and can reject sensors outright.
 */
#include "geometry/physics/FixtureFilter.h"

#include <box2d/b2_fixture.h>

namespace Project {
namespace Physics {

FixtureFilter::FixtureFilter()
    : categoryMode(MatchAnyBit), maskMode(MatchAlways), categoryBits(0xFFFF), maskBits(0xFFFF), ignoreSensors(false) {}

void FixtureFilter::setCategoryMode(int mode) { categoryMode = mode; }

void FixtureFilter::setMaskMode(int mode) { maskMode = mode; }

void FixtureFilter::setCategoryBits(std::uint16_t bits) { categoryBits = bits; }

void FixtureFilter::setMaskBits(std::uint16_t bits) { maskBits = bits; }

void FixtureFilter::setIgnoreSensors(bool ignore) { ignoreSensors = ignore; }

bool FixtureFilter::matches(int mode, std::uint16_t value, std::uint16_t wanted) {
    switch (mode) {
        case MatchAnyBit:
            // E.g. value 0x0006 with wanted 0x0004: 0x0004 is not 0, so it matches.
            return (value & wanted) != 0;
        case MatchAllBits:
            // E.g. value 0x0006 with wanted 0x0005: the AND gives 0x0004, not 0x0005, so it fails.
            return (value & wanted) == wanted;
        case MatchEqual:
            return value == wanted;
        default:
            // Any other code, including 0, matches everything.
            return true;
    }
}

bool FixtureFilter::accepts(const b2Fixture* fixture) const {
    // Sensors are rejected before any bit test.
    if (ignoreSensors && fixture->IsSensor()) return false;
    const b2Filter& filter = fixture->GetFilterData();
    return matches(categoryMode, filter.categoryBits, categoryBits) && matches(maskMode, filter.maskBits, maskBits);
}

}  // namespace Physics
}  // namespace Project
