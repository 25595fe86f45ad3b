/*
 * Wraps one string stream, held by pointer so that reset can swap in a fresh one. Each append
 * writes with the stream's current formatting and returns the builder, so calls can be chained.
 */
#include "foundation/misc/StringBuilder.h"

namespace Project {
namespace Misc {

StringBuilder::StringBuilder() : out(new std::ostringstream()) {}

StringBuilder& StringBuilder::appendString(const std::string& text) {
    *out << text;
    return *this;
}

StringBuilder& StringBuilder::appendText(const char* text) {
    // A null pointer appends nothing.
    if (text) *out << text;
    return *this;
}

StringBuilder& StringBuilder::appendChar(char c) {
    *out << c;
    return *this;
}

StringBuilder& StringBuilder::appendInt(int32_t value) {
    *out << value;
    return *this;
}

StringBuilder& StringBuilder::appendUnsigned(uint32_t value) {
    *out << value;
    return *this;
}

StringBuilder& StringBuilder::appendDouble(double value) {
    *out << value;
    return *this;
}

std::string StringBuilder::str() const { return out->str(); }

// This also drops any format flags a caller set through stream().
void StringBuilder::reset() { out.reset(new std::ostringstream()); }

std::ostream& StringBuilder::stream() { return *out; }

}  // namespace Misc
}  // namespace Project
