#pragma once

#include <memory>

#include "foundation/resource/ResourceMap.h"

namespace Project {
namespace Text {

// The map of resource type "font". Its lists hold font profiles; adding one
// opens its fonts at once, one font per listed size, named after the
// profile and the size's suffix. The profile itself is not kept.
class FontResourceMap : public Resource::ResourceMap {
public:
    FontResourceMap();

    // Makes font lists readable (profiles) and gives the type this map. The
    // game calls it once at start-up, before the resource manager is built;
    // calling it again changes nothing.
    static void registerResourceType();

    // A profile: a font for every size it lists, in ascending size, each
    // stored by the plain add with the same append flag; true even when the
    // profile lists no size. A font is stored as it is; anything else is
    // refused.
    bool add(const std::shared_ptr<Resource::AbstractResource>& resource, bool append) override;
};

}  // namespace Text
}  // namespace Project
