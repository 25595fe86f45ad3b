#pragma once

#include "foundation/math/Vector2.h"

namespace Project {
namespace Audio {

// How one one-shot sound is to be played by an AudioSourcePool. Copied by
// value; positions and distances are in world units.
struct AudioPlayParams {
    AudioPlayParams() : position(), pitch(1.0f), gain(1.0f), referenceDistance(1024.0) {}
    explicit AudioPlayParams(const Math::Vector2& position)
        : position(position), pitch(1.0f), gain(1.0f), referenceDistance(1024.0) {}

    Math::Vector2 position;
    float pitch;
    // The source's own gain, before the channel volume is applied.
    float gain;
    // World units at which the sound is heard at full gain.
    double referenceDistance;
};

}  // namespace Audio
}  // namespace Project
