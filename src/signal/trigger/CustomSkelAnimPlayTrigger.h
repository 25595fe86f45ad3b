#pragma once

#include <memory>

#include "object/PropertySettableMap.h"
#include "signal/trigger/CustomSkelAnimTrigger.h"

namespace Project {
namespace Animation {
class SkeletonAnimation;
}
namespace Property {
class BoolProperty;
class StringProperty;
class TimeProperty;
}

namespace TWObject {

// Plays the skeleton animation named by "Animation" on its targets,
// blending in over "TransitionDur", and with "TargetPlayer" on the player
// too (when the player's state allows it). All three can be set while the
// level runs; a new name loads its animation at once.
class CustomSkelAnimPlayTrigger : public CustomSkelAnimTrigger, public PropertySettableMap {
public:
    CustomSkelAnimPlayTrigger();
    ~CustomSkelAnimPlayTrigger() override;

    void parse(TWMap::ParseContext& context) override;
    void propertyChanged(Property::Property& property) override;
    void fire() override;

    // Empty when "Animation" names no skeleton animation.
    const std::shared_ptr<const Animation::SkeletonAnimation>& getAnimation() const { return animation; }

private:
    void loadAnimation();

    std::shared_ptr<Property::StringProperty> animationName;
    std::shared_ptr<Property::TimeProperty> transition;
    std::shared_ptr<Property::BoolProperty> targetPlayer;
    std::shared_ptr<const Animation::SkeletonAnimation> animation;
};

}  // namespace TWObject
}  // namespace Project
