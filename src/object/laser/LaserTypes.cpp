/*
 * The laser colour rules as plain int arithmetic; only laserColor reads settings, with one lookup
 * for each call.
 */
#include "object/laser/LaserTypes.h"

#include <string>

#include "foundation/setting/SettingHandle.h"
#include "foundation/setting/SettingManager.h"

namespace Project {
namespace TWObject {

int normalizeLaserType(int type) { return type >= LaserCyan && type <= LaserWhite ? type : LaserNone; }

bool laserAccepts(int ray, int accepted) { return ray == accepted || ray == LaserWhite || accepted == LaserWhite; }

int filterLaserType(int ray, int filter) {
    // Only green and blue filters change a beam, so a cyan or white filter, or any other number,
    // passes the ray as it is.
    if (filter != LaserGreen && filter != LaserBlue) return ray;
    return ray == LaserCyan || ray == LaserWhite || ray == filter ? filter : LaserNone;
}

int combineLaserTypes(int a, int b) {
    if (a == LaserWhite || b == LaserWhite) return LaserWhite;
    if (a == LaserCyan || b == LaserCyan) return LaserCyan;
    // For example, green with green gives green, and green with blue gives cyan.
    return a == b ? a : LaserCyan;
}

OpenGL::Color laserColor(int type) {
    static const char* const keys[] = {"laser.colorCyan", "laser.colorGreen", "laser.colorBlue"};
    // The key table covers 0 to 2 only, so white, none and out-of-range numbers never index it.
    if (type < LaserCyan || type > LaserBlue) return OpenGL::Color(OpenGL::Color::white, 1.0f);
    return OpenGL::Color(Setting::findSetting(keys[type]).getString());
}

}  // namespace TWObject
}  // namespace Project
