#pragma once

#include "foundation/math/Vector2.h"

namespace Project {
namespace Spatial {

// Shapes whose outline can be walked by a parameter t, nominally 0 to 1
// (emitters spread particles along outlines this way).
//
// A mix-in without data; shapes are never deleted through it.
class PerimeterParameterizable {
public:
    virtual Math::Vector2 pointAtPerimeter(double t) const = 0;

protected:
    ~PerimeterParameterizable() = default;
};

}  // namespace Spatial
}  // namespace Project
