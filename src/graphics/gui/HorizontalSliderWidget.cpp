/*
 * Sizes a horizontal slider to its shape's height and runs its track along the box's middle.
 */
#include "graphics/gui/HorizontalSliderWidget.h"

namespace Project {
namespace GUI {

HorizontalSliderWidget::HorizontalSliderWidget(const std::string& name, GUIPageHost* host)
    : SliderWidget(name, host) {
    loadSliderShapes();
}

HorizontalSliderWidget::~HorizontalSliderWidget() {}

void HorizontalSliderWidget::placeChildren() {
    // Without a bar shape the box and track keep their earlier values.
    if (!hasBarShape()) return;
    setWidgetBox(placeInBounds(getBounds().getWidth(), getShapeHeight()));
    const Spatial::AlignedBox2D& box = getWidgetBox();
    const double y = box.getCenter().y();
    // Both ends are inset by half the shape width, so a shape centred on either end stays inside
    // the box.
    setTrack(Math::Vector2(box.getMinX() + getShapeWidth() / 2.0, y),
             Math::Vector2(box.getMaxX() - getShapeWidth() / 2.0, y));
}

}  // namespace GUI
}  // namespace Project
