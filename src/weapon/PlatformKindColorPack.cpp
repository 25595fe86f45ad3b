/*
 * Fills every colour of a fresh pack with a fixed colour for kind 0 or 1; any other kind keeps the
 * pack untouched.
 */
#include "weapon/PlatformKindColorPack.h"

#include "foundation/math/Color.h"

namespace Project {
namespace TWWeapon {

OpenGL::ColorPack platformKindColorPack(int kind) {
    OpenGL::ColorPack pack;
    if (kind == 0) {
        pack.setAllColors(OpenGL::Color::fromInts(28, 219, 165, 255));
    } else if (kind == 1) {
        pack.setAllColors(OpenGL::Color::fromInts(185, 59, 151, 255));
    }
    return pack;
}

}  // namespace TWWeapon
}  // namespace Project
