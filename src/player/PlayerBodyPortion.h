#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Project {
namespace Animation {
class Pose;
class Skeleton;
}  // namespace Animation

namespace TWPlayer {

// The two halves of the player's skeleton that let the two animation
// channels share one figure: 0 the upper body ("torso" and everything below
// it), 1 the lower body ("pelvis" and everything below it but the torso's
// branch). Nodes named in the "portionIgnore:" list of the skeleton's
// default pose data belong to neither (their children still do). Each list
// runs breadth-first from its start node.
enum PlayerBodyPortion : std::int32_t { UpperBody = 0, LowerBody = 1 };

// The names of a portion of the skeleton "player/default", worked out once
// per skeleton and kept; a skeleton without "torso" or "pelvis" gives an
// empty list, worked out again on the next use. Empty for any other index.
const std::vector<std::string>& getBodyPortionNodes(std::int32_t portion);
// The same for a given skeleton, without keeping anything.
std::vector<std::string> computeBodyPortionNodes(const Animation::Skeleton& skeleton, std::int32_t portion);
// Every listed node of the portion that source holds, copied into target.
void applyBodyPortion(const Animation::Pose& source, Animation::Pose& target, std::int32_t portion);

}  // namespace TWPlayer
}  // namespace Project
