/*
 * Keeps a transform as separate translation, scale, rotation and global scale values, each with an
 * identity flag in one byte. Every mutator goes through a setter that stores the value and
 * recomputes its flag, so the apply, inverse, compose and compare methods can read the flags to
 * skip identity steps. Composition and interpolation work component by component and rebuild their
 * result through the same setters.
 */
#include "foundation/math/Transform2D.h"

namespace Project {
namespace Math {

namespace {

// The scale value whose flag counts as identity; setScale and setGlobalScale compare against it
// exactly.
constexpr Vector2 UNIT_SCALE(1.0, 1.0);

}  // namespace

// Every value starts at its identity and every flag starts set, so the flags agree with the values
// from construction on.
Transform2D::Transform2D()
    : translation(), scale(UNIT_SCALE), globalScale(UNIT_SCALE), rotation(), flags(ALL_IDENTITY)
{
}

Transform2D::Transform2D(const Vector2& translation, const Vector2& scale,
                         const Vector2& globalScale, const Angle& rotation)
    : Transform2D()
{
    // Starting from the identity and going through the setters computes each flag from the value
    // it receives.
    setTranslation(translation);
    setScale(scale);
    setGlobalScale(globalScale);
    setRotation(rotation);
}

void Transform2D::setFlag(uint8_t flag, bool identity)
{
    // A set bit means the component holds its identity value.
    if (identity)
        flags = static_cast<uint8_t>(flags | flag);
    else
        flags = static_cast<uint8_t>(flags & ~flag);
}

void Transform2D::setTranslation(const Vector2& value)
{
    translation = value;
    setFlag(IDENTITY_TRANSLATION, translation.isZero());
}

void Transform2D::setScale(const Vector2& value)
{
    scale = value;
    // The comparison is exact: a scale of (1.0000001, 1) clears the flag, and every point then
    // goes through the scale step.
    setFlag(IDENTITY_SCALE, scale == UNIT_SCALE);
}

void Transform2D::setGlobalScale(const Vector2& value)
{
    globalScale = value;
    setFlag(IDENTITY_GLOBAL_SCALE, globalScale == UNIT_SCALE);
}

void Transform2D::setRotation(const Angle& value)
{
    rotation = value;
    setFlag(IDENTITY_ROTATION, rotation.isZero());
}

void Transform2D::setUniformGlobalScale(double s)
{
    setGlobalScale(Vector2(s, s));
}

void Transform2D::translate(const Vector2& offset)
{
    setTranslation(translation + offset);
}

void Transform2D::rotate(const AngleDelta& angle)
{
    setRotation(rotation + angle);
}

void Transform2D::multiplyScale(const Vector2& factors)
{
    setScale(scale.componentProduct(factors));
}

void Transform2D::multiplyGlobalScale(const Vector2& factors)
{
    setGlobalScale(globalScale.componentProduct(factors));
}

void Transform2D::multiplyGlobalScale(double factor)
{
    setGlobalScale(globalScale * factor);
}

void Transform2D::setIdentity()
{
    *this = Transform2D();
}

bool Transform2D::isLinearIdentity() const
{
    return (flags & LINEAR_IDENTITY) == LINEAR_IDENTITY;
}

Vector2 Transform2D::applyToPoint(const Vector2& p) const
{
    // The linear part first and the translation last, matching the order in the class description.
    Vector2 result = applyToVector(p);
    if (!hasIdentityTranslation())
        result += translation;
    return result;
}

Vector2 Transform2D::applyToVector(const Vector2& v) const
{
    // One flag test skips all three linear steps, the usual case for a pure translation.
    if (isLinearIdentity())
        return v;
    Vector2 result = v;
    if (!hasIdentityScale())
        result.multiplyComponents(scale);
    if (!hasIdentityRotation())
        result.rotate(rotation);
    if (!hasIdentityGlobalScale())
        result.multiplyComponents(globalScale);
    return result;
}

Vector2 Transform2D::inverseApplyToPoint(const Vector2& p) const
{
    Vector2 result = p;
    // Undoes the steps in reverse: translation first, then global scale, rotation and scale.
    if (!hasIdentityTranslation())
        result -= translation;
    return inverseApplyToVector(result);
}

Vector2 Transform2D::inverseApplyToVector(const Vector2& v) const
{
    if (isLinearIdentity())
        return v;
    Vector2 result = v;
    if (!hasIdentityGlobalScale())
        result.divideComponents(globalScale);
    // Rotating by the negated angle undoes the forward turn.
    if (!hasIdentityRotation())
        result.rotate(-rotation);
    if (!hasIdentityScale())
        result.divideComponents(scale);
    return result;
}

Angle Transform2D::scaleAngle(const Angle& a) const
{
    // The unit vector of a is multiplied by the global scale; with global scale (-1, 1), (cos a,
    // sin a) becomes (-cos a, sin a), mirrored across the y axis.
    return Angle(Vector2(a).componentProduct(globalScale));
}

Angle Transform2D::getScaledRotation() const
{
    return scaleAngle(rotation);
}

Transform2D Transform2D::compose(const Transform2D& other) const
{
    Transform2D result = *this;
    result.composeInPlace(other);
    return result;
}

void Transform2D::composeInPlace(const Transform2D& other)
{
    // Composing with an identity on either side returns the other transform unchanged, flags
    // included, without going through the setters.
    if (isIdentity()) {
        *this = other;
        return;
    }
    if (other.isIdentity())
        return;
    // This transform's translation is carried through other, which scales, turns and moves it.
    // Example: this moves by (1, 0); other scales by 2 and moves by (0, 2); the new translation is
    // (2, 2), and p maps to 2p + (2, 2), as it does when the two are applied in turn.
    setTranslation(other.applyToPoint(translation));
    setScale(scale.componentProduct(other.scale));
    setGlobalScale(globalScale.componentProduct(other.globalScale));
    setRotation(rotation + other.rotation);
}

bool Transform2D::operator==(const Transform2D& other) const
{
    // Two identities compare equal without looking at their values.
    if (isIdentity() && other.isIdentity())
        return true;
    // A cheap test before the four component comparisons.
    if (flags != other.flags)
        return false;
    return translation == other.translation && scale == other.scale &&
           globalScale == other.globalScale && rotation == other.rotation;
}

void interpolateTransform(const Transform2D& a, const Transform2D& b, double t, Transform2D& out)
{
    // Equal transforms give a at any t, including t outside 0 to 1.
    if (t == 0.0 || a == b) {
        out = a;
        return;
    }
    if (t == 1.0) {
        out = b;
        return;
    }
    // Example: t = 0.25 blends a translation of (0, 0) toward (8, 4) as 0.75 * (0, 0) + 0.25 * (8,
    // 4) = (2, 1).
    const double s = 1.0 - t;
    // The result starts as the identity, so a component that is the identity on both sides keeps
    // its value and flag untouched.
    Transform2D result;
    if (!(a.hasIdentityTranslation() && b.hasIdentityTranslation()))
        result.setTranslation(a.getTranslation() * s + b.getTranslation() * t);
    if (!(a.hasIdentityScale() && b.hasIdentityScale()))
        result.setScale(a.getScale() * s + b.getScale() * t);
    if (!(a.hasIdentityGlobalScale() && b.hasIdentityGlobalScale()))
        result.setGlobalScale(a.getGlobalScale() * s + b.getGlobalScale() * t);
    if (!(a.hasIdentityRotation() && b.hasIdentityRotation()))
        result.setRotation(interpolateAngle(a.getRotation(), b.getRotation(), t));
    // out is written only after a and b have been fully read, which is why out may be the same
    // object as a or b.
    out = result;
}

}  // namespace Math
}  // namespace Project
