/*
 * Tests the text helpers used by the level formats. They cover braced strings with escapes, the
 * word, character, blank and number readers that work on the stream buffer, hex bytes, path and
 * string utilities, ASCII character classes and a string builder. The buffer readers are checked
 * against the standard stream operators on the same inputs and prior stream states, comparing
 * value, state bits and unread rest. A throwing stream buffer checks that read errors leave a bad
 * stream rather than an escaping exception.
 */
#include <gtest/gtest.h>

#include <ios>
#include <sstream>
#include <streambuf>
#include <string>

#include "foundation/misc/StringBuilder.h"
#include "foundation/misc/TextHelpers.h"

using namespace Project::Misc;

namespace {

struct BracedCase {
    const char* input;
    bool ok;
    const char* value;  // expected text (or the untouched previous value on failure)
    const char* rest;   // what is left unread
};

void PrintTo(const BracedCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

class BracedReadTest : public ::testing::TestWithParam<BracedCase> {};

TEST_P(BracedReadTest, ReadsAsDocumented) {
    const BracedCase& c = GetParam();
    std::istringstream in(c.input);
    // The text starts as "previous" so a failed read can be seen to leave it untouched.
    std::string text = "previous";
    readBracedString(in, text);
    EXPECT_EQ(!in.fail(), c.ok);
    EXPECT_EQ(text, c.value);
    if (c.ok) {
        std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(rest, c.rest);
    }
}

// Unbraced input reads one word, braces included. Inside braces, raw newlines and tabs are dropped
// while a carriage return is kept. A backslash takes the next character literally except for n and
// t, and balanced nested braces stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, BracedReadTest,
    ::testing::Values(BracedCase{"{}", true, "", ""},
                      BracedCase{"  hello world", true, "hello", " world"},
                      BracedCase{"{line one\nline two}", true, "line oneline two", ""},
                      BracedCase{"{a\tb\r}", true, "ab\r", ""},
                      BracedCase{"{a\\qb}", true, "aqb", ""},
                      BracedCase{"{a\\}b} x", true, "a}b", " x"},
                      BracedCase{"{a{b}c}", true, "a{b}c", ""},
                      BracedCase{"{a\\nb\\tc\\\\}", true, "a\nb\tc\\", ""},
                      BracedCase{"{a\\\nb}", true, "a\nb", ""},
                      BracedCase{"{a{b}", false, "previous", ""},
                      BracedCase{"   ", false, "previous", ""},
                      BracedCase{"plain{word} next", true, "plain{word}", " next"}));

TEST(BracedString, RoundTripsEveryEscapedCharacter) {
    const std::string original = "back\\slash {open} close} tab\there\nnext line\r end {";
    std::ostringstream out;
    writeBracedString(out, original);
    // Newlines and tabs in the value must be written escaped, so the output stays on one line.
    EXPECT_EQ(out.str().find('\n'), std::string::npos);
    EXPECT_EQ(out.str().find('\t'), std::string::npos);
    std::istringstream in(out.str() + " after");
    std::string read;
    readBracedString(in, read);
    ASSERT_FALSE(in.fail());
    EXPECT_EQ(read, original);
    std::string after;
    in >> after;
    // The reader stops right after the closing brace, leaving " after" for the next read.
    EXPECT_EQ(after, "after");
}

TEST(BracedString, EmptyValueIsTwoBraces) {
    std::ostringstream out;
    writeBracedString(out, "");
    EXPECT_EQ(out.str(), "{}");
}

TEST(SkipToChar, StopsBeforeOrAfterTheCharacter) {
    std::istringstream in("abc#def\nnext");
    // false stops before the character, so '#' is next; skipLine then consumes through the
    // newline.
    skipToChar(in, '#', false);
    EXPECT_EQ(in.peek(), '#');
    skipLine(in);
    std::string word;
    in >> word;
    EXPECT_EQ(word, "next");

    std::istringstream missing("no line end here");
    skipLine(missing);
    // Without a newline, skipLine runs to the end and sets both failbit and eofbit.
    EXPECT_TRUE(missing.fail());
    EXPECT_TRUE(missing.eof());
}

std::string unread(std::istringstream& in) {
    // Resets the state bits and returns the characters still left in the buffer.
    in.clear();
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Reads input once through the stream operator and once through the helper,
// both streams first put in state prior: same value, same state bits, same
// text left.
template <typename T, typename ByOperator, typename ByHelper>
void expectSameRead(const char* input, std::ios::iostate prior, T initial, ByOperator byOperator,
                    ByHelper byHelper) {
    std::istringstream operatorStream(input), helperStream(input);
    operatorStream.setstate(prior);
    helperStream.setstate(prior);
    T expected = initial, value = initial;
    byOperator(operatorStream, expected);
    byHelper(helperStream, value);
    EXPECT_EQ(value, expected);
    EXPECT_EQ(helperStream.rdstate(), operatorStream.rdstate());
    EXPECT_EQ(unread(helperStream), unread(operatorStream));
}

// The buffer-level readers stand in for the stream operators, on a fresh
// stream and on one already at its end or failed.
TEST(BufferReaders, MatchTheStreamOperators) {
    // The inputs cover empty and blank text, each standard whitespace character, a non-blank
    // control byte and single characters.
    const char* inputs[] = {"", "   ", "word", "  two words", "\t\n\v\f\r x\ny", ">x rest", "a", " \x01b "};
    // A stream already at its end or already failed must be left exactly as the operator leaves
    // it.
    const std::ios::iostate priorStates[] = {std::ios::goodbit, std::ios::eofbit, std::ios::failbit};
    for (const char* input : inputs) {
        for (std::ios::iostate prior : priorStates) {
            SCOPED_TRACE(::testing::Message() << '"' << input << "\" prior state " << prior);
            expectSameRead(
                input, prior, std::string("old"), [](std::istream& in, std::string& word) { in >> word; },
                [](std::istream& in, std::string& word) { readWord(in, word); });
            expectSameRead(
                input, prior, '?', [](std::istream& in, char& c) { in >> c; },
                [](std::istream& in, char& c) { readChar(in, c); });
            expectSameRead(
                input, prior, false,
                [](std::istream& in, bool& more) {
                    in >> std::ws;
                    // This is the operator form of skipBlanks: skip whitespace, then report true
                    // only if the stream is good and a character remains.
                    more = in.good() && in.peek() != EOF;
                },
                [](std::istream& in, bool& more) { more = skipBlanks(in); });
        }
    }
}

// Numbers as the level formats hold them, and the texts at the edges of what
// the stream operator takes: signs, points and exponents without digits,
// overflow, underflow, hexadecimal and named values it refuses, and the
// character after the number that stays for the next reader.
TEST(BufferReaders, ReadDoubleMatchesTheStreamOperator) {
    const char* inputs[] = {"",       "  ",        "12",       " -3.25,",   "+0.5)",     "0007.50x",  "000",
                            "-0",     ".5",        "5.",       ".",         "-.",        "+",         "-",
                            "1e5",    "2.5E-3 ",   "1e",       "1e+",       "1e-x",      "e5",        ".e5",
                            "1.2.3",  "1e5e6",     "1e400",    "-1e400",    "1e-400",    "4.9e-324",  "0x1p3",
                            "inf",    "nan",       "-inf",     "1,5",       "(3,4)",     "\t\n7\n", "12345678901234567890123",
                            "abc",    "1ee2",      "0.000001", "-.5e+2)",   "+-1"};
    const std::ios::iostate priorStates[] = {std::ios::goodbit, std::ios::eofbit, std::ios::failbit};
    for (const char* input : inputs) {
        for (std::ios::iostate prior : priorStates) {
            SCOPED_TRACE(::testing::Message() << '"' << input << "\" prior state " << prior);
            // Starting at 42 shows whether each failure keeps the target or overwrites it. The
            // standard operator stores 0 for unparsable text and the largest magnitude on
            // overflow.
            expectSameRead(
                input, prior, 42.0, [](std::istream& in, double& number) { in >> number; },
                [](std::istream& in, double& number) { readDouble(in, number); });
        }
    }
}

// A stream buffer that fails by throwing after a few characters, as the file
// buffer does on a read error (a folder opened as a file): the readers fail
// the stream instead of letting the exception out.
class ThrowingBuffer : public std::streambuf {
public:
    // The get area must point into the member copy, not the parameter, so the characters stay
    // valid after construction. Once they are used up, underflow throws.
    explicit ThrowingBuffer(const std::string& text) : text(text) { setg(&this->text[0], &this->text[0], &this->text[0] + this->text.size()); }

protected:
    int_type underflow() override { throw std::ios_base::failure("read error"); }

private:
    std::string text;
};

TEST(BufferReaders, AReadErrorFailsTheStreamInsteadOfThrowing) {
    for (const char* text : {"", "  ", "{unclosed", "word", " 12"}) {
        std::string value;
        char c = 'k';
        ThrowingBuffer b1(text), b2(text), b3(text);
        std::istream braced(&b1), word(&b2), letter(&b3);
        EXPECT_NO_THROW(readBracedString(braced, value)) << text;
        EXPECT_TRUE(braced.bad()) << text;
        EXPECT_NO_THROW(readWord(word, value)) << text;
        EXPECT_TRUE(word.bad()) << text;
        // Only blank texts are sure to reach the buffer's end in skipBlanks and readChar, where
        // the throw comes; with a word, readChar would stop before it.
        if (std::string(text).find_first_not_of(' ') == std::string::npos) {
            ThrowingBuffer b4(text);
            std::istream blanks(&b4);
            EXPECT_NO_THROW(EXPECT_FALSE(skipBlanks(blanks))) << text;
            EXPECT_TRUE(blanks.bad()) << text;
            EXPECT_NO_THROW(readChar(letter, c)) << text;
            EXPECT_TRUE(letter.bad()) << text;
        }
        // A number reads up to the buffer's end, where the read error comes.
        if (std::string(text).find_first_not_of(" 0123456789") == std::string::npos) {
            ThrowingBuffer b5(text);
            std::istream number(&b5);
            double x = 1.0;
            EXPECT_NO_THROW(readDouble(number, x)) << text;
            EXPECT_TRUE(number.bad()) << text;
        }
    }
}

TEST(HexBytes, WriteClampsAndReadSkipsBlanks) {
    struct { int value; const char* text; } cases[] = {
        {171, "ab"}, {10, "0a"}, {255, "ff"}, {300, "ff"}, {-5, "00"}, {0, "00"}};
    for (const auto& c : cases) {
        std::ostringstream out;
        // Values are clamped to 0..255 and written as two lowercase digits, so 300 gives ff and -5
        // gives 00.
        writeHexByte(out, c.value);
        EXPECT_EQ(out.str(), c.text) << c.value;
    }
    std::istringstream in("A b");
    int value = 0;
    // Blanks between the two digits are skipped and case is ignored, so "A b" reads as 0xab = 171.
    readHexByte(in, value);
    EXPECT_EQ(value, 171);

    std::istringstream shortInput("a");
    value = 42;
    readHexByte(shortInput, value);
    // With only one digit the read fails and leaves the value at 42.
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(shortInput.fail());

    EXPECT_EQ(hexDigitValue('g'), -1);
    EXPECT_EQ(hexDigitValue('F'), 15);
}

TEST(Paths, JoinCompareSplit) {
    // joinPath returns the other side when one is empty and adds a slash only when the first part
    // does not end in a separator. It never merges separators.
    EXPECT_EQ(joinPath("", "x"), "x");
    EXPECT_EQ(joinPath("a", ""), "a");
    EXPECT_EQ(joinPath("a", "b"), "a/b");
    EXPECT_EQ(joinPath("a\\", "b"), "a\\b");
    EXPECT_EQ(joinPath("a/", "/b"), "a//b");

    // Comparison ignores case, treats both slash kinds alike and ignores trailing separators, but
    // an underscore is not a separator.
    EXPECT_TRUE(pathEquals("A/B", "a\\b"));
    EXPECT_TRUE(pathEquals("a/b/", "a/b"));
    EXPECT_TRUE(pathEquals("a/b", "a/b//"));
    EXPECT_FALSE(pathEquals("a/bc", "a/b"));
    EXPECT_FALSE(pathEquals("a/b", "a_b"));

    EXPECT_EQ(directoryOfPath("keys.ini"), "");
    EXPECT_EQ(directoryOfPath("a/b\\c.txt"), "a/b");

    // The directory and the last extension are removed. A path ending in a separator comes back
    // whole, and a trailing dot is kept.
    EXPECT_EQ(fileNameOfPath("data/input/keys.ini"), "keys");
    EXPECT_EQ(fileNameOfPath("keys"), "keys");
    EXPECT_EQ(fileNameOfPath("dir/sub/"), "dir/sub/");
    EXPECT_EQ(fileNameOfPath(".ini"), "");
    EXPECT_EQ(fileNameOfPath("a/b.c.d"), "b.c");
    EXPECT_EQ(fileNameOfPath("a/b."), "b.");

    // The base is stripped as a case-insensitive text prefix, not a path component, so
    // "database/x" gives "base/x". A separator after the prefix stays unless the base ends in one.
    // An equal path comes back whole, and a non-matching one comes back unchanged.
    EXPECT_EQ(relativePath("data", "data/levels/x.fhm"), "/levels/x.fhm");
    EXPECT_EQ(relativePath("DATA\\", "data/levels"), "levels");
    EXPECT_EQ(relativePath("data", "database/x"), "base/x");
    EXPECT_EQ(relativePath("data", "data"), "data");
    EXPECT_EQ(relativePath("other", "data/x"), "data/x");
}

TEST(Strings, SearchCaseAndRemoval) {
    EXPECT_EQ(findSubstring("abcabc", "ca"), 2);
    EXPECT_EQ(findSubstring("ab", "abc"), -1);
    // An empty needle counts as not found.
    EXPECT_EQ(findSubstring("abc", ""), -1);
    EXPECT_TRUE(containsSubstring("hello", "ll"));
    EXPECT_TRUE(containsChar("hello", 'o'));

    // Only ASCII letters change case, and the high bytes pass through.
    EXPECT_EQ(toUpperCase("ab1!\xe9z"), "AB1!\xe9Z");
    EXPECT_EQ(toLowerCase("AB1!\xc9Z"), "ab1!\xc9z");
    EXPECT_TRUE(equalsIgnoreCase("XbOx", "xBoX"));
    // The trailing space makes the lengths differ, so the texts are not equal.
    EXPECT_FALSE(equalsIgnoreCase("xbox", "xbox "));

    std::string text = "a?b!c<d>";
    removeChars(text, "?!<>");
    EXPECT_EQ(text, "abcd");
    removeChar(text, 'b');
    EXPECT_EQ(text, "acd");

    double value = 0;
    // Leading blanks are skipped, and text after the number is ignored.
    EXPECT_TRUE(parseDouble("  2.5abc", value));
    EXPECT_EQ(value, 2.5);
    EXPECT_FALSE(parseDouble("abc", value));
}

// Only the plain ASCII letters and digits belong to a class; the codes next
// to the ranges and every character above 127 are left as they are.
TEST(CharacterClasses, CoverPlainAsciiOnly) {
    const struct {
        char c;
        char lower;
        char upper;
        bool letter;
        bool digit;
    } cases[] = {
        {'A', 'a', 'A', true, false},  {'Z', 'z', 'Z', true, false},  {'a', 'a', 'A', true, false},
        {'z', 'z', 'Z', true, false},  {'@', '@', '@', false, false}, {'[', '[', '[', false, false},
        {'`', '`', '`', false, false}, {'{', '{', '{', false, false}, {'0', '0', '0', false, true},
        {'9', '9', '9', false, true},  {'/', '/', '/', false, false}, {':', ':', ':', false, false},
        {'-', '-', '-', false, false}, {'\xc9', '\xc9', '\xc9', false, false},
        {'\xe9', '\xe9', '\xe9', false, false},
    };
    for (const auto& c : cases) {
        // The byte goes through unsigned char so high codes print as values above 127 rather than
        // as negative numbers.
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.c)));
        EXPECT_EQ(c.lower, toLowerChar(c.c));
        EXPECT_EQ(c.upper, toUpperChar(c.c));
        EXPECT_EQ(c.letter, isLetterChar(c.c));
        EXPECT_EQ(c.digit, isDigitChar(c.c));
        EXPECT_EQ(c.letter || c.digit, isAlphanumeric(c.c));
    }
}

TEST(StringBuilder, AppendsWithDefaultFormattingAndResets) {
    StringBuilder b;
    b.appendText("x=").appendInt(-3).appendChar(' ').appendUnsigned(4000000000u).appendChar(' ')
        .appendDouble(0.1).appendChar(' ').appendDouble(1234567.0).appendChar(' ').appendDouble(2.0);
    // appendDouble uses the stream's default six significant digits, so 1234567 becomes
    // 1.23457e+06, unlike writeRoundTripDouble. str may be called more than once with the same
    // result.
    EXPECT_EQ(b.str(), "x=-3 4000000000 0.1 1.23457e+06 2");
    EXPECT_EQ(b.str(), "x=-3 4000000000 0.1 1.23457e+06 2");
    b.reset();
    EXPECT_EQ(b.str(), "");
    // After reset the builder is empty, and its stream can also be written to directly.
    b.stream() << 5;
    EXPECT_EQ(b.str(), "5");
}

}  // namespace
