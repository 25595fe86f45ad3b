/*
 * ASCII text and path helpers, plus readers and writers for the game's text files. Path functions
 * treat '/' and '\' alike and compare letters without case. Each public reader wraps an unguarded
 * one in guardedRead, which turns an exception from the stream buffer into a failed stream; the
 * unguarded readers begin with skipBlanksUnguarded. Text written by writeBracedString reads back
 * unchanged through readBracedString.
 */
#include "foundation/misc/TextHelpers.h"

#include <clocale>
#include <cstdlib>
#include <exception>
#include <limits>
#include <sstream>

#include <locale.h>

#include "foundation/misc/StringBuilder.h"

namespace Project {
namespace Misc {

bool isPathSeparator(char c) { return c == '/' || c == '\\'; }

// Gives the index of the last '/' or '\', scanning from the end, or -1 when there is none.
static int lastSeparator(const std::string& path) {
    for (int i = static_cast<int>(path.size()) - 1; i >= 0; --i) {
        if (isPathSeparator(path[i])) return i;
    }
    return -1;
}

// Gives the last path element without its last extension: "levels/one.lvl" gives "one" and
// "a.tar.gz" gives "a.tar". A path that ends in a separator is kept whole, and a name that ends in
// '.' keeps the dot.
std::string fileNameOfPath(const std::string& path) {
    int sep = lastSeparator(path);
    std::string name;
    if (sep < 0 || sep == static_cast<int>(path.size()) - 1) {
        name = path;
    } else {
        name = path.substr(sep + 1);
    }
    std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos || dot == name.size() - 1) return name;
    return name.substr(0, dot);
}

// Gives everything before the last separator, which is dropped: "a/b/c.txt" gives "a/b". Both "/x"
// and a path with no separator give "".
std::string directoryOfPath(const std::string& path) {
    int sep = lastSeparator(path);
    if (sep < 0) return std::string();
    return path.substr(0, sep);
}

// Walks the longer string. Where both strings have a character, any separator matches any
// separator and letters match without case. Extra characters in the longer string must all be
// separators, so "a/b" equals "A\B/" but not "a/bc".
bool pathEquals(const std::string& a, const std::string& b) {
    const std::string& longer = a.size() > b.size() ? a : b;
    const std::string& shorter = a.size() > b.size() ? b : a;
    for (std::string::size_type i = 0; i < longer.size(); ++i) {
        char l = longer[i];
        if (i < shorter.size()) {
            char s = shorter[i];
            if (isPathSeparator(l)) {
                if (!isPathSeparator(s)) return false;
            } else if (toLowerChar(l) != toLowerChar(s)) {
                return false;
            }
        } else if (!isPathSeparator(l)) {
            return false;
        }
    }
    return true;
}

std::string relativePath(const std::string& base, const std::string& path) {
    // Only a base strictly shorter than path is cut off, and the rest keeps its leading separator:
    // base "data" with path "Data/x.lvl" gives "/x.lvl". Otherwise path comes back unchanged.
    if (base.size() < path.size() && pathEquals(base, path.substr(0, base.size()))) {
        return path.substr(base.size());
    }
    return path;
}

std::string joinPath(const std::string& base, const std::string& relative) {
    // A '/' is added only when both sides are non-empty and neither has a separator at the joint.
    // ("a", "b") and ("a/", "b") both give "a/b", and ("", "b") gives "b".
    if (base.empty() || isPathSeparator(base.back()) || relative.empty() ||
        isPathSeparator(relative.front())) {
        return base + relative;
    }
    return base + '/' + relative;
}

bool containsChar(const std::string& text, char c) {
    return text.find(c) != std::string::npos;
}

int findSubstring(const std::string& text, const std::string& pattern) {
    // An empty pattern gives -1, not 0, so containsSubstring is false for it.
    if (pattern.empty() || text.size() < pattern.size()) return -1;
    std::string::size_type pos = text.find(pattern);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

bool containsSubstring(const std::string& text, const std::string& pattern) {
    return findSubstring(text, pattern) != -1;
}

void removeChar(std::string& text, char c) { removeChars(text, std::string(1, c)); }

void removeChars(std::string& text, const std::string& set) {
    // Kept characters are collected separately, and text is replaced only when at least one
    // character was removed.
    StringBuilder kept;
    bool removed = false;
    for (char c : text) {
        if (containsChar(set, c)) {
            removed = true;
        } else {
            kept.appendChar(c);
        }
    }
    if (removed) text = kept.str();
}

// Compares ASCII letters only; strings of different lengths are never equal.
bool equalsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::string::size_type i = 0; i < a.size(); ++i) {
        if (toLowerChar(a[i]) != toLowerChar(b[i])) return false;
    }
    return true;
}

std::string toLowerCase(const std::string& text) {
    std::string result(text);
    for (char& c : result) c = toLowerChar(c);
    return result;
}

std::string toUpperCase(const std::string& text) {
    std::string result(text);
    for (char& c : result) c = toUpperChar(c);
    return result;
}

// Only 'A' to 'Z' change, so the result does not depend on the C locale; every other byte,
// including those above 127, passes through.
char toLowerChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

char toUpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool isLetterChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isDigitChar(char c) { return c >= '0' && c <= '9'; }

bool isAlphanumeric(char c) { return isLetterChar(c) || isDigitChar(c); }

// True when a number can be read from the start after blanks. Trailing text is ignored, so
// "2.5abc" gives true and 2.5.
bool parseDouble(const std::string& text, double& value) {
    std::istringstream in(text);
    in >> value;
    return !in.fail();
}

// readBracedString treats exactly these characters as markup, so writeBracedString must escape
// them to read back the same text.
bool needsBraceEscape(char c) {
    return c == '\\' || c == '{' || c == '}' || c == '\t' || c == '\n';
}

// Tab and line feed are written as \t and \n; any other character is written as it is after a
// backslash.
std::ostream& writeEscapedChar(std::ostream& out, char c) {
    out << '\\';
    if (c == '\t') {
        out << 't';
    } else if (c == '\n') {
        out << 'n';
    } else {
        out << c;
    }
    return out;
}

// Reverses writeEscapedChar: 'n' and 't' give line feed and tab, and any other character stands
// for itself.
char unescapeChar(char c) {
    if (c == 'n') return '\n';
    if (c == 't') return '\t';
    return c;
}

// For example, the text x}y is written as {x\}y}, and readBracedString reads it back as x}y.
std::ostream& writeBracedString(std::ostream& out, const std::string& text) {
    out << '{';
    for (char c : text) {
        if (needsBraceEscape(c)) {
            writeEscapedChar(out, c);
        } else {
            out << c;
        }
    }
    out << '}';
    return out;
}

namespace {

// The classic locale's white space.
bool isBlankChar(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

namespace {

// The readers below take characters straight from the stream buffer, which
// throws where the stream itself would only fail (libstdc++'s file buffer on
// a read error, as when a folder was opened as a file). The exception stops
// here: the stream is failed and the reader's result stays as it was.
template <typename Read>
auto guardedRead(std::istream& in, Read read, decltype(read()) onError) -> decltype(read()) {
    // onError has the same type as read()'s result, so a stream reader returns the stream and
    // skipBlanks returns false.
    try {
        return read();
    } catch (const std::exception&) {
        in.setstate(std::ios::badbit | std::ios::failbit);
        return onError;
    }
}

bool skipBlanksUnguarded(std::istream& in);
std::istream& readWordUnguarded(std::istream& in, std::string& word);

std::istream& readBracedStringUnguarded(std::istream& in, std::string& text) {
    if (!skipBlanksUnguarded(in)) {
        in.setstate(std::ios::failbit);
        return in;
    }
    // Text that does not start with '{' is read as a single blank-delimited word instead.
    if (in.rdbuf()->sgetc() != '{') return readWordUnguarded(in, text);
    typedef std::char_traits<char> Traits;
    std::streambuf* source = in.rdbuf();
    source->sbumpc();
    std::string buffer;
    int depth = 1;
    bool escape = false;
    for (Traits::int_type next = source->sbumpc(); !Traits::eq_int_type(next, Traits::eof());
         next = source->sbumpc()) {
        const char c = Traits::to_char_type(next);
        if (escape) {
            // The character after a backslash is taken literally, except that 'n' and 't' give
            // line feed and tab, and it never changes depth.
            buffer += (c == '\\') ? '\\' : unescapeChar(c);
            escape = false;
        } else if (c == '\t' || c == '\n') {
            // Raw tabs and line feeds are layout, not content.
        } else if (c == '\\') {
            escape = true;
        } else if (c == '{') {
            ++depth;
            buffer += c;
        } else if (c == '}') {
            // Unescaped inner braces are kept in the text and counted in depth, so "{a{b}c}" gives
            // a{b}c. The closing brace is consumed, and text is assigned only here.
            if (--depth == 0) {
                text = buffer;
                return in;
            }
            buffer += c;
        } else {
            buffer += c;
        }
    }
    // The stream ended inside the braces: text keeps its value, the stream is failed.
    in.setstate(std::ios::eofbit | std::ios::failbit);
    return in;
}

bool skipBlanksUnguarded(std::istream& in) {
    // A stream that has already failed or reached its end makes every reader fail at once.
    if (!in.good()) {
        in.setstate(std::ios::failbit);
        return false;
    }
    typedef std::char_traits<char> Traits;
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const Traits::int_type next = buffer->sgetc();
        // Running out of input sets only eofbit here; the calling reader adds failbit.
        if (Traits::eq_int_type(next, Traits::eof())) {
            in.setstate(std::ios::eofbit);
            return false;
        }
        if (!isBlankChar(next)) return true;
        buffer->sbumpc();
    }
}

std::istream& readWordUnguarded(std::istream& in, std::string& word) {
    if (!skipBlanksUnguarded(in)) {
        in.setstate(std::ios::failbit);
        return in;
    }
    typedef std::char_traits<char> Traits;
    std::streambuf* buffer = in.rdbuf();
    // word is cleared only once a non-blank character is known to follow, so a failed read leaves
    // it as it was.
    word.clear();
    for (;;) {
        const Traits::int_type next = buffer->sgetc();
        if (Traits::eq_int_type(next, Traits::eof())) {
            // A word that ends at the end of input is kept with only eofbit set, so the read still
            // succeeds.
            in.setstate(std::ios::eofbit);
            return in;
        }
        // The blank that ends the word stays in the stream.
        if (isBlankChar(next)) return in;
        word += Traits::to_char_type(next);
        buffer->sbumpc();
    }
}

std::istream& readCharUnguarded(std::istream& in, char& c) {
    if (!skipBlanksUnguarded(in)) {
        in.setstate(std::ios::failbit);
        return in;
    }
    // This cannot be the end of input, because skipBlanksUnguarded has just seen a non-blank
    // character.
    c = std::char_traits<char>::to_char_type(in.rdbuf()->sbumpc());
    return in;
}

// Takes the buffer's int code, so a value from sgetc is tested without conversion; eof is never a
// digit.
bool isDigitChar(int c) { return c >= '0' && c <= '9'; }

// The characters of a number as the stream operator collects them: a sign,
// leading zeros kept as one, digits with at most one point, then 'e' or 'E'
// (only after a digit) with an optional sign and digits. Stops at the first
// character that does not fit, which stays in the stream.
bool collectNumber(std::streambuf& buffer, std::string& text) {
    typedef std::char_traits<char> Traits;
    Traits::int_type next = buffer.sgetc();
    const auto atEnd = [&] { return Traits::eq_int_type(next, Traits::eof()); };
    const auto take = [&](char kept) {
        text += kept;
        next = buffer.snextc();
    };
    if (!atEnd() && (next == '+' || next == '-')) take(Traits::to_char_type(next));
    bool mantissa = false;
    // A run of leading zeros is kept as one '0' and counts as a mantissa digit: "007" collects as
    // "07" and "-00" as "-0".
    while (!atEnd() && next == '0') {
        if (!mantissa) text += '0';
        mantissa = true;
        next = buffer.snextc();
    }
    bool point = false;
    bool exponent = false;
    while (!atEnd()) {
        if (isDigitChar(next)) {
            mantissa = true;
            take(Traits::to_char_type(next));
        } else if (next == '.' && !point && !exponent) {
            point = true;
            take('.');
        } else if ((next == 'e' || next == 'E') && !exponent && mantissa) {
            exponent = true;
            take('e');
            if (!atEnd() && (next == '+' || next == '-')) take(Traits::to_char_type(next));
        } else {
            break;
        }
    }
    // True when the number ran to the end of input, which the caller turns into eofbit.
    return atEnd();
}

// strtod in the "C" locale whatever the program's C locale says, as the
// stream operator converts.
double parseNumber(const char* text, char** end) {
    // Created once on the first call and kept for the life of the process. If newlocale fails,
    // plain strtod uses the current C locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return cLocale ? strtod_l(text, end, cLocale) : std::strtod(text, end);
}

std::istream& readDoubleUnguarded(std::istream& in, double& number) {
    if (!skipBlanksUnguarded(in)) {
        in.setstate(std::ios::failbit);
        return in;
    }
    std::string text;
    const bool ended = collectNumber(*in.rdbuf(), text);
    std::ios::iostate state = ended ? std::ios::eofbit : std::ios::goodbit;
    char* end = nullptr;
    const double value = parseNumber(text.c_str(), &end);
    const double largest = std::numeric_limits<double>::max();
    // Covers two cases: nothing was converted, or strtod left part of the collected text unused,
    // as with "1.5e" and no exponent digits. Either way number becomes 0 and the read fails.
    if (end == text.c_str() || *end != '\0') {
        number = 0.0;
        state |= std::ios::failbit;
    } else if (value > largest || value < -largest) {
        number = value > 0 ? largest : -largest;
        state |= std::ios::failbit;
    } else {
        number = value;
    }
    if (state != std::ios::goodbit) in.setstate(state);
    return in;
}

}  // namespace

std::istream& readDouble(std::istream& in, double& number) {
    return guardedRead(in, [&]() -> std::istream& { return readDoubleUnguarded(in, number); }, in);
}

std::istream& readBracedString(std::istream& in, std::string& text) {
    return guardedRead(in, [&]() -> std::istream& { return readBracedStringUnguarded(in, text); }, in);
}

bool skipBlanks(std::istream& in) {
    return guardedRead(in, [&] { return skipBlanksUnguarded(in); }, false);
}

std::istream& readWord(std::istream& in, std::string& word) {
    return guardedRead(in, [&]() -> std::istream& { return readWordUnguarded(in, word); }, in);
}

std::istream& readChar(std::istream& in, char& c) {
    return guardedRead(in, [&]() -> std::istream& { return readCharUnguarded(in, c); }, in);
}

// Skips every character before c; consume decides whether c itself is taken. Reaching the end
// without finding c fails the stream with eofbit set.
std::istream& skipToChar(std::istream& in, char c, bool consume) {
    if (in.fail()) return in;
    typedef std::char_traits<char> Traits;
    for (;;) {
        Traits::int_type next = in.peek();
        if (Traits::eq_int_type(next, Traits::eof())) {
            in.setstate(std::ios::failbit | std::ios::eofbit);
            return in;
        }
        if (Traits::to_char_type(next) == c) {
            if (consume) in.get();
            return in;
        }
        in.get();
    }
}

// A last line without a line feed fails the stream.
std::istream& skipLine(std::istream& in) { return skipToChar(in, '\n', true); }

static char hexDigitChar(int nibble) {
    return static_cast<char>(nibble < 10 ? '0' + nibble : 'a' + nibble - 10);
}

// Clamps value to 0..255 and writes it as two lowercase hex digits: 200 gives "c8", -5 gives "00"
// and 300 gives "ff".
std::ostream& writeHexByte(std::ostream& out, int value) {
    if (value < 0) value = 0;
    if (value > 255) value = 255;
    out << hexDigitChar(value / 16) << hexDigitChar(value % 16);
    return out;
}

std::istream& readHexByte(std::istream& in, int& value) {
    char high = 0, low = 0;
    // Each char extraction skips leading blanks by default, so "c 8" reads like "c8" (200). value
    // is set only when both characters were read.
    if (in >> high >> low) {
        value = 16 * hexDigitValue(high) + hexDigitValue(low);
    }
    return in;
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace Misc
}  // namespace Project
