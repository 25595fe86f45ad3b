#pragma once

// How one node of a figure looks: which slot item it draws, where it sits
// relative to its parent, whether it and its children are shown, how they are
// tinted and in which depth order they are drawn. RotationAvoid shares this
// file: it only ever travels into interpolateNodeProperties.

#include <istream>
#include <ostream>
#include <string>

#include "foundation/math/Angle.h"
#include "foundation/math/ColorPack.h"
#include "foundation/math/Transform2D.h"

namespace Project {
namespace Animation {

// A plain value, copied freely. The placement, visibility and depth fields
// are open; the two tints are kept behind setters because each carries a
// cached "is white" flag that lets the pose builder skip multiplying white
// into white. Invariant: each flag equals ColorPack::isWhite of its pack.
class NodeProperties {
public:
    NodeProperties();

    // Name of the slot item drawn for the node; empty means the node's name.
    std::string slot;
    // Relative to the parent; inherited by the children.
    Math::Transform2D transform;
    // Drawing-only placement relative to the parent, used while linkTransform
    // is false; never inherited.
    Math::Transform2D rendTrans;
    // Greater depths are drawn first (further back).
    double depth;
    // Whether the node's own slot item is drawn.
    bool enabled;
    // Whether the children are built and drawn at all.
    bool chEnabled;
    // Draw with transform (true) or with rendTrans (false).
    bool linkTransform;

    const Math::Transform2D& getRenderTransform() const { return linkTransform ? transform : rendTrans; }

    // Tints this node only.
    const OpenGL::ColorPack& getColor() const { return color; }
    bool isColorWhite() const { return colorIsWhite; }
    void setColor(const OpenGL::ColorPack& pack);
    void multiplyColor(const OpenGL::ColorPack& pack);
    // Tints every descendant, not the node itself.
    const OpenGL::ColorPack& getChildColor() const { return chColor; }
    bool isChildColorWhite() const { return chColorIsWhite; }
    void setChildColor(const OpenGL::ColorPack& pack);

    // Alpha of both colours of the pack times factor (clamped): how a node
    // that is switched on or off between two records fades.
    void scaleColorAlpha(float factor);
    void scaleChildColorAlpha(float factor);

private:
    OpenGL::ColorPack color;
    OpenGL::ColorPack chColor;
    bool colorIsWhite;
    bool chColorIsWhite;
};

// While active, an interpolated rotation never sweeps across angle: a turn
// whose shorter way would cross it goes the long way round instead (so an
// arm never swings through the body).
struct RotationAvoid {
    RotationAvoid() : angle(), active(false) {}
    RotationAvoid(const Math::Angle& angle, bool active) : angle(angle), active(active) {}

    Math::Angle angle;
    bool active;
};

// A property table holding only what differs from the defaults:
// "slot:", "transform:", "linkTransform:" with "rendTrans:" when unlinked,
// "enabled:" when off (else "color:" when not white), "chEnabled:" when off
// (else "chColor:" when not white), "depth:" when not 0. So the tint of a
// hidden node is not kept.
std::ostream& writeNodeProperties(std::ostream& out, const NodeProperties& properties);
// Every field is set from the table, an absent key giving its default; only
// rendTrans is kept as it was unless the text says the node is unlinked.
// Malformed values end the table with what was read so far and leave the
// stream failed.
std::istream& readNodeProperties(std::istream& in, NodeProperties& properties);

// The record a fraction x of the way from a to b, into out (out may be a or
// b). x = 0 and x = 1 copy a and b exactly. Otherwise the slot switches at
// one half, placements and depth blend, the tints mix, a node is shown when
// either side shows it and fades in or out by its alpha when only one does.
// When both sides are linked, out's rendTrans is left as it was.
void interpolateNodeProperties(const NodeProperties& a, const NodeProperties& b, double x, NodeProperties& out,
                               const RotationAvoid& avoid = RotationAvoid());

}  // namespace Animation
}  // namespace Project
