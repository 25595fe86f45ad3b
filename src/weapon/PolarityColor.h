#pragma once

#include "foundation/math/Color.h"

namespace Project {
namespace TWWeapon {

// The colour of a polarity, shared by the beam gun, its drawing and the
// polarity nodes' flash: red (255, 62, 87) or blue (77, 148, 255), opaque.
OpenGL::Color polarityColor(bool red);

}  // namespace TWWeapon
}  // namespace Project
