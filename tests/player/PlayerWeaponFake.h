#pragma once

// A weapon for the player's tests: its type, whether it lets itself be
// switched away, and a log of what the player tells it.

#include <cstdint>
#include <string>
#include <vector>

#include "weapon/Weapon.h"

namespace PlayerTest {

class FakeWeapon : public Project::TWWeapon::Weapon {
public:
    explicit FakeWeapon(std::int32_t type, bool switchable = true) : type(type), switchable(switchable) {}

    std::int32_t getWeaponType() const override { return type; }
    bool maySwitchAway() const override { return switchable; }
    void onActivate() override { log.push_back("activate"); }
    void onDeactivate() override { log.push_back("deactivate"); }
    void onDiscard() override { log.push_back("discard"); }
    void onAimStart() override { log.push_back("aimStart"); }
    void onAimEnd() override { log.push_back("aimEnd"); }
    void onFirePressed() override { log.push_back("firePressed"); }
    void onFireReleased() override { log.push_back("fireReleased"); }
    void onSecondaryPressed() override { log.push_back("secondaryPressed"); }
    void onSecondaryReleased() override { log.push_back("secondaryReleased"); }
    void onWeaponSpecial() override { log.push_back("special"); }
    void onAdjustShotUp() override { log.push_back("adjustUp"); }
    void onAdjustShotDown() override { log.push_back("adjustDown"); }

    std::int32_t type;
    bool switchable;
    std::vector<std::string> log;
};

}  // namespace PlayerTest
