/*
 * Tests the text form of containers: a count line, then each item on a line of its own. Strings go
 * in braces so that spaces, tabs, newlines and braces survive, and nested containers write their
 * own count and end with a blank line. read appends when its flag is true and replaces when it is
 * false. Bad input sets the failbit and keeps the items read before it. writeMap and readMap treat
 * standard maps and vectors the same way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/container/ContainerText.h"
#include "foundation/container/Map.h"
#include "foundation/container/Vector.h"
#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"

using namespace Project::Container;

namespace {

template <typename C>
std::string written(const C& container) {
    std::ostringstream out;
    container.write(out);
    return out.str();
}

// Reads into a fresh container in replace mode; ok reports whether the stream is still good.
template <typename C>
C readBack(const std::string& text, bool& ok) {
    std::istringstream in(text);
    C container;
    container.read(in, false);
    ok = !in.fail();
    return container;
}

// Copies a Vector by index into a std::vector so gtest can compare and print it.
template <typename T>
std::vector<T> items(const Vector<T>& v) {
    std::vector<T> out;
    for (uint32_t i = 0; i < v.size(); ++i) out.push_back(v.get(i));
    return out;
}

// Keys come out in ascending order, and the empty value is written as an empty pair of braces.
TEST(ContainerText, MapOfTextIsCountThenBracedKeysAndValues) {
    Map<std::string, std::string> map;
    map.add("b", "");
    map.add("a", "x y");
    EXPECT_EQ(written(map), "2\n{a}\n{x y}\n{b}\n{}\n");

    bool ok = false;
    Map<std::string, std::string> back = readBack<Map<std::string, std::string>>(written(map), ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(back.get("a"), "x y");
    EXPECT_TRUE(back.contains("b"));
}

TEST(ContainerText, SequencesRoundTrip) {
    Vector<int> ints;
    for (int v : {0, -7, 2147483647, -2147483647 - 1}) ints.add(v);
    EXPECT_EQ(written(ints), "4\n0\n-7\n2147483647\n-2147483648\n");

    Vector<double> doubles;
    // The cases cover a value with no exact decimal form, negative zero, a huge value and the
    // smallest subnormal. Each must come back exactly, and signbit is checked because -0.0
    // compares equal to 0.0.
    for (double v : {0.1, 1.0 / 3.0, -0.0, 1e300, std::numeric_limits<double>::denorm_min()}) doubles.add(v);
    Vector<std::string> texts;
    for (const char* t : {"", "two words", "tab\there", "line\nend", "{nested} \\ }"}) texts.add(t);

    bool ok = false;
    EXPECT_EQ(items(readBack<Vector<int>>(written(ints), ok)), items(ints));
    EXPECT_TRUE(ok);
    Vector<double> d = readBack<Vector<double>>(written(doubles), ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(d.size(), doubles.size());
    for (uint32_t i = 0; i < d.size(); ++i) {
        EXPECT_EQ(d.get(i), doubles.get(i));
        EXPECT_EQ(std::signbit(d.get(i)), std::signbit(doubles.get(i)));
    }
    EXPECT_EQ(items(readBack<Vector<std::string>>(written(texts), ok)), items(texts));
    EXPECT_TRUE(ok);
}

TEST(ContainerText, DoublesUseTheirShortestExactForm) {
    Vector<double> v;
    v.add(0.1);
    v.add(2.5);
    v.add(100.0);
    // 100.0 is written as "100", with no decimal point or trailing zeros.
    EXPECT_EQ(written(v), "3\n0.1\n2.5\n100\n");
}

TEST(ContainerText, NestedContainersNestCountLines) {
    Map<std::string, Vector<double>> map;
    Vector<double> frames;
    frames.add(0.5);
    map.add("walk", frames);
    map.add("idle", Vector<double>());
    // The empty inner vector writes its count 0 and then the blank line that ends it.
    EXPECT_EQ(written(map), "2\n{idle}\n0\n\n{walk}\n1\n0.5\n\n");

    bool ok = false;
    Map<std::string, Vector<double>> back = readBack<Map<std::string, Vector<double>>>(written(map), ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(items(back.get("walk")), std::vector<double>{0.5});

    std::map<std::string, std::vector<std::string>> bare = {{"layer", {"a b", "c"}}};
    std::ostringstream out;
    writeMap(out, bare);
    std::istringstream in(out.str());
    std::map<std::string, std::vector<std::string>> bareBack;
    readMap(in, bareBack, false);
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(bareBack, bare);
}

TEST(ContainerText, EmptyContainersAndAppend) {
    EXPECT_EQ(written(Vector<int>()), "0\n");

    Vector<int> v;
    v.add(1);
    // Appending zero items leaves the one item; "2 5 6" then appends two, and reading "1 9" in
    // replace mode leaves only 9.
    std::istringstream zero("0");
    v.read(zero, true);
    EXPECT_FALSE(zero.fail());
    EXPECT_EQ(items(v), std::vector<int>{1});
    std::istringstream more("2 5 6");
    v.read(more, true);
    EXPECT_EQ(items(v), (std::vector<int>{1, 5, 6}));
    std::istringstream replace("1 9");
    v.read(replace, false);
    EXPECT_EQ(items(v), std::vector<int>{9});

    Map<int, int> m;
    m.add(1, 10);
    m.add(2, 20);
    // In append mode an entry read for an existing key replaces its value, unlike add, so key 2
    // goes from 20 to 200.
    std::istringstream merge("2  2 200  3 300  2 222");
    m.read(merge, true);  // count 2 reads two entries; the third is left unread
    EXPECT_EQ(m.get(1), 10);
    EXPECT_EQ(m.get(2), 200);
    EXPECT_EQ(m.get(3), 300);
    // In replace mode a key read twice keeps its later value: key 5 ends as 2 and the size is 1.
    std::istringstream twice("2  5 1  5 2");
    m.read(twice, false);
    EXPECT_EQ(m.size(), 1u);
    EXPECT_EQ(m.get(5), 2);
}

struct BadInput {
    const char* text;
    std::vector<int> kept;
};

TEST(ContainerText, BadCountsAndShortDataFailAndKeepWhatWasRead) {
    // Each text fails, whether it is empty, has a word or a negative number for its count, or has
    // a count past 32 bits. Data shorter than its count, a word among the numbers, or a number too
    // large for an int fail too. kept lists the items read before the failure, and the 42 added
    // beforehand is gone in every case, since reading replaces.
    const BadInput cases[] = {
        {"", {}},
        {"x 1", {}},
        {"-1 4 5", {}},
        {"4294967296 1", {}},
        {"3 1 2", {1, 2}},
        {"4294967295 7 8 oops 9", {7, 8}},
        {"3 1 99999999999 3", {1}},
    };
    for (const BadInput& c : cases) {
        Vector<int> v;
        v.add(42);
        std::istringstream in(c.text);
        v.read(in, false);
        EXPECT_TRUE(in.fail()) << c.text;
        EXPECT_EQ(items(v), c.kept) << c.text;
    }

    // The second entry has a key but no value, so only "a" is stored.
    std::istringstream shortMap("2 {a} {1} {b}");
    Map<std::string, std::string> map;
    map.read(shortMap, false);
    EXPECT_TRUE(shortMap.fail());
    EXPECT_EQ(map.size(), 1u);
    EXPECT_FALSE(map.contains("b"));
}

TEST(ContainerText, PlainWordValuesStayWordsAndStillRoundTrip) {
    Map<int, std::string> suffixes;
    suffixes.add(24, "Big");
    suffixes.add(12, "");
    suffixes.add(30, "two words");
    std::ostringstream out;
    // Single-word strings are written bare; the empty string and strings with spaces keep their
    // braces.
    suffixes.writePlainValues(out);
    EXPECT_EQ(out.str(), "3\n12\n{}\n24\nBig\n30\n{two words}\n");

    std::istringstream in(out.str());
    Map<int, std::string> back;
    back.readPlainValues(in, false);
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(back.get(12), "");
    EXPECT_EQ(back.get(24), "Big");
    EXPECT_EQ(back.get(30), "two words");

    // A bare word is read up to the whitespace, braces included, so "Huge{x}" comes back whole.
    std::istringstream plain("2\n8 Small\n16 Huge{x}\n");
    back.readPlainValues(plain, false);
    EXPECT_FALSE(plain.fail());
    EXPECT_EQ(back.get(8), "Small");
    EXPECT_EQ(back.get(16), "Huge{x}");
}

// Vectors and angles keep the forms they have everywhere else: "(x,y)" and
// a number with its unit letter.
TEST(ContainerText, VectorsAndAnglesUseTheirOwnForms) {
    using Project::Math::Angle;
    using Project::Math::Vector2;
    Vector<Vector2> points;
    points.add(Vector2(1.5, -2));
    points.add(Vector2(0, 0.1));
    // Each 2D vector is written as "(x,y)" with the shortest number forms.
    EXPECT_EQ(written(points), "2\n(1.5,-2)\n(0,0.1)\n");
    bool ok = false;
    EXPECT_EQ(items(readBack<Vector<Vector2>>(written(points), ok)), items(points));
    EXPECT_TRUE(ok);

    Vector<Angle> angles;
    angles.add(Angle::fromDegrees(90));
    angles.add(Angle(0.5));
    std::istringstream in(written(angles));
    Vector<Angle> back;
    back.read(in, false);
    ASSERT_FALSE(in.fail());
    ASSERT_EQ(2u, back.size());
    EXPECT_EQ(back.get(0), angles.get(0));
    EXPECT_EQ(back.get(1), angles.get(1));

    // The second angle has a unit letter but no number, so the read fails.
    readBack<Vector<Angle>>("2\nd90\nr\n", ok);
    EXPECT_FALSE(ok);
}

}  // namespace
