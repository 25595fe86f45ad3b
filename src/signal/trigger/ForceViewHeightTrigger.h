#pragma once

#include <memory>

#include "object/PropertySettableMap.h"
#include "signal/trigger/DataTrigger.h"

namespace Project {
namespace Property {
class BoolProperty;
class DoubleProperty;
}

namespace TWObject {

// Forces how much of the level the screen shows ("ViewHeight", 256 to 2160
// world units) and how far the view follows the mouse ("MouseLookFactor"),
// or with "Enable" off gives the choice back; with "Instant" the camera
// jumps to the height. The values are read when it fires, so a property
// setter may change them while the level runs.
class ForceViewHeightTrigger : public DataTrigger, public PropertySettableMap {
public:
    ForceViewHeightTrigger();
    ~ForceViewHeightTrigger() override;

    void parse(TWMap::ParseContext& context) override;
    void fire() override;

    double getViewHeight() const;

private:
    std::shared_ptr<Property::BoolProperty> enable;
    std::shared_ptr<Property::DoubleProperty> viewHeight;
    std::shared_ptr<Property::DoubleProperty> mouseLookFactor;
    std::shared_ptr<Property::BoolProperty> instant;
};

}  // namespace TWObject
}  // namespace Project
