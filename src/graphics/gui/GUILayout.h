#pragma once

#include <string>

#include "graphics/gui/GUIItem.h"

namespace Project {
namespace GUI {

// An item that divides its bounds among child items.
class GUILayout : public GUIItem {
public:
    explicit GUILayout(const std::string& name);
    ~GUILayout() override;

    void placeChildren() override = 0;
};

}  // namespace GUI
}  // namespace Project
