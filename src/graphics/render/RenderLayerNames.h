#pragma once

// The names of the two render layers, as level files give them: layer 0
// "render" (lit things) and layer 1 "light" (the lights).

#include <string>

#include "graphics/render/RenderState.h"

namespace Project {
namespace Render {

// "render" for 0, "light" for 1, the empty text for anything else.
std::string renderPassName(int index);
// renderLayer for exactly "render", lightLayer for exactly "light" (case
// matters), noPassLayer for anything else.
RenderState::Layer renderPassFromName(const std::string& name);

}  // namespace Render
}  // namespace Project
