#pragma once

#include <memory>

#include "foundation/resource/ResourceMap.h"

namespace Project {
namespace Texture {

// The map of resource type "sprite". A sprite that does not load
// dynamically gets its texture pack as it is added, so its images are
// loaded once, with the list; the others load theirs when first drawn.
class SpriteResourceMap : public Resource::ResourceMap {
public:
    SpriteResourceMap();

    // Makes sprite lists readable and gives the type this map. The game
    // calls it once at start-up, before the resource manager is built;
    // calling it again changes nothing.
    static void registerResourceType();

    // Loads a static sprite's images, then stores it as the plain map does.
    // Anything but a sprite is refused.
    bool add(const std::shared_ptr<Resource::AbstractResource>& resource, bool append) override;
};

}  // namespace Texture
}  // namespace Project
