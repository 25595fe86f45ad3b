#pragma once

#include <memory>

#include "object/PropertySettableMap.h"
#include "signal/trigger/CustomSkelAnimTrigger.h"

namespace Project {
namespace Animation {
class Pose;
}
namespace Property {
class StringProperty;
class TimeProperty;
}

namespace TWObject {

// Puts the pose named by "Pose" on its targets, blending over
// "TransitionDur". Both can be set while the level runs; a new name loads
// its pose at once.
class CustomPoseTrigger : public CustomSkelAnimTrigger, public PropertySettableMap {
public:
    CustomPoseTrigger();
    ~CustomPoseTrigger() override;

    void parse(TWMap::ParseContext& context) override;
    void propertyChanged(Property::Property& property) override;
    void fire() override;

    // Empty when "Pose" names no pose.
    const std::shared_ptr<const Animation::Pose>& getPose() const { return pose; }

private:
    void loadPose();

    std::shared_ptr<Property::StringProperty> poseName;
    std::shared_ptr<Property::TimeProperty> transition;
    std::shared_ptr<const Animation::Pose> pose;
};

}  // namespace TWObject
}  // namespace Project
