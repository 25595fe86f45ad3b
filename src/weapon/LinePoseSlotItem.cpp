/*
 * Draws a plain GL line from a pose slot to that slot's stretch target. The width applies only for
 * the call and the previous width is restored afterwards.
 */
#include "weapon/LinePoseSlotItem.h"

#include <GL/glew.h>

#include "graphics/animation/PoseSlotDrawInfo.h"
#include "graphics/texture/BaseTextureBinder.h"

namespace Project {
namespace TWRender {

LinePoseSlotItem::LinePoseSlotItem() : width(1.0f), visible(true) {}

LinePoseSlotItem::~LinePoseSlotItem() {}

void LinePoseSlotItem::draw(const Animation::PoseSlotDrawInfo& info) const {
    // A hidden item, or a slot with no stretch target, draws nothing and changes no GL state.
    if (!visible || info.stretchTargetName.empty()) return;
    if (info.binder) info.binder->unbind();
    GLfloat savedWidth = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &savedWidth);
    glLineWidth(width);
    // The slot's point in the world: the draw offset plus the node's translation.
    const Math::Vector2 start = info.position + info.transform.getTranslation();
    // The renderer gives the target with its offset already added.
    const Math::Vector2& end = info.stretchTargetPosition;
    glBegin(GL_LINES);
    glVertex2d(start.x(), start.y());
    glVertex2d(end.x(), end.y());
    glEnd();
    // Puts back the width saved above so later line drawing is not affected.
    glLineWidth(savedWidth);
}

}  // namespace TWRender
}  // namespace Project
