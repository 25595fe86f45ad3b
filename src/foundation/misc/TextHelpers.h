#pragma once

// Free functions shared by every text format of the game: braced strings,
// comments and line skipping, hexadecimal bytes, ASCII case handling,
// substring tests, and paths written with either separator.
//
// Character tests and case mapping are ASCII only; bytes 128-255 are left as
// they are. Both '\' and '/' count as separators; '/' is inserted when one is
// needed.

#include <istream>
#include <ostream>
#include <string>

namespace Project {
namespace Misc {

// --- Paths (pure string operations; none touches the file system) ---

bool isPathSeparator(char c);
// The last component without its extension: "data/input/keys.ini" -> "keys".
std::string fileNameOfPath(const std::string& path);
// Everything before the last separator; empty when there is none.
std::string directoryOfPath(const std::string& path);
// Case-insensitive, either separator; trailing separators of the longer path ignored.
bool pathEquals(const std::string& a, const std::string& b);
// path with base removed from its front when it starts with base.
std::string relativePath(const std::string& base, const std::string& path);
// base and relative joined with one '/' where needed; no separator is removed.
std::string joinPath(const std::string& base, const std::string& relative);

// --- Strings ---

bool containsChar(const std::string& text, char c);
// Index of the first occurrence, or -1 (an empty pattern is never found).
int findSubstring(const std::string& text, const std::string& pattern);
bool containsSubstring(const std::string& text, const std::string& pattern);
void removeChar(std::string& text, char c);
void removeChars(std::string& text, const std::string& set);
bool equalsIgnoreCase(const std::string& a, const std::string& b);
std::string toLowerCase(const std::string& text);
std::string toUpperCase(const std::string& text);
// The character classes of plain ASCII: a character above 127 (negative as
// a char) is no letter and no digit and is never converted.
char toLowerChar(char c);
char toUpperChar(char c);
bool isLetterChar(char c);
bool isDigitChar(char c);
// A letter or a digit.
bool isAlphanumeric(char c);
// True when a number could be read from the front of text (after whitespace).
bool parseDouble(const std::string& text, double& value);

// --- Streams ---

bool needsBraceEscape(char c);
std::ostream& writeEscapedChar(std::ostream& out, char c);
char unescapeChar(char c);

// '{' + text with backslash, braces, tab and line feed escaped + '}'.
std::ostream& writeBracedString(std::ostream& out, const std::string& text);
// A braced string (unescaped braces nest and stay; raw tabs and line feeds are
// dropped) or, when the next non-blank character is not '{', one plain word.
// On a stream that ends early, text keeps its value and the stream fails.
std::istream& readBracedString(std::istream& in, std::string& text);

// What in >> std::ws, in >> word, in >> c and in >> number do on a stream of
// the classic locale, read straight from the stream buffer: the text formats
// are read word by word, and the stream operators look up the locale's
// character table on every call. skipBlanks is false when no character
// follows the blanks (the stream is then at its end); readWord and readChar
// fail the stream when nothing follows. readDouble takes the characters the
// operator takes (sign, digits, one point, an exponent) and, as it does,
// sets 0 and fails the stream when they are no number, and sets the largest
// double of their sign and fails it when they overflow.
bool skipBlanks(std::istream& in);
std::istream& readWord(std::istream& in, std::string& word);
std::istream& readChar(std::istream& in, char& c);
std::istream& readDouble(std::istream& in, double& number);

// Discards characters up to the next c; discards c too when consume is true.
// When c never comes the stream ends exhausted and failed.
std::istream& skipToChar(std::istream& in, char c, bool consume);
std::istream& skipLine(std::istream& in);

// Exactly two lower-case hex digits; the value is clamped to 0..255 first.
std::ostream& writeHexByte(std::ostream& out, int value);
// Two characters (blanks skipped before each); a non-hex character counts as -1.
std::istream& readHexByte(std::istream& in, int& value);
// 0-15 for a hexadecimal digit of either case, -1 otherwise.
int hexDigitValue(char c);

}  // namespace Misc
}  // namespace Project
