/*
 * Gives gtest a PrintTo for each math value type, declared in the types' own namespace.
 * Argument-dependent lookup then finds them, so failing expectations show coordinates and angles
 * instead of raw bytes.
 */
#pragma once

// Readable failure messages for the math value types in these tests.

#include <ostream>

#include "foundation/math/Angle.h"
#include "foundation/math/IntPoint.h"
#include "foundation/math/Transform2D.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Math {

inline void PrintTo(const Vector2& v, std::ostream* os)
{
    writeVector2(*os, v);
}

inline void PrintTo(const Angle& a, std::ostream* os)
{
    writeAngle(*os, a);
}

inline void PrintTo(const IntPoint& p, std::ostream* os)
{
    *os << '(' << p.x << ',' << p.y << ')';
}

// A transform prints as labelled translation, scale, global scale and rotation.
inline void PrintTo(const Transform2D& t, std::ostream* os)
{
    *os << "trans ";
    writeVector2(*os, t.getTranslation());
    *os << " scale ";
    writeVector2(*os, t.getScale());
    *os << " globalScale ";
    writeVector2(*os, t.getGlobalScale());
    *os << " rot ";
    writeAngle(*os, t.getRotation());
}

}  // namespace Math
}  // namespace Project
