#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "SettingTestFiles.h"
#include "foundation/setting/SettingFile.h"

using namespace Project::Setting;
using SettingTest::ScratchFolder;

namespace {

const std::string FixtureDir = std::string(PROJECT_FIXTURE_DIR) + "/setting";

// An expected entry: text null means the key must be absent.
struct Expect {
    const char* key;
    const char* text;
    bool number;
};

struct GrammarCase {
    const char* name;
    const char* content;
    std::vector<Expect> expects;
};

void PrintTo(const GrammarCase& c, std::ostream* os) { *os << c.name; }

class SettingFileGrammarTest : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(SettingFileGrammarTest, StoresWhatTheTextSays) {
    const GrammarCase& c = GetParam();
    ScratchFolder folder;
    SettingFile store;
    ASSERT_TRUE(store.load(folder.write("case.ini", c.content)));
    for (const Expect& e : c.expects) {
        SCOPED_TRACE(e.key);
        if (!e.text) {
            EXPECT_FALSE(store.has(e.key));
            continue;
        }
        ASSERT_TRUE(store.has(e.key));
        EXPECT_EQ(store.get(e.key).getString(), e.text);
        EXPECT_EQ(store.get(e.key).isNumber(), e.number);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SettingFileGrammarTest,
    ::testing::Values(
        GrammarCase{"LaterEntryWins", "a = 1\na = 2\n", {{"a", "2", true}}},
        GrammarCase{"CommentAfterEntry", "x = 5 # five\n", {{"x", "5", true}, {"five", nullptr, false}}},
        GrammarCase{"CommentedLine", "#x = 5\ny = 1\n", {{"x", nullptr, false}, {"y", "1", true}}},
        GrammarCase{"HashInsideKey", "x#y = 5\n", {{"x#y", "5", true}}},
        GrammarCase{"HashStartsValue", "x = #5\n", {{"x", "#5", false}}},
        // "key=" is the key; its '=' is the next one of the file, on the next line.
        GrammarCase{"EqualsGluedToKey", "key= 5\nother = 6\n",
                    {{"key=", "6", true}, {"other", nullptr, false}, {"key", nullptr, false}}},
        GrammarCase{"EqualsGluedToValue", "key =5\n", {{"key", "5", true}}},
        GrammarCase{"BracedText", "name = {two words}\n", {{"name", "two words", false}}},
        GrammarCase{"EmptyBraces", "e = {}\n", {{"e", "", false}}},
        GrammarCase{"BracedAcrossLines", "m = {line one\nline two}\n", {{"m", "line oneline two", false}}},
        GrammarCase{"UnbracedValueIsOneWord", "windowTitle = Some Title = 3\n",
                    {{"windowTitle", "Some", false}, {"Title", "3", true}}},
        GrammarCase{"EntriesShareALine", "a = 1 b = {x y} c = 2.5",
                    {{"a", "1", true}, {"b", "x y", false}, {"c", "2.5", true}}},
        GrammarCase{"EqualsLastInFile", "a = 1\nlast =", {{"a", "1", true}, {"last", "", false}}},
        GrammarCase{"KeyWithoutEquals", "a = 1\nlonely\n", {{"a", "1", true}, {"lonely", nullptr, false}}},
        GrammarCase{"UnclosedBraces", "a = 1\nk = {never closed\nb = 2\n",
                    {{"a", "1", true}, {"k", "", false}, {"b", nullptr, false}}},
        GrammarCase{"CarriageReturnLineEnds", "a = 1\r\nb = {x\r\ny}\r\n# c = 3\r\nd = 4",
                    {{"a", "1", true}, {"b", "xy", false}, {"c", nullptr, false}, {"d", "4", true}}},
        GrammarCase{"EmptyFile", "", {{"a", nullptr, false}}}));

TEST(SettingFileLoad, IncludesApplyAtTheirLine) {
    SettingFile store;
    ASSERT_TRUE(store.load(FixtureDir + "/include/main.ini"));
    EXPECT_EQ(store.get("first").getInt(), 1);
    // The included file overrides the entry before the include line ...
    EXPECT_EQ(store.get("shared").getString(), "more");
    // ... and the entry after it overrides the included file.
    EXPECT_EQ(store.get("late").getString(), "main-late");
    EXPECT_EQ(store.get("fromMore").getInt(), 7);
    // A missing include is passed over; a braced name may hold blanks, and a
    // nested include is found beside the file that names it.
    EXPECT_EQ(store.get("deep").getInt(), 1);
    EXPECT_EQ(store.get("leaf").getString(), "beside deep");
    EXPECT_EQ(store.get("after").getString(), "text after the includes");
}

TEST(SettingFileLoad, NameWithoutFolderIsReadFromTheWorkingDirectory) {
    std::error_code ec;
    const std::filesystem::path previous = std::filesystem::current_path(ec);
    ASSERT_FALSE(ec);
    std::filesystem::current_path(FixtureDir + "/include", ec);
    ASSERT_FALSE(ec);
    SettingFile store;
    bool loaded = store.load("main.ini");
    std::filesystem::current_path(previous, ec);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(store.get("fromMore").getInt(), 7);
    EXPECT_EQ(store.get("leaf").getString(), "beside deep");
}

TEST(SettingFileLoad, IncludeCyclesEndAndReadEachFileOncePerPath) {
    SettingFile fromA;
    ASSERT_TRUE(fromA.load(FixtureDir + "/cycle/a.ini"));
    // b.ini's include of a.ini is passed over, so b's value of a.first stays
    // and a.ini goes on after its include line.
    EXPECT_EQ(fromA.get("a.first").getInt(), 3);
    EXPECT_EQ(fromA.get("b.value").getInt(), 2);
    EXPECT_EQ(fromA.get("a.last").getString(), "from a");

    // From b, a.ini is read once (after b's own entries) and its include of
    // b.ini is passed over.
    SettingFile fromB;
    ASSERT_TRUE(fromB.load(FixtureDir + "/cycle/b.ini"));
    EXPECT_EQ(fromB.get("a.first").getInt(), 1);
    EXPECT_EQ(fromB.get("a.last").getString(), "from a");

    // Entered from outside, the cycle is still cut where a.ini comes round
    // again. (Together with the load from a.ini this shows the cut is made at
    // the repeat, not by some bound on the depth of includes.)
    SettingFile fromOutside;
    ASSERT_TRUE(fromOutside.load(FixtureDir + "/cycle/start.ini"));
    EXPECT_EQ(fromOutside.get("a.first").getInt(), 3);

    SettingFile self;
    ASSERT_TRUE(self.load(FixtureDir + "/cycle/self.ini"));
    EXPECT_EQ(self.get("before").getInt(), 1);
    EXPECT_EQ(self.get("after").getInt(), 2);
}

TEST(SettingFileLoad, BranchingIncludesReadABoundedNumberOfFiles) {
    // Each file includes the next twice: read on every include path, the
    // deepest file would come round 2^24 times.
    ScratchFolder folder;
    const int depth = 24;
    for (int i = 0; i < depth; ++i) {
        const std::string next = "f" + std::to_string(i + 1) + ".ini";
        folder.write("f" + std::to_string(i) + ".ini",
                     "level" + std::to_string(i) + " = " + std::to_string(i) + "\ninclude " + next + "\ninclude " +
                         next + "\n");
    }
    folder.write("f" + std::to_string(depth) + ".ini", "deepest = 1\n");
    SettingFile store;
    ASSERT_TRUE(store.load(folder.file("f0.ini")));
    EXPECT_EQ(store.get("level0").getInt(), 0);
    EXPECT_EQ(store.get("level7").getInt(), 7);
}

TEST(SettingFileLoad, UnreadableFileChangesNothing) {
    ScratchFolder folder;
    SettingFile store;
    store.set("kept", SettingValue(1));
    EXPECT_FALSE(store.load(folder.file("missing.ini")));
    // A folder opens on some systems but is no settings file.
    EXPECT_FALSE(store.load(folder.path.string()));
    EXPECT_FALSE(store.load(""));
    EXPECT_EQ(store.get("kept").getInt(), 1);
    EXPECT_FALSE(store.has(""));
}

// The config and preference files are the player's: what of them is skipped
// is told on stderr for the file it is in, and only when asked for.
TEST(SettingFileLoad, SkippedIncludesAndKeysAreToldWhenAsked) {
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path / "sub.ini");
    const std::string clean = folder.write("clean.ini", "a = 1\n");
    const std::string main = folder.write("main.ini",
                                          "include {clean.ini}\ninclude {missing.ini}\ninclude {sub.ini}\n"
                                          "b = 2\ndangling");
    SettingFile store;
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(store.load(main));
    EXPECT_EQ("", ::testing::internal::GetCapturedStderr());

    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(store.load(clean, true));
    EXPECT_FALSE(store.load(folder.file("absent.ini"), true));  // the caller judges a missing file
    EXPECT_EQ("", ::testing::internal::GetCapturedStderr());

    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(store.load(main, true));
    EXPECT_FALSE(store.load(folder.file("sub.ini"), true));
    EXPECT_EQ(main + ": include {missing.ini}: skipped: missing\n" + main +
                  ": include {sub.ini}: skipped: a folder, not a file\n" + main +
                  ": dangling: no \"=\" follows it, so it has no value\n" + folder.file("sub.ini") +
                  ": not read: a folder, not a file\n",
              ::testing::internal::GetCapturedStderr());
    EXPECT_EQ(2, store.get("b").getInt());
}

TEST(SettingFileLoad, HandlesSeeLaterLoadsAndSets) {
    ScratchFolder folder;
    SettingFile store;
    ASSERT_TRUE(store.load(folder.write("first.ini", "a = 1\nb = 10\n")));
    SettingHandle a = store.get("a");
    SettingHandle b = store.get("b");
    SettingHandle absent = store.get("c");

    ASSERT_TRUE(store.load(folder.write("second.ini", "a = {now text}\nc = 3\n")));
    EXPECT_EQ(a.getString(), "now text");
    EXPECT_FALSE(a.isNumber());
    EXPECT_EQ(a.getIntOr(-1), -1);
    EXPECT_EQ(b.getInt(), 10);
    // A handle taken while the key was absent belongs to no store.
    EXPECT_FALSE(absent.isSet());
    EXPECT_EQ(store.get("c").getInt(), 3);

    store.set("b", SettingValue(2.5));
    EXPECT_DOUBLE_EQ(b.getDouble(), 2.5);
    EXPECT_EQ(b.getString(), "2.5");
}

// A store holding every kind of value the writer distinguishes.
void fillMixedStore(SettingFile& store) {
    store.set("b", SettingValue(std::string("text value")));
    store.set("A", SettingValue(1024));
    store.set("a", SettingValue(0.5));
    store.set("empty", SettingValue(std::string()));
    store.set("escaped", SettingValue(std::string("x{y}\\z\tq\nr")));
    store.set("word", SettingValue(std::string("12abc")));
    // A number whose text holds a blank: bare it would not read back whole.
    store.set("spaced", SettingValue(std::string(" 42 px")));
    store.set("unset", SettingValue());
}

const char* const MixedStoreText =
    "A = 1024\n"
    "a = 0.5\n"
    "b = {text value}\n"
    "empty = {}\n"
    "escaped = {x\\{y\\}\\\\z\\tq\\nr}\n"
    "spaced = { 42 px}\n"
    "unset = {}\n"
    "word = 12abc\n";

TEST(SettingFileWrite, SortedLinesWithBareNumbersAndBracedTexts) {
    SettingFile store;
    fillMixedStore(store);
    std::ostringstream out;
    EXPECT_EQ(&store.write(out), &out);
    EXPECT_EQ(out.str(), MixedStoreText);

    SettingFile nothing;
    std::ostringstream none;
    nothing.write(none);
    EXPECT_EQ(none.str(), "");
}

TEST(SettingFileWrite, ReadsBackWithTheSameTextsAndNumberFlags) {
    ScratchFolder folder;
    SettingFile store;
    fillMixedStore(store);
    ASSERT_TRUE(store.writeFile(folder.file("prefs.ini")));
    EXPECT_EQ(folder.read("prefs.ini"), MixedStoreText);

    SettingFile back;
    ASSERT_TRUE(back.load(folder.file("prefs.ini")));
    for (const char* key : {"A", "a", "b", "empty", "escaped", "word", "spaced"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(back.get(key).getString(), store.get(key).getString());
        EXPECT_EQ(back.get(key).isNumber(), store.get(key).isNumber());
        EXPECT_EQ(back.get(key).getInt(), store.get(key).getInt());
    }
    std::ostringstream again;
    back.write(again);
    EXPECT_EQ(again.str(), MixedStoreText);
}

TEST(SettingFileWrite, ReplacesTheWholeFileThroughATemporary) {
    ScratchFolder folder;
    folder.write("prefs.ini", std::string(500, 'x'));
    SettingFile store;
    store.set("display.width", SettingValue(1024));
    ASSERT_TRUE(store.writeFile(folder.file("prefs.ini")));
    EXPECT_EQ(folder.read("prefs.ini"), "display.width = 1024\n");
    // Only the settings file is left in the folder.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        EXPECT_EQ(entry.path().filename(), "prefs.ini");
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(SettingFileWrite, FailsWithoutTouchingAnything) {
    ScratchFolder folder;
    SettingFile store;
    store.set("a", SettingValue(1));
    EXPECT_FALSE(store.writeFile(folder.file("no such folder/prefs.ini")));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "no such folder"));

    // The target is a folder: the rename fails and the temporary is removed.
    std::filesystem::create_directory(folder.path / "taken");
    EXPECT_FALSE(store.writeFile(folder.file("taken")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path / "taken"));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "taken.tmp"));
}

}  // namespace
