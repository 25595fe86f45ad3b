#include "graphics/render/RenderLayerNames.h"

namespace Project {
namespace Render {

namespace {
const char* const layerNames[2] = {"render", "light"};
}

std::string renderPassName(int index) { return index == 0 || index == 1 ? layerNames[index] : std::string(); }

int renderPassFromName(const std::string& name) {
    if (name == layerNames[0]) return 0;
    if (name == layerNames[1]) return 1;
    return 2;
}

}  // namespace Render
}  // namespace Project
