#pragma once

namespace Project {
namespace Audio {

// The owner of one OpenAL buffer: the buffer is deleted with this object.
// Held through shared references by the sounds that play it.
class BufferRef {
public:
    // No buffer (name 0).
    BufferRef();
    virtual ~BufferRef();

    BufferRef(const BufferRef&) = delete;
    BufferRef& operator=(const BufferRef&) = delete;

    // The OpenAL buffer name as a source binds it; 0 for none.
    unsigned getBuffer() const { return buffer; }

protected:
    // Deletes the owned buffer (if any) and takes the given one.
    void replaceBuffer(unsigned newBuffer);

private:
    unsigned buffer;
};

}  // namespace Audio
}  // namespace Project
