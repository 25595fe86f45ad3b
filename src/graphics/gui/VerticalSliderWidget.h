#pragma once

#include <string>

#include "graphics/gui/SliderWidget.h"

namespace Project {
namespace GUI {

// A slider whose track runs bottom to top across the bounds' height, as wide as its shapes.
// It draws with the shape list "gui/sliderH".
class VerticalSliderWidget : public SliderWidget {
public:
    // Takes its shapes from the shape list "gui/sliderH" when it is loaded.
    VerticalSliderWidget(const std::string& name, GUIPageHost* host);
    ~VerticalSliderWidget() override;

    // Nothing without a bar shape. The track is inset by half the shape
    // size at both ends, so the knob stays inside the widget box.
    void placeChildren() override;
};

}  // namespace GUI
}  // namespace Project
