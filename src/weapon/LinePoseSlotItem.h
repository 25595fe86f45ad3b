#pragma once

#include "graphics/animation/PoseSlotItem.h"

namespace Project {
namespace TWRender {

// A pose slot item that draws a straight line from its slot to the slot's
// stretch target, such as the grapple's wire. A slot without a stretch
// target draws nothing.
class LinePoseSlotItem : public Animation::PoseSlotItem {
public:
    // 1 pixel wide, visible.
    LinePoseSlotItem();
    virtual ~LinePoseSlotItem();

    // Screen pixels.
    void setWidth(float value) { width = value; }
    float getWidth() const { return width; }
    void setVisible(bool value) { visible = value; }
    bool isVisible() const { return visible; }

    void draw(const Animation::PoseSlotDrawInfo& info) const override;

private:
    float width;
    bool visible;
};

}  // namespace TWRender
}  // namespace Project
