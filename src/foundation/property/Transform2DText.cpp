/*
 * Converts a transform to and from a property table. Writing adds only the components that differ
 * from their identity value, so an identity transform writes an empty table. Reading registers one
 * property per component, seeded with its identity value, and lets the table fill those that are
 * present. It then copies all four back. The key constants are the only link between the two
 * directions, so they must stay shared.
 */
#include "foundation/property/Transform2DText.h"

#include <memory>
#include <string>

#include "foundation/property/AngleProperty.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/Vector2Property.h"

namespace Project {
namespace Property {

namespace {

const char* const translationKey = "trans:";
const char* const scaleKey = "scale:";
const char* const globalScaleKey = "globalScale:";
const char* const rotationKey = "rot:";

}  // namespace

std::ostream& writeTransform2D(std::ostream& out, const Math::Transform2D& transform) {
    PropertyTable table;
    if (!transform.hasIdentityTranslation()) {
        table.addVector2(translationKey, transform.getTranslation());
    }
    if (!transform.hasIdentityScale()) table.addVector2(scaleKey, transform.getScale());
    if (!transform.hasIdentityGlobalScale()) {
        table.addVector2(globalScaleKey, transform.getGlobalScale());
    }
    if (!transform.hasIdentityRotation()) table.addAngle(rotationKey, transform.getRotation());
    return table.write(out, std::string());
}

std::istream& readTransform2D(std::istream& in, Math::Transform2D& transform) {
    // The seeds are the identity values: translation (0, 0), both scales (1, 1) and a default
    // angle. A component left out by writeTransform2D therefore reads back as the identity.
    std::shared_ptr<Vector2Property> translation =
        std::make_shared<Vector2Property>(translationKey, Math::Vector2(0, 0));
    std::shared_ptr<Vector2Property> scale =
        std::make_shared<Vector2Property>(scaleKey, Math::Vector2(1, 1));
    std::shared_ptr<Vector2Property> globalScale =
        std::make_shared<Vector2Property>(globalScaleKey, Math::Vector2(1, 1));
    std::shared_ptr<AngleProperty> rotation =
        std::make_shared<AngleProperty>(rotationKey, Math::Angle());
    PropertyTable table;
    table.addProperty(translation);
    table.addProperty(scale);
    table.addProperty(globalScale);
    table.addProperty(rotation);
    table.read(in, std::string());
    // These are set even when table.read failed, so a caller that must keep the old transform on
    // failure reads into a copy, as the transform property does.
    transform.setTranslation(translation->getValue());
    transform.setScale(scale->getValue());
    transform.setGlobalScale(globalScale->getValue());
    transform.setRotation(rotation->getValue());
    return in;
}

}  // namespace Property
}  // namespace Project
