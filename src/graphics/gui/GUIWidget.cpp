/*
 * Recomputes a widget's box from its bounds whenever they are set; drawing and updating do nothing
 * by default and mouse input is declined.
 */
#include "graphics/gui/GUIWidget.h"

namespace Project {
namespace GUI {

GUIWidget::GUIWidget(const std::string& name, GUIPageHost* host)
    : GUIItem(name), MouseEventHandler(), host(host), widgetBox(Math::Vector2(), Math::Vector2()), visible(true) {}

GUIWidget::~GUIWidget() {}

void GUIWidget::placeChildren() { widgetBox = placeInBounds(getBounds().getWidth(), getBounds().getHeight()); }

void GUIWidget::render() {}

void GUIWidget::update(const Timing::Time& elapsed) {}

bool GUIWidget::acceptsMouse() const { return false; }

}  // namespace GUI
}  // namespace Project
