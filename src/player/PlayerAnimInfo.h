#pragma once

// What a pose or an animation of the player's tables says about itself in its
// data text, and the two table entries that carry it with their resource.
// The three always travel together, so they share this file.

#include <memory>
#include <string>

namespace Project {
namespace Animation {
class Pose;
class SkeletonAnimation;
}  // namespace Animation

namespace TWPlayer {

// A plain value; every key the data text does not give keeps its default.
struct PlayerAnimInfo {
    PlayerAnimInfo();

    // Defaults first, then the text read as a property table of the seven
    // keys ("headTrack:", "foregrip:", "facingSide:", "headTrackScale:",
    // "zapperPivot:", "weaponPivot:", "animSpeed:"); a text that stops
    // parsing keeps what was read before it.
    void parse(const std::string& text);

    // The head turns toward the look target.
    bool headTrack;
    // The left hand reaches for the weapon's foregrip.
    bool foregrip;
    // The player is shown from the side; the pose choice then prefers side forms.
    bool facingSide;
    double headTrackScale;
    // Nodes bent to aim the zapper and a weapon.
    std::string zapperPivot;
    std::string weaponPivot;
    // Factor on the time an animation advances per step.
    double animSpeed;
};

// A still pose of the table (may be empty) and its info.
class PlayerPoseEntry {
public:
    PlayerPoseEntry() {}

    // An empty pointer leaves the info as it was; any other reads it again
    // from the pose's data text.
    void setPose(const std::shared_ptr<const Animation::Pose>& newPose);
    const std::shared_ptr<const Animation::Pose>& getPose() const { return pose; }
    const PlayerAnimInfo& getInfo() const { return info; }

private:
    std::shared_ptr<const Animation::Pose> pose;
    PlayerAnimInfo info;
};

// A skeleton animation of the table, or a scripted one (may be empty), and
// its info.
class PlayerAnimEntry {
public:
    PlayerAnimEntry() {}
    // Default info, then setAnimation.
    explicit PlayerAnimEntry(const std::shared_ptr<const Animation::SkeletonAnimation>& animation);

    // As PlayerPoseEntry::setPose, with the animation's extra text.
    void setAnimation(const std::shared_ptr<const Animation::SkeletonAnimation>& newAnimation);
    const std::shared_ptr<const Animation::SkeletonAnimation>& getAnimation() const { return animation; }
    const PlayerAnimInfo& getInfo() const { return info; }

private:
    PlayerAnimInfo info;
    std::shared_ptr<const Animation::SkeletonAnimation> animation;
};

}  // namespace TWPlayer
}  // namespace Project
