#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace Project {
namespace Misc {

// Builds text from pieces with the stream's default number formatting
// (integers in decimal, doubles with six significant digits).
class StringBuilder {
public:
    StringBuilder();
    StringBuilder(const StringBuilder&) = delete;
    StringBuilder& operator=(const StringBuilder&) = delete;

    StringBuilder& appendString(const std::string& text);
    StringBuilder& appendText(const char* text);
    StringBuilder& appendChar(char c);
    StringBuilder& appendInt(int32_t value);
    StringBuilder& appendUnsigned(uint32_t value);
    StringBuilder& appendDouble(double value);

    // Everything appended since construction or the last reset; does not clear.
    std::string str() const;
    // Starts again with a fresh, empty stream.
    void reset();
    // For values that have a stream form of their own.
    std::ostream& stream();

private:
    std::unique_ptr<std::ostringstream> out;
};

}  // namespace Misc
}  // namespace Project
