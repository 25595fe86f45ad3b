#pragma once

#include <box2d/b2_distance_joint.h>

#include "geometry/physics/JointDef.h"

namespace Project {
namespace Physics {

// A distance joint (the springs of spring rails). Besides Box2D's fields it
// keeps a frequency and a damping ratio: frequency 0 (the default) holds the
// bodies rigidly at the length, a positive frequency makes a spring of that
// frequency (JointSprings.h).
class DistanceJointDef : public JointDef, public b2DistanceJointDef {
public:
    DistanceJointDef();

    b2JointDef& getB2Def() override;
    const b2JointDef& getB2Def() const override;

    // World units.
    DistanceJointDef& setLength(double worldLength);
    // Hz.
    DistanceJointDef& setFrequency(float frequencyHz);
    DistanceJointDef& setDampingRatio(float ratio);
    float getFrequency() const;
    float getDampingRatio() const;

private:
    float frequency;
    float dampingRatio;
};

}  // namespace Physics
}  // namespace Project
