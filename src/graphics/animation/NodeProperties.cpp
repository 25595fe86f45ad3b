/*
 * Keeps each tint's cached white flag in step with every change to that tint, converts records to
 * and from a property table under the keys below, and blends two records. Writing emits only
 * fields that differ from their defaults. Reading registers every key with its default, so a
 * missing key restores that default. Blending copies the endpoints exactly and otherwise starts
 * from out's current record, so fields the blend leaves alone survive.
 */
#include "graphics/animation/NodeProperties.h"

#include <memory>

#include "foundation/property/BoolProperty.h"
#include "foundation/property/ColorPackProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/StringProperty.h"
#include "foundation/property/Transform2DProperty.h"

namespace Project {
namespace Animation {

namespace {

// The same key strings serve writeNodeProperties and readNodeProperties; changing one of them
// makes older texts read that field as its default.
const char* const slotKey = "slot:";
const char* const transformKey = "transform:";
const char* const rendTransKey = "rendTrans:";
const char* const linkTransformKey = "linkTransform:";
const char* const enabledKey = "enabled:";
const char* const chEnabledKey = "chEnabled:";
const char* const colorKey = "color:";
const char* const chColorKey = "chColor:";
const char* const depthKey = "depth:";

// The component index that both alpha scalers pass to scaleComponent.
const int alphaComponent = 3;

// The rotation of out turned from a to b the long way round, so that it never
// crosses the avoided angle that lies on the short way.
Math::Angle avoidingRotation(const Math::Angle& a, const Math::Angle& b, double x, const Math::Angle& avoided) {
    // The sweep from avoided to a picks the direction: at most PI turns counter-clockwise,
    // anything more turns clockwise.
    if (a.sweepFrom(avoided).radians() <= Math::PI) return Math::interpolateAngleCounterClockwise(a, b, x);
    return Math::interpolateAngleClockwise(a, b, x);
}

}  // namespace

NodeProperties::NodeProperties()
    : depth(0.0), enabled(true), chEnabled(true), linkTransform(true), colorIsWhite(true), chColorIsWhite(true) {}

void NodeProperties::setColor(const OpenGL::ColorPack& pack) {
    color = pack;
    // Every tint mutation recomputes the flag; if the recompute were skipped, a stale flag would
    // let callers treat a tinted node as white or the reverse.
    colorIsWhite = color.isWhite();
}

void NodeProperties::multiplyColor(const OpenGL::ColorPack& pack) {
    color.multiply(pack);
    colorIsWhite = color.isWhite();
}

void NodeProperties::setChildColor(const OpenGL::ColorPack& pack) {
    chColor = pack;
    chColorIsWhite = chColor.isWhite();
}

void NodeProperties::scaleColorAlpha(float factor) {
    // Scaling alpha can make a white pack non-white, for example with a factor of 0.5, so the flag
    // is recomputed here as well.
    color.scaleComponent(alphaComponent, factor);
    colorIsWhite = color.isWhite();
}

void NodeProperties::scaleChildColorAlpha(float factor) {
    chColor.scaleComponent(alphaComponent, factor);
    chColorIsWhite = chColor.isWhite();
}

std::ostream& writeNodeProperties(std::ostream& out, const NodeProperties& properties) {
    Property::PropertyTable table;
    // An empty slot is omitted, and the reader's empty default restores it.
    if (!properties.slot.empty()) table.addString(slotKey, properties.slot);
    if (!properties.transform.isIdentity()) {
        table.set(transformKey, std::make_shared<Property::Transform2DProperty>(transformKey, properties.transform));
    }
    // rendTrans is written only alongside linkTransform false; a linked node's rendTrans is not
    // kept in the text.
    if (!properties.linkTransform) {
        table.addBool(linkTransformKey, false);
        table.set(rendTransKey, std::make_shared<Property::Transform2DProperty>(rendTransKey, properties.rendTrans));
    }
    if (!properties.enabled) {
        table.addBool(enabledKey, false);
    } else if (!properties.isColorWhite()) {
        table.addColorPack(colorKey, properties.getColor());
    }
    if (!properties.chEnabled) {
        table.addBool(chEnabledKey, false);
    } else if (!properties.isChildColorWhite()) {
        table.addColorPack(chColorKey, properties.getChildColor());
    }
    // The comparison is exact, so any nonzero depth, however small, is written.
    if (properties.depth != 0.0) table.addDouble(depthKey, properties.depth);
    return table.write(out, std::string());
}

std::istream& readNodeProperties(std::istream& in, NodeProperties& properties) {
    // Each property is created with the value that a missing key must leave behind.
    std::shared_ptr<Property::StringProperty> slot = std::make_shared<Property::StringProperty>(slotKey, "");
    std::shared_ptr<Property::Transform2DProperty> transform =
        std::make_shared<Property::Transform2DProperty>(transformKey, Math::Transform2D());
    std::shared_ptr<Property::Transform2DProperty> rendTrans =
        std::make_shared<Property::Transform2DProperty>(rendTransKey, Math::Transform2D());
    std::shared_ptr<Property::BoolProperty> linkTransform =
        std::make_shared<Property::BoolProperty>(linkTransformKey, true);
    std::shared_ptr<Property::BoolProperty> enabled = std::make_shared<Property::BoolProperty>(enabledKey, true);
    std::shared_ptr<Property::BoolProperty> chEnabled = std::make_shared<Property::BoolProperty>(chEnabledKey, true);
    std::shared_ptr<Property::ColorPackProperty> color = std::make_shared<Property::ColorPackProperty>(colorKey);
    std::shared_ptr<Property::ColorPackProperty> chColor = std::make_shared<Property::ColorPackProperty>(chColorKey);
    std::shared_ptr<Property::DoubleProperty> depth = std::make_shared<Property::DoubleProperty>(depthKey, 0.0);

    Property::PropertyTable table;
    table.addProperty(slot);
    table.addProperty(transform);
    table.addProperty(rendTrans);
    table.addProperty(linkTransform);
    table.addProperty(enabled);
    table.addProperty(chEnabled);
    table.addProperty(color);
    table.addProperty(chColor);
    table.addProperty(depth);
    // The result of table.read is not checked: the fields below are assigned even after a failure,
    // from whatever was parsed or from the defaults.
    table.read(in, std::string());

    properties.slot = slot->getValue();
    properties.transform = transform->getValue();
    properties.linkTransform = linkTransform->getValue();
    // Only an unlinked record takes rendTrans from the text; a linked one keeps the rendTrans it
    // already held.
    if (!properties.linkTransform) properties.rendTrans = rendTrans->getValue();
    properties.enabled = enabled->getValue();
    properties.chEnabled = chEnabled->getValue();
    // Both tints go through the setters so that their white flags match the packs just read.
    properties.setColor(color->getValue());
    properties.setChildColor(chColor->getValue());
    properties.depth = depth->getValue();
    return in;
}

void interpolateNodeProperties(const NodeProperties& a, const NodeProperties& b, double x, NodeProperties& out,
                               const RotationAvoid& avoid) {
    // Exact endpoints copy the whole record, rendTrans and flags included, and skip rotation
    // avoidance entirely.
    if (x == 0.0) {
        out = a;
        return;
    }
    if (x == 1.0) {
        out = b;
        return;
    }
    // Built aside, so that out may be a or b, and starting from out, so that
    // what the blend does not set (rendTrans between linked records) stays.
    NodeProperties result = out;
    // At exactly x = 0.5 the slot already comes from b.
    result.slot = x < 0.5 ? a.slot : b.slot;

    Math::interpolateTransform(a.transform, b.transform, x, result.transform);
    const Math::Angle& fromAngle = a.transform.getRotation();
    const Math::Angle& toAngle = b.transform.getRotation();
    // Only when the avoided angle lies between the two rotations is the interpolated rotation
    // replaced; the rest of the blended transform is kept.
    if (avoid.active && avoid.angle.isBetween(fromAngle, toAngle)) {
        result.transform.setRotation(avoidingRotation(fromAngle, toAngle, x, avoid.angle));
    }

    // If either side is unlinked, the render placements are blended. A linked side contributes its
    // transform, so with a linked and b unlinked the blend runs from a.transform to b.rendTrans.
    if (!a.linkTransform || !b.linkTransform) {
        result.linkTransform = false;
        Math::interpolateTransform(a.getRenderTransform(), b.getRenderTransform(), x, result.rendTrans);
    } else {
        result.linkTransform = true;
    }

    const float fraction = static_cast<float>(x);
    // The mix is skipped when both sides are white; the result is set to a default pack instead.
    if (a.isColorWhite() && b.isColorWhite()) {
        result.setColor(OpenGL::ColorPack());
    } else {
        result.setColor(OpenGL::ColorPack::mix(a.getColor(), b.getColor(), fraction));
    }
    if (a.isChildColorWhite() && b.isChildColorWhite()) {
        result.setChildColor(OpenGL::ColorPack());
    } else {
        result.setChildColor(OpenGL::ColorPack::mix(a.getChildColor(), b.getChildColor(), fraction));
    }

    // Linear blend: for example, depths 2 and 4 at x = 0.25 give 2.5.
    result.depth = a.depth * (1.0 - x) + b.depth * x;
    // Shown when either side shows it; the alpha scaling below then fades a node that only one
    // side shows.
    result.enabled = a.enabled || b.enabled;
    result.chEnabled = a.chEnabled || b.chEnabled;

    // A node shown on one side only fades instead of popping in or out.
    if (a.enabled && !b.enabled) result.scaleColorAlpha(static_cast<float>(1.0 - x));
    // For example, with b shown, a hidden and x = 0.25, the alpha becomes a quarter; the opposite
    // case scales by 1 - x, so at x = 0.75 the alpha also becomes a quarter.
    if (b.enabled && !a.enabled) result.scaleColorAlpha(fraction);
    if (a.chEnabled && !b.chEnabled) result.scaleChildColorAlpha(static_cast<float>(1.0 - x));
    if (b.chEnabled && !a.chEnabled) result.scaleChildColorAlpha(fraction);
    out = result;
}

}  // namespace Animation
}  // namespace Project
