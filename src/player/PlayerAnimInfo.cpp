/*
 * Reads a player pose's or animation's options from its data text, and keeps that info current in
 * the two table entries whenever their resource is set. parse resets the struct to its defaults
 * and binds one property per key, each seeded with that default. It lets a property table read the
 * text, then copies each property's value back into the struct.
 */
#include "player/PlayerAnimInfo.h"

#include <sstream>

#include "foundation/property/BoolProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/StringProperty.h"
#include "graphics/animation/Pose.h"
#include "graphics/animation/SkeletonAnimation.h"

namespace Project {
namespace TWPlayer {

// With these defaults there is no head tracking, no foregrip and no side view, head tracking runs
// at full scale and animations at normal speed; the two pivots name nodes that are used unless a
// text names others.
PlayerAnimInfo::PlayerAnimInfo()
    : headTrack(false),
      foregrip(false),
      facingSide(false),
      headTrackScale(1.0),
      zapperPivot("upperArmL"),
      weaponPivot("forearmR"),
      animSpeed(1.0) {}

void PlayerAnimInfo::parse(const std::string& text) {
    *this = PlayerAnimInfo();
    if (text.empty()) return;
    // Each property is seeded from the just-reset member, so a key that the text omits reads back
    // its default.
    auto headTrackKey = std::make_shared<Property::BoolProperty>("headTrack:", headTrack);
    auto foregripKey = std::make_shared<Property::BoolProperty>("foregrip:", foregrip);
    auto facingSideKey = std::make_shared<Property::BoolProperty>("facingSide:", facingSide);
    auto headTrackScaleKey = std::make_shared<Property::DoubleProperty>("headTrackScale:", headTrackScale);
    auto zapperPivotKey = std::make_shared<Property::StringProperty>("zapperPivot:", zapperPivot);
    auto weaponPivotKey = std::make_shared<Property::StringProperty>("weaponPivot:", weaponPivot);
    auto animSpeedKey = std::make_shared<Property::DoubleProperty>("animSpeed:", animSpeed);
    Property::PropertyTable table;
    table.addProperty(headTrackKey);
    table.addProperty(foregripKey);
    table.addProperty(facingSideKey);
    table.addProperty(headTrackScaleKey);
    table.addProperty(zapperPivotKey);
    table.addProperty(weaponPivotKey);
    table.addProperty(animSpeedKey);
    std::istringstream in(text);
    // The outcome of the read is not checked: whatever values the properties hold afterwards are
    // taken.
    table.read(in, std::string());
    // The values read stay in the properties until they are copied back here.
    headTrack = headTrackKey->getValue();
    foregrip = foregripKey->getValue();
    facingSide = facingSideKey->getValue();
    headTrackScale = headTrackScaleKey->getValue();
    zapperPivot = zapperPivotKey->getValue();
    weaponPivot = weaponPivotKey->getValue();
    animSpeed = animSpeedKey->getValue();
}

void PlayerPoseEntry::setPose(const std::shared_ptr<const Animation::Pose>& newPose) {
    pose = newPose;
    if (pose) info.parse(pose->getData());
}

// Going through setAnimation makes the info match the animation from construction on.
PlayerAnimEntry::PlayerAnimEntry(const std::shared_ptr<const Animation::SkeletonAnimation>& animation) {
    setAnimation(animation);
}

void PlayerAnimEntry::setAnimation(const std::shared_ptr<const Animation::SkeletonAnimation>& newAnimation) {
    animation = newAnimation;
    if (animation) info.parse(animation->getExtraText());
}

}  // namespace TWPlayer
}  // namespace Project
