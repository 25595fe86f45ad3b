#include "graphics/gui/GUILayout.h"

namespace Project {
namespace GUI {

GUILayout::GUILayout(const std::string& name) : GUIItem(name) {}

GUILayout::~GUILayout() {}

}  // namespace GUI
}  // namespace Project
