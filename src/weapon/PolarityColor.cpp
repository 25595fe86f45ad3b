#include "weapon/PolarityColor.h"

namespace Project {
namespace TWWeapon {

OpenGL::Color polarityColor(bool red) {
    if (red) return OpenGL::Color(255.0f / 255.0f, 62.0f / 255.0f, 87.0f / 255.0f, 1.0f);
    return OpenGL::Color(77.0f / 255.0f, 148.0f / 255.0f, 255.0f / 255.0f, 1.0f);
}

}  // namespace TWWeapon
}  // namespace Project
