/*
 * Constructor only: both lighting colours start as black with alpha set to 1.0.
 */
#include "graphics/opengl/LightingColors.h"

namespace Project {
namespace OpenGL {

LightingColors::LightingColors()
    : glowColor(Color::black, 1.0f), specularColor(Color::black, 1.0f) {}

}  // namespace OpenGL
}  // namespace Project
