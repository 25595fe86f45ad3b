/*
 * Places a slider upright: a column as wide as the shapes and as tall as the bounds, with the
 * track through its centre.
 */
#include "graphics/gui/VerticalSliderWidget.h"

namespace Project {
namespace GUI {

VerticalSliderWidget::VerticalSliderWidget(const std::string& name, GUIPageHost* host)
    : SliderWidget(name, host) {
    loadSliderShapes();
}

VerticalSliderWidget::~VerticalSliderWidget() {}

void VerticalSliderWidget::placeChildren() {
    if (!hasBarShape()) return;
    setWidgetBox(placeInBounds(getShapeWidth(), getBounds().getHeight()));
    const Spatial::AlignedBox2D& box = getWidgetBox();
    const double x = box.getCenter().x();
    // For a box 200 tall and shapes 20 high, the track runs from minY + 10 to maxY - 10, 180 long.
    setTrack(Math::Vector2(x, box.getMinY() + getShapeHeight() / 2.0),
             Math::Vector2(x, box.getMaxY() - getShapeHeight() / 2.0));
}

}  // namespace GUI
}  // namespace Project
