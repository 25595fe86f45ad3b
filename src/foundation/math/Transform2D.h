#pragma once

// The placement of a drawn or simulated thing relative to its parent.
// A point p maps to  globalScale o rotate(scale o p, rotation) + translation
// (o is the componentwise product): the scale first (a negative component
// mirrors before the turn), then the rotation, then the global scale (mirrors
// after the turn), then the translation.
//
// Four identity flags say which components hold their identity value, so that
// identity parts cost nothing. Every change of a component recomputes its flag
// with exact comparisons; the flags always describe the values.

#include <cstdint>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Math {

class Transform2D {
public:
    // The identity.
    Transform2D();
    Transform2D(const Vector2& translation, const Vector2& scale, const Vector2& globalScale,
                const Angle& rotation);

    void setTranslation(const Vector2& translation);
    void setScale(const Vector2& scale);
    void setGlobalScale(const Vector2& globalScale);
    void setRotation(const Angle& rotation);
    void setUniformGlobalScale(double s);
    void translate(const Vector2& offset);
    void rotate(const AngleDelta& angle);
    void multiplyScale(const Vector2& factors);
    void multiplyGlobalScale(const Vector2& factors);
    void multiplyGlobalScale(double factor);
    void setIdentity();

    const Vector2& getTranslation() const { return translation; }
    const Vector2& getScale() const { return scale; }
    const Vector2& getGlobalScale() const { return globalScale; }
    const Angle& getRotation() const { return rotation; }
    // The pieces the drawing code hands to GL as translate, global scale,
    // rotate (in degrees) and scale steps.
    double getScaleX() const { return scale.x(); }
    double getScaleY() const { return scale.y(); }
    double getGlobalScaleX() const { return globalScale.x(); }
    double getGlobalScaleY() const { return globalScale.y(); }
    double getRotationDegrees() const { return rotation.toDegrees(); }

    bool isIdentity() const { return flags == ALL_IDENTITY; }
    // Scale, rotation and global scale all identities (translation may not be).
    bool isLinearIdentity() const;
    bool hasIdentityTranslation() const { return (flags & IDENTITY_TRANSLATION) != 0; }
    bool hasIdentityScale() const { return (flags & IDENTITY_SCALE) != 0; }
    bool hasIdentityGlobalScale() const { return (flags & IDENTITY_GLOBAL_SCALE) != 0; }
    bool hasIdentityRotation() const { return (flags & IDENTITY_ROTATION) != 0; }

    Vector2 applyToPoint(const Vector2& p) const;
    // The linear part only: scale, rotation, global scale; no translation.
    Vector2 applyToVector(const Vector2& v) const;
    // The point whose transform is p. A zero scale component gives
    // infinities or not-a-number; there is no guard.
    Vector2 inverseApplyToPoint(const Vector2& p) const;
    Vector2 inverseApplyToVector(const Vector2& v) const;
    // The direction a looks like after the global scale (the rotation is not
    // added).
    Angle scaleAngle(const Angle& a) const;
    Angle getScaledRotation() const;

    // This transform and then other. Linear parts combine component by
    // component (scales multiplied, rotations added), which equals applying
    // one after the other when the scales are uniform or the turns are 0.
    Transform2D compose(const Transform2D& other) const;
    void composeInPlace(const Transform2D& other);

    // Two identities are equal; otherwise the flags and then all four
    // components must match exactly.
    bool operator==(const Transform2D& other) const;
    bool operator!=(const Transform2D& other) const { return !(*this == other); }

private:
    enum : uint8_t {
        IDENTITY_TRANSLATION = 1,
        IDENTITY_SCALE = 2,
        IDENTITY_GLOBAL_SCALE = 4,
        IDENTITY_ROTATION = 8,
        ALL_IDENTITY = 15,
        LINEAR_IDENTITY = IDENTITY_SCALE | IDENTITY_GLOBAL_SCALE | IDENTITY_ROTATION
    };

    void setFlag(uint8_t flag, bool identity);

    Vector2 translation;
    Vector2 scale;
    Vector2 globalScale;
    Angle rotation;
    uint8_t flags;
};

// The transform a fraction t of the way from a to b: t = 0 (or a == b) gives
// a, t = 1 gives b; otherwise each component blends linearly (a component that
// is the identity on both sides stays the identity) and the rotation turns the
// shorter way. t is not clamped. out may be a or b.
void interpolateTransform(const Transform2D& a, const Transform2D& b, double t, Transform2D& out);

}  // namespace Math
}  // namespace Project
