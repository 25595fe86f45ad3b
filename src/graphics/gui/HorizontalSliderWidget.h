#pragma once

#include <string>

#include "graphics/gui/SliderWidget.h"

namespace Project {
namespace GUI {

// A slider whose track runs left to right across the bounds' width, as high as its shapes.
// It draws with the shape list "gui/sliderH".
class HorizontalSliderWidget : public SliderWidget {
public:
    // Takes its shapes from the shape list "gui/sliderH" when it is loaded.
    HorizontalSliderWidget(const std::string& name, GUIPageHost* host);
    ~HorizontalSliderWidget() override;

    // Nothing without a bar shape. The track is inset by half the shape
    // size at both ends, so the knob stays inside the widget box.
    void placeChildren() override;
};

}  // namespace GUI
}  // namespace Project
