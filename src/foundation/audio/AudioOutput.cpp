#include "foundation/audio/AudioOutput.h"

#include <AL/alc.h>

namespace Project {
namespace Audio {

bool hasAudioOutput() { return alcGetCurrentContext() != nullptr; }

}  // namespace Audio
}  // namespace Project
