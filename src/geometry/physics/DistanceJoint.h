#pragma once

#include <box2d/b2_distance_joint.h>

#include "geometry/physics/PhysicsJoint.h"

namespace Project {
namespace Physics {

// A distance joint, rigid or a spring by its frequency (DistanceJointDef).
class DistanceJoint : public PhysicsJoint {
public:
    DistanceJoint(PhysicsWorld* world, b2DistanceJoint* joint, float frequencyHz, float dampingRatio);

    // Retunes the live joint; frequency 0 makes it rigid at its length.
    void setFrequency(float frequencyHz);
    void setDampingRatio(float ratio);
    float getFrequency() const;
    float getDampingRatio() const;

    void bodyMassChanged() override;

protected:
    void dropTypedJoint() override;

private:
    b2DistanceJoint* distanceJoint;
    float frequency;
    float dampingRatio;
};

}  // namespace Physics
}  // namespace Project
