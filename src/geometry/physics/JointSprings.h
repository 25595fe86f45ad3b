#pragma once

// How the game's soft joints get their springs. The game tunes them by a
// frequency (Hz) and a damping ratio, so that a spring behaves alike whatever
// the masses it carries; Box2D wants a stiffness and a damping instead.
// These functions convert (b2LinearStiffness) and travel together.

#include <box2d/b2_distance_joint.h>
#include <box2d/b2_mouse_joint.h>

namespace Project {
namespace Physics {

// Frequency 0 (or less) makes the joint rigid at its length (minimum and
// maximum length both the length); a positive one makes it a spring free to
// stretch and compress. The definition's bodies must be set.
void tuneDistanceSpring(b2DistanceJointDef& def, float frequencyHz, float dampingRatio);
void tuneDistanceSpring(b2DistanceJoint& joint, float frequencyHz, float dampingRatio);

// A mouse joint with no stiffness pulls nothing; its stiffness follows the
// held body's mass. Negative values count as 0. The definition's bodies must
// be set.
void tuneMouseSpring(b2MouseJointDef& def, float frequencyHz, float dampingRatio);
void tuneMouseSpring(b2MouseJoint& joint, float frequencyHz, float dampingRatio);

}  // namespace Physics
}  // namespace Project
