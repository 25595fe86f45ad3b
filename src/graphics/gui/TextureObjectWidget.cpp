/*
 * Shows one texture in a widget box chosen by the scale mode: placeChildren sizes the box from the
 * texture and the bounds, and render draws one quad over it. The texture's size at placement is
 * remembered so that render can place the widget again once the texture reports a different size
 * after binding. Natural and fit map the whole texture onto the box; fill keeps the box at the
 * whole area and crops the texture coordinates instead.
 */
#include "graphics/gui/TextureObjectWidget.h"

#include <GL/glew.h>

#include "graphics/texture/TextureObject.h"

namespace Project {
namespace GUI {

TextureObjectWidget::TextureObjectWidget(const std::string& name, GUIPageHost* host)
    : ClickableWidget(name, host), texture(), scaleMode(scaleFit), placedWidth(0.0), placedHeight(0.0) {}

TextureObjectWidget::~TextureObjectWidget() {}

void TextureObjectWidget::setTextureObject(const std::shared_ptr<Texture::TextureObject>& newTexture) {
    texture = newTexture;
}

void TextureObjectWidget::placeChildren() {
    // Recorded before the mode checks so render can compare against them; both are 0 without a
    // texture.
    placedWidth = texture ? texture->getWidth() : 0.0;
    placedHeight = texture ? texture->getHeight() : 0.0;
    const Spatial::AlignedBox2D area = placeInBounds(getBounds().getWidth(), getBounds().getHeight());
    if (scaleMode == scaleNatural) {
        if (texture) setWidgetBox(placeInBounds(texture->getWidth(), texture->getHeight()));
        return;
    }
    // Fill and any unknown mode take the whole area.
    if (scaleMode != scaleFit) {
        setWidgetBox(area);
        return;
    }
    if (!texture) return;
    setWidgetBox(fitted(area, texture->getWidth(), texture->getHeight()));
}

Spatial::AlignedBox2D TextureObjectWidget::fitted(const Spatial::AlignedBox2D& area, double width, double height) {
    double scale = 0.0;
    if (width > 0.0 && height > 0.0) {
        // area aspect < picture aspect, multiplied out so that an area of no
        // height divides nothing by zero.
        bool widthBound = area.getWidth() * height < width * area.getHeight();
        // Area 200 x 100 and picture 400 x 100: 200 * 100 < 400 * 100, so it is width-bound, the
        // scale is 0.5 and the box is 200 x 50 at the area's centre.
        scale = widthBound ? area.getWidth() / width : area.getHeight() / height;
    }
    return Spatial::AlignedBox2D(width * scale, height * scale, area.getCenter());
}

void TextureObjectWidget::render() {
    if (!texture) return;
    texture->bind(GL_TEXTURE_2D);
    // Placement may change the widget box, so it runs before the box is read below.
    if (texture->getWidth() != placedWidth || texture->getHeight() != placedHeight) placeChildren();
    const Spatial::AlignedBox2D& box = getWidgetBox();
    if (box.getWidth() == 0.0 || box.getHeight() == 0.0) return;
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    const Math::Vector2 corners[4] = {box.getCorner(false, false), box.getCorner(false, true),
                                      box.getCorner(true, true), box.getCorner(true, false)};
    if (scaleMode == scaleNatural || scaleMode == scaleFit) {
        glBegin(GL_QUADS);
        // emitTexCoord gets the same corner index as the vertex, in the order bottom-left,
        // top-left, top-right, bottom-right.
        for (int corner = 0; corner < 4; ++corner) {
            texture->emitTexCoord(corner);
            glVertex2d(corners[corner].x(), corners[corner].y());
        }
        glEnd();
        return;
    }
    // Fill: show the middle of the texture with the box's aspect ratio.
    double uMin = 0.0, uMax = 1.0, vMin = 0.0, vMax = 1.0;
    const double textureWidth = texture->getWidth();
    const double textureHeight = texture->getHeight();
    // A texture of no width or height keeps the full 0 to 1 range.
    if (textureWidth > 0.0 && textureHeight > 0.0) {
        // r is the box's aspect over the texture's: a 200 x 100 box over a 100 x 100 texture gives
        // r = 2, so v spans 0.25 to 0.75 and the middle half of the rows shows; r = 0.5 would
        // instead keep u from 0.25 to 0.75.
        const double r = (box.getWidth() / box.getHeight()) / (textureWidth / textureHeight);
        if (r < 1.0) {
            uMin = 0.5 - r / 2.0;
            uMax = 0.5 + r / 2.0;
        } else {
            vMin = 0.5 - 1.0 / (2.0 * r);
            vMax = 0.5 + 1.0 / (2.0 * r);
        }
    }
    // The same corner order as the vertices, so u grows to the right and v upward.
    const double u[4] = {uMin, uMin, uMax, uMax};
    const double v[4] = {vMin, vMax, vMax, vMin};
    glBegin(GL_QUADS);
    for (int corner = 0; corner < 4; ++corner) {
        glTexCoord2d(u[corner], v[corner]);
        glVertex2d(corners[corner].x(), corners[corner].y());
    }
    glEnd();
}

}  // namespace GUI
}  // namespace Project
