/*
 * Sizes and draws a portrait from whatever sprite getSprite returns at the moment of each call, so
 * a subclass can change the sprite between frames. Without a sprite the size is 0 by 0. Drawing
 * uses immediate-mode OpenGL on the sprite's texture, after binding that texture to GL_TEXTURE_2D.
 */
#include "signal/trigger/SpriteMessagePortrait.h"

#include <GL/glew.h>

#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace TWGame {

double SpriteMessagePortrait::getWidth() const {
    std::shared_ptr<const Texture::Sprite> sprite = getSprite();
    return sprite ? sprite->getWidth() : 0.0;
}

double SpriteMessagePortrait::getHeight() const {
    std::shared_ptr<const Texture::Sprite> sprite = getSprite();
    return sprite ? sprite->getHeight() : 0.0;
}

void SpriteMessagePortrait::render(const Spatial::AlignedBox2D& box) {
    std::shared_ptr<const Texture::Sprite> sprite = getSprite();
    if (!sprite) return;
    std::shared_ptr<Texture::TextureObject> texture = sprite->getTexture();
    if (!texture || !texture->bind(GL_TEXTURE_2D)) return;
    // The corners run minX/minY, maxX/minY, maxX/maxY, minX/maxY, each paired with its texture
    // coordinate.
    glBegin(GL_QUADS);
    glTexCoord2d(0.0, 0.0);
    glVertex2d(box.getMinX(), box.getMinY());
    glTexCoord2d(1.0, 0.0);
    glVertex2d(box.getMaxX(), box.getMinY());
    glTexCoord2d(1.0, 1.0);
    glVertex2d(box.getMaxX(), box.getMaxY());
    glTexCoord2d(0.0, 1.0);
    glVertex2d(box.getMinX(), box.getMaxY());
    glEnd();
}

}  // namespace TWGame
}  // namespace Project
