/*
 * Counts setting lookups: a running total that can be reset, plus a count per key kept for the
 * whole run.
 */
#include "game/shell/SettingAccessStats.h"

namespace Project {
namespace TWWeapon {

SettingAccessStats::SettingAccessStats() : totalCount(0) {}

void SettingAccessStats::countLookup() { ++totalCount; }

void SettingAccessStats::addCount(const std::string& key, std::uint32_t n) {
    // A key seen before has its count increased in place; otherwise it is added with n.
    std::uint32_t* count = perKey.getPointer(key);
    if (count) {
        *count += n;
    } else {
        perKey.add(key, n);
    }
}

void SettingAccessStats::resetCount() { totalCount = 0; }

std::uint32_t SettingAccessStats::getCount(const std::string& key) const { return perKey.get(key); }

}  // namespace TWWeapon
}  // namespace Project
