/*
 * Registers two factories under the sprite type, one making an empty Sprite from a name for the
 * parser and one making this map. add passes each sprite to the global sprite manager before the
 * base map stores it.
 */
#include "graphics/texture/SpriteResourceMap.h"

#include <string>

#include "foundation/resource/ResourceTypeRegistry.h"
#include "foundation/resource/ResourceTypes.h"
#include "graphics/texture/GlobalSpriteManager.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace Texture {

namespace {

std::shared_ptr<Resource::SerializableResource> makeSprite(const std::string& name) {
    return std::make_shared<Sprite>(name);
}

// The int argument is ignored.
std::unique_ptr<Resource::ResourceMap> makeMap(int) { return std::make_unique<SpriteResourceMap>(); }

}  // namespace

SpriteResourceMap::SpriteResourceMap() : Resource::ResourceMap(Resource::spriteType) {}

void SpriteResourceMap::registerResourceType() {
    Resource::registerResourceParser(Resource::spriteType, &makeSprite);
    Resource::registerResourceMapFactory(Resource::spriteType, &makeMap);
}

bool SpriteResourceMap::add(const std::shared_ptr<Resource::AbstractResource>& resource, bool append) {
    Sprite* sprite = dynamic_cast<Sprite*>(resource.get());
    // A non-sprite returns before the manager or the base map sees it, so nothing is loaded or
    // stored.
    if (!sprite) return false;
    GlobalSpriteManager::loadStaticTexture(*sprite);
    return Resource::ResourceMap::add(resource, append);
}

}  // namespace Texture
}  // namespace Project
