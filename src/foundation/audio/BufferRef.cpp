/*
 * Deletes the owned OpenAL buffer when it is replaced or this object is destroyed. Name 0 is never
 * deleted.
 */
#include "foundation/audio/BufferRef.h"

#include <AL/al.h>

namespace Project {
namespace Audio {

BufferRef::BufferRef() : buffer(0) {}

BufferRef::~BufferRef() { replaceBuffer(0); }

void BufferRef::replaceBuffer(unsigned newBuffer) {
    if (buffer != 0) {
        ALuint name = buffer;
        alDeleteBuffers(1, &name);
    }
    buffer = newBuffer;
}

}  // namespace Audio
}  // namespace Project
