#pragma once

namespace Project {
namespace Animation {

struct PoseSlotDrawInfo;

// Whatever a skeleton slot shows: a sprite, a weapon, a laser sight, a line.
// The pose renderer asks it to draw itself at a node; what it makes of the
// draw info is its own business.
class PoseSlotItem {
public:
    virtual void draw(const PoseSlotDrawInfo& info) const = 0;

protected:
    // Items are owned as what they are, never through this interface.
    ~PoseSlotItem() = default;
};

}  // namespace Animation
}  // namespace Project
