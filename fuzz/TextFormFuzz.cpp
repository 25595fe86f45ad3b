// Arbitrary bytes against the basic text forms every file format stands on:
// braced strings, line skipping, hex bytes, numbers and the container forms
// (of numbers, texts, vectors and angles). The
// first byte picks the reader; the rest is the text.
//
// Besides "no crash, no huge allocation, no endless loop", it checks the
// round trips that must hold: whatever was read, once written, reads back as
// the same value (for containers: writes the same text again).

#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/container/Vector.h"
#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "foundation/misc/TextHelpers.h"

using namespace Project;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// Every value readBracedString yields is written braced and must read back
// equal, consuming exactly the written text.
void fuzzBracedStrings(const std::string& text) {
    std::istringstream in(text);
    std::string value;
    while (Misc::readBracedString(in, value)) {
        std::ostringstream out;
        Misc::writeBracedString(out, value);
        std::istringstream back(out.str());
        std::string copy = "unset";
        Misc::readBracedString(back, copy);
        require(!back.fail());
        require(copy == value);
        require(back.peek() == std::char_traits<char>::eof());
    }
}

// skipLine succeeds once per line feed and then leaves the stream failed.
void fuzzSkipLine(const std::string& text) {
    std::istringstream in(text);
    size_t lines = 0;
    while (Misc::skipLine(in)) ++lines;
    size_t lineFeeds = 0;
    for (char c : text) lineFeeds += (c == '\n');
    require(lines == lineFeeds);
    require(in.fail() && in.eof());

    if (text.empty()) return;
    std::istringstream again(text.substr(1));
    if (Misc::skipToChar(again, text[0], false)) require(again.peek() == static_cast<unsigned char>(text[0]));
}

// Two hex digits read back as written; other characters give -1 per digit.
void fuzzHexBytes(const std::string& text) {
    std::istringstream in(text);
    int value = 0;
    while (Misc::readHexByte(in, value)) {
        require(value >= -17 && value <= 255);
        std::ostringstream out;
        Misc::writeHexByte(out, value);
        std::istringstream back(out.str());
        int copy = -100;
        Misc::readHexByte(back, copy);
        require(copy == (value < 0 ? 0 : value));
    }
}

// readDouble stands in for the stream operator: the same values, states and
// characters left, number after number.
void fuzzNumbers(const std::string& text) {
    std::istringstream byOperator(text), byReader(text);
    for (;;) {
        double expected = 42.0, value = 42.0;
        byOperator >> expected;
        Misc::readDouble(byReader, value);
        require(byOperator.rdstate() == byReader.rdstate());
        require(value == expected || (value != value && expected != expected));
        require(byOperator.tellg() == byReader.tellg());
        if (!byOperator) break;
    }
}

// Reads a container from the text (a failed or partial read included), then
// checks that what it holds is written and read back to the same text.
template <typename C>
void fuzzContainer(const std::string& text) {
    std::istringstream in(text);
    C container;
    container.read(in, false);

    std::ostringstream first;
    container.write(first);
    std::istringstream back(first.str());
    C copy;
    copy.read(back, false);
    require(!back.fail());
    require(copy.size() == container.size());
    std::ostringstream second;
    copy.write(second);
    require(second.str() == first.str());
}

void fuzzPlainWordMap(const std::string& text) {
    std::istringstream in(text);
    Container::Map<int, std::string> map;
    map.readPlainValues(in, false);

    std::ostringstream first;
    map.writePlainValues(first);
    std::istringstream back(first.str());
    Container::Map<int, std::string> copy;
    copy.readPlainValues(back, false);
    require(!back.fail());
    Iterator::Iterator<std::pair<int, std::string>> a = map.getIterator();
    Iterator::Iterator<std::pair<int, std::string>> b = copy.getIterator();
    while (a.hasNext()) {
        require(b.hasNext());
        require(a.next() == b.next());
    }
    require(!b.hasNext());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 12) {
        case 0: fuzzBracedStrings(text); break;
        case 1: fuzzSkipLine(text); break;
        case 2: fuzzHexBytes(text); break;
        case 3: fuzzContainer<Container::Vector<int>>(text); break;
        case 4: fuzzContainer<Container::Vector<double>>(text); break;
        case 5: fuzzContainer<Container::Vector<std::string>>(text); break;
        case 6: fuzzContainer<Container::Map<std::string, std::string>>(text); break;
        case 7: fuzzContainer<Container::Map<std::string, Container::Vector<double>>>(text); break;
        case 8: fuzzPlainWordMap(text); break;
        case 9: fuzzContainer<Container::Vector<Math::Vector2>>(text); break;
        case 10: fuzzContainer<Container::Vector<Math::Angle>>(text); break;
        case 11: fuzzNumbers(text); break;
    }
    return 0;
}
