/*
 * When fired, sets a named pose on every target animated object, using the "TransitionDur" time.
 * The pose is looked up from the "Pose" property during parsing and again each time that property
 * changes. fire therefore uses the pose found by the last lookup.
 */
#include "signal/trigger/CustomPoseTrigger.h"

#include "foundation/property/StringProperty.h"
#include "foundation/property/TimeProperty.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "graphics/animation/Pose.h"
#include "level/parser/ParseContext.h"
#include "object/fixture/CustomSkelAnimObject.h"

namespace Project {
namespace TWObject {

CustomPoseTrigger::CustomPoseTrigger()
    : poseName(std::make_shared<Property::StringProperty>("Pose", std::string())),
      transition(std::make_shared<Property::TimeProperty>("TransitionDur", Timing::Time())) {
    addProperty(poseName);
    addProperty(transition);
}

CustomPoseTrigger::~CustomPoseTrigger() {}

void CustomPoseTrigger::parse(TWMap::ParseContext& context) {
    // Properties are loaded first so that loadPose looks up the map's pose name and not the empty
    // default.
    loadProperties(*context.mapObject);
    loadPose();
    AbstractReceiveTrigger::parse(context);
}

void CustomPoseTrigger::loadPose() {
    pose = Resource::findResourceAs<Animation::Pose>(Resource::poseType, poseName->getValue());
}

void CustomPoseTrigger::propertyChanged(Property::Property& property) {
    // A change to any other property, such as the transition, needs no lookup, since fire reads
    // its value directly.
    if (&property == poseName.get()) loadPose();
}

void CustomPoseTrigger::fire() {
    Container::Vector<std::shared_ptr<CustomSkelAnimObject>> targets = getTargets();
    // Each target gets the same pose and duration.
    for (uint32_t i = 0; i < targets.size(); ++i) targets.get(i)->setPose(pose, transition->getValue());
}

}  // namespace TWObject
}  // namespace Project
