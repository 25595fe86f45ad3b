#pragma once

#include <cstdint>
#include <string>

#include "foundation/container/Map.h"

namespace Project {
namespace TWWeapon {

// How often the settings are looked up: the settings manager tells it every
// lookup, and the main loop's debug display reads the total once a second
// and starts it again. The counts per key are kept for the whole run.
class SettingAccessStats {
public:
    // No lookups yet.
    SettingAccessStats();

    // One more lookup in the total.
    void countLookup();
    // Adds n to the key's count, starting a key not seen before at n.
    void addCount(const std::string& key, std::uint32_t n);
    // Clears the total; the counts per key stay.
    void resetCount();

    std::uint32_t getTotalCount() const { return totalCount; }
    // 0 for a key never counted.
    std::uint32_t getCount(const std::string& key) const;
    std::uint32_t getKeyCount() const { return perKey.size(); }

private:
    std::uint32_t totalCount;
    Container::Map<std::string, std::uint32_t> perKey;
};

}  // namespace TWWeapon
}  // namespace Project
