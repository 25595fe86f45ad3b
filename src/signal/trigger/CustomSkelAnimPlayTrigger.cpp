/*
 * Plays a named skeleton animation on linked decorations and, optionally, on the player. The
 * constructor registers the three properties, so loadProperties in parse and later property
 * setters reach them. parse resolves the name into a shared animation, and propertyChanged
 * resolves it again only when the name changes. fire reads the transition at that moment, so a
 * changed duration applies to the next firing without reloading.
 */
#include "signal/trigger/CustomSkelAnimPlayTrigger.h"

#include "foundation/property/BoolProperty.h"
#include "foundation/property/StringProperty.h"
#include "foundation/property/TimeProperty.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "graphics/animation/SkeletonAnimation.h"
#include "level/parser/ParseContext.h"
#include "object/ScriptedPlayer.h"
#include "object/fixture/CustomSkelAnimObject.h"

namespace Project {
namespace TWObject {

CustomSkelAnimPlayTrigger::CustomSkelAnimPlayTrigger()
    : animationName(std::make_shared<Property::StringProperty>("Animation", std::string())),
      transition(std::make_shared<Property::TimeProperty>("TransitionDur", Timing::Time())),
      targetPlayer(std::make_shared<Property::BoolProperty>("TargetPlayer", false)) {
    addProperty(animationName);
    addProperty(transition);
    addProperty(targetPlayer);
}

CustomSkelAnimPlayTrigger::~CustomSkelAnimPlayTrigger() {}

void CustomSkelAnimPlayTrigger::parse(TWMap::ParseContext& context) {
    loadProperties(*context.mapObject);
    // Resolves the name just loaded, so the first fire already has the animation.
    loadAnimation();
    AbstractReceiveTrigger::parse(context);
}

void CustomSkelAnimPlayTrigger::loadAnimation() {
    animation =
        Resource::findResourceAs<Animation::SkeletonAnimation>(Resource::skeletonAnimType, animationName->getValue());
}

void CustomSkelAnimPlayTrigger::propertyChanged(Property::Property& property) {
    if (&property == animationName.get()) loadAnimation();
}

void CustomSkelAnimPlayTrigger::fire() {
    Container::Vector<std::shared_ptr<CustomSkelAnimObject>> targets = getTargets();
    // Targets receive the animation even when the name resolved to nothing; only the player is
    // spared an empty one.
    for (uint32_t i = 0; i < targets.size(); ++i) targets.get(i)->playAnimation(animation, transition->getValue());
    if (!targetPlayer->getValue() || !animation) return;
    // Both channels; the player's action state may still refuse it.
    ScriptedPlayer* player = ScriptedPlayer::getInstance();
    if (player) player->playCustomAnimation(animation, transition->getValue());
}

}  // namespace TWObject
}  // namespace Project
