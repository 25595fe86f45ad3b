#pragma once

#include <memory>

#include "foundation/resource/ResourceMap.h"

namespace Project {
namespace Audio {

// The map of sound resources. A sound list parses profiles; this map keeps
// the sounds made from them, with their buffers loaded unless streaming-only.
class SoundResourceMap : public Resource::ResourceMap {
public:
    SoundResourceMap();
    ~SoundResourceMap() override;

    // resource must be a SoundProfile (anything else is refused). The sound
    // is made and its buffer loaded before the base decides whether the name
    // may take it; a refused sound releases its buffer again unless shared.
    bool add(const std::shared_ptr<Resource::AbstractResource>& resource, bool append) override;
};

}  // namespace Audio
}  // namespace Project
