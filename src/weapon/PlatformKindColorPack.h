#pragma once

#include "foundation/math/ColorPack.h"

namespace Project {
namespace TWWeapon {

// The colours of the platform gun's two platform kinds, the same in both
// colours of the pack: kind 0 (28, 219, 165), kind 1 (185, 59, 151), opaque.
// Any other kind gives the default (white) pack. The gun, its platforms and
// the outline a destroyed platform leaves all draw in these.
OpenGL::ColorPack platformKindColorPack(int kind);

}  // namespace TWWeapon
}  // namespace Project
