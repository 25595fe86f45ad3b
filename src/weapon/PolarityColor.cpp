/*
 * Maps a polarity flag to its fixed opaque colour: red for true, blue for false.
 */
#include "weapon/PolarityColor.h"

namespace Project {
namespace TWWeapon {

OpenGL::Color polarityColor(bool red) {
    return red ? OpenGL::Color::fromInts(255, 62, 87, 255) : OpenGL::Color::fromInts(77, 148, 255, 255);
}

}  // namespace TWWeapon
}  // namespace Project
