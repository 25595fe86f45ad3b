/*
 * Maps the two render layer indices to the names level files use, and names back to layers; both
 * directions index the same name table with the enum values.
 */
#include "graphics/render/RenderLayerNames.h"

namespace Project {
namespace Render {

namespace {
const char* const layerNames[2] = {"render", "light"};
}

std::string renderPassName(int index) { return index == 0 || index == 1 ? layerNames[index] : std::string(); }

RenderState::Layer renderPassFromName(const std::string& name) {
    if (name == layerNames[RenderState::renderLayer]) return RenderState::renderLayer;
    if (name == layerNames[RenderState::lightLayer]) return RenderState::lightLayer;
    return RenderState::noPassLayer;
}

}  // namespace Render
}  // namespace Project
