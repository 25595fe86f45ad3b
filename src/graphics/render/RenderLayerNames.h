#pragma once

// The names of the two render layers, as level files give them: layer 0
// "render" (lit things) and layer 1 "light" (the lights).

#include <string>

namespace Project {
namespace Render {

// "render" for 0, "light" for 1, the empty text for anything else.
std::string renderPassName(int index);
// 0 for exactly "render", 1 for exactly "light" (case matters), 2 for
// anything else: a layer no pass draws.
int renderPassFromName(const std::string& name);

}  // namespace Render
}  // namespace Project
