/*
 * Forwards four map-settable properties to the global view-height control when fired. The
 * constructor registers them, parse loads their values from the map, and fire reads them anew each
 * time.
 */
#include "signal/trigger/ForceViewHeightTrigger.h"

#include "foundation/property/BoolProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "level/parser/ParseContext.h"
#include "signal/trigger/ViewHeightControl.h"

namespace Project {
namespace TWObject {

ForceViewHeightTrigger::ForceViewHeightTrigger()
    : enable(std::make_shared<Property::BoolProperty>("Enable", true)),
      viewHeight(std::make_shared<Property::DoubleProperty>("ViewHeight", 800.0)),
      mouseLookFactor(std::make_shared<Property::DoubleProperty>("MouseLookFactor", 1.0)),
      instant(std::make_shared<Property::BoolProperty>("Instant", false)) {
    // The range is set before registration, so it is in place when parse loads the map's value.
    viewHeight->setMinimum(256.0);
    viewHeight->setMaximum(2160.0);
    addProperty(enable);
    addProperty(viewHeight);
    addProperty(mouseLookFactor);
    addProperty(instant);
}

ForceViewHeightTrigger::~ForceViewHeightTrigger() {}

void ForceViewHeightTrigger::parse(TWMap::ParseContext& context) {
    loadProperties(*context.mapObject);
    AbstractReceiveTrigger::parse(context);
}

double ForceViewHeightTrigger::getViewHeight() const { return viewHeight->getValue(); }

void ForceViewHeightTrigger::fire() {
    TWGame::ViewHeightControl* view = TWGame::ViewHeightControl::getInstance();
    // Without a view-height control, the firing does nothing.
    if (!view) return;
    // All three values are set even with "Enable" off; applyViewHeight runs only with "Instant".
    view->setViewHeightForced(enable->getValue());
    view->setForcedViewHeight(viewHeight->getValue());
    view->setMouseLookFactor(mouseLookFactor->getValue());
    if (instant->getValue()) view->applyViewHeight();
}

}  // namespace TWObject
}  // namespace Project
