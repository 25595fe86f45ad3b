#pragma once

namespace Project {
namespace Audio {

// Whether sound can be heard at all: an OpenAL context is current. A machine
// without a sound device runs the game without one, and then every source,
// buffer and stream of the audio layer stays empty and each of their calls
// does nothing, instead of asking OpenAL without a context.
bool hasAudioOutput();

}  // namespace Audio
}  // namespace Project
