/*
 * Constructs the colour pack with its defaults; construction and destruction do nothing more.
 */
#include "graphics/render/BaseEditableSpriteRenderable.h"

namespace Project {
namespace Render {

BaseEditableSpriteRenderable::BaseEditableSpriteRenderable() : colors() {}

BaseEditableSpriteRenderable::~BaseEditableSpriteRenderable() {}

}  // namespace Render
}  // namespace Project
