/*
 * Backs the container text form: readCount guards the count parse, writeNumber formats floats
 * through std::to_chars, and PlainWordText braces any text a bare word cannot carry.
 */
#include "foundation/container/ContainerText.h"

#include <charconv>
#include <limits>

namespace Project {
namespace Container {

std::istream& readCount(std::istream& in, uint32_t& count) {
    in >> std::ws;
    // The stream's unsigned read would wrap "-1" round to a huge count.
    if (in.peek() == '-') {
        in.setstate(std::ios::failbit);
        return in;
    }
    // Read as unsigned long long so that a value past 32 bits can be refused and not cut short:
    // 4294967296 fails the stream.
    unsigned long long value = 0;
    if (!(in >> value)) return in;
    if (value > std::numeric_limits<uint32_t>::max()) {
        in.setstate(std::ios::failbit);
        return in;
    }
    count = static_cast<uint32_t>(value);
    return in;
}

template <typename F>
static std::ostream& writeShortest(std::ostream& out, F value) {
    char buffer[64];
    // Without a precision argument to_chars gives the shortest form that reads back as the same
    // value; 64 chars leave room for any double.
    std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // No terminator is written, so the length comes from result.ptr.
    out.write(buffer, result.ptr - buffer);
    return out;
}

std::ostream& writeNumber(std::ostream& out, double value) { return writeShortest(out, value); }

std::ostream& writeNumber(std::ostream& out, float value) { return writeShortest(out, value); }

static bool isPlainWord(const std::string& text) {
    // Empty text or a leading '{' would not read back as itself, so either is braced.
    if (text.empty() || text[0] == '{') return false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') return false;
    }
    return true;
}

void PlainWordText::write(std::ostream& out, const std::string& text) {
    if (isPlainWord(text)) {
        out << text;
    } else {
        Misc::writeBracedString(out, text);
    }
}

void PlainWordText::read(std::istream& in, std::string& text) { Misc::readBracedString(in, text); }

}  // namespace Container
}  // namespace Project
