/*
 * Gives every page hook an empty default, so a page overrides only what it needs; the host
 * pointer, set through setHost, is the only state kept.
 */
#include "graphics/gui/GUIPageHandler.h"

namespace Project {
namespace GUI {

GUIPageHandler::GUIPageHandler() : host(nullptr) {}

GUIPageHandler::~GUIPageHandler() {}

void GUIPageHandler::build() {}

void GUIPageHandler::update(const Timing::Time& elapsed) {}

void GUIPageHandler::renderBackground() {}

void GUIPageHandler::layout() {}

void GUIPageHandler::onButtonClicked(ClickableWidget& widget) {}

void GUIPageHandler::onSliderChanged(SliderWidget& slider) {}

void GUIPageHandler::renderBehindWidgets() {}

void GUIPageHandler::renderOverlay() {}

void GUIPageHandler::setHost(GUIPageHost* newHost) { host = newHost; }

}  // namespace GUI
}  // namespace Project
