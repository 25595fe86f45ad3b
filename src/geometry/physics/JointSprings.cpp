/*
 * Turns a frequency and damping ratio into Box2D stiffness and damping for distance and mouse
 * joints, on both definitions and live joints. For a distance joint, a frequency of 0 or less
 * means rigid: the minimum and maximum length are pinned to the current length and there is no
 * spring. A positive frequency frees the length range so that the spring alone pulls the bodies
 * toward the length.
 */
#include "geometry/physics/JointSprings.h"

#include <algorithm>

#include <box2d/b2_common.h>

namespace Project {
namespace Physics {

void tuneDistanceSpring(b2DistanceJointDef& def, float frequencyHz, float dampingRatio) {
    if (frequencyHz <= 0.0f) {
        // Uses the length already set, so the length must be set before tuning.
        def.minLength = def.length;
        def.maxLength = def.length;
        def.stiffness = 0.0f;
        def.damping = 0.0f;
        return;
    }
    // b2LinearStiffness reads the bodies' masses, so bodyA and bodyB must already be set.
    b2LinearStiffness(def.stiffness, def.damping, frequencyHz, dampingRatio, def.bodyA, def.bodyB);
    def.minLength = 0.0f;
    // An open range from 0 to b2_maxFloat leaves only the spring acting.
    def.maxLength = b2_maxFloat;
}

void tuneDistanceSpring(b2DistanceJoint& joint, float frequencyHz, float dampingRatio) {
    // The maximum first: Box2D keeps the minimum at or below it.
    if (frequencyHz <= 0.0f) {
        joint.SetMaxLength(joint.GetLength());
        joint.SetMinLength(joint.GetLength());
        joint.SetStiffness(0.0f);
        joint.SetDamping(0.0f);
        return;
    }
    float stiffness = 0.0f;
    float damping = 0.0f;
    b2LinearStiffness(stiffness, damping, frequencyHz, dampingRatio, joint.GetBodyA(), joint.GetBodyB());
    joint.SetStiffness(stiffness);
    joint.SetDamping(damping);
    // The maximum is raised before the minimum is lowered, the same order as in the rigid branch.
    joint.SetMaxLength(b2_maxFloat);
    joint.SetMinLength(0.0f);
}

void tuneMouseSpring(b2MouseJointDef& def, float frequencyHz, float dampingRatio) {
    // Negative inputs are clamped to 0 before conversion; a mouse joint has no rigid mode.
    b2LinearStiffness(def.stiffness, def.damping, std::max(frequencyHz, 0.0f), std::max(dampingRatio, 0.0f),
                      def.bodyA, def.bodyB);
}

void tuneMouseSpring(b2MouseJoint& joint, float frequencyHz, float dampingRatio) {
    float stiffness = 0.0f;
    float damping = 0.0f;
    b2LinearStiffness(stiffness, damping, std::max(frequencyHz, 0.0f), std::max(dampingRatio, 0.0f),
                      joint.GetBodyA(), joint.GetBodyB());
    joint.SetStiffness(stiffness);
    joint.SetDamping(damping);
}

}  // namespace Physics
}  // namespace Project
