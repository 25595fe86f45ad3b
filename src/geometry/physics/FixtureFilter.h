#pragma once

#include <cstdint>

class b2Fixture;

namespace Project {
namespace Physics {

// How a fixture's category or mask bits v must relate to the wanted bits w.
enum FixtureMatchMode {
    MatchAlways = 0,  // also any code other than 1 to 3
    MatchAnyBit = 1,  // (v & w) != 0
    MatchAllBits = 2, // (v & w) == w
    MatchEqual = 3    // v == w
};

// Which fixtures a query or ray cast counts, by their collision category
// and mask bits (CollisionCategories.h) and whether they are sensors. The
// default counts every fixture with a category bit, sensors included.
class FixtureFilter {
public:
    FixtureFilter();

    void setCategoryMode(int mode);
    void setMaskMode(int mode);
    void setCategoryBits(std::uint16_t bits);
    void setMaskBits(std::uint16_t bits);
    void setIgnoreSensors(bool ignore);
    std::uint16_t getCategoryBits() const { return categoryBits; }

    bool accepts(const b2Fixture* fixture) const;

private:
    static bool matches(int mode, std::uint16_t value, std::uint16_t wanted);

    int categoryMode;
    int maskMode;
    std::uint16_t categoryBits;
    std::uint16_t maskBits;
    bool ignoreSensors;
};

}  // namespace Physics
}  // namespace Project
