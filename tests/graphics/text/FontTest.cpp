// Font profiles and their text form, the fonts the font map opens from
// them, style fallbacks on real TrueType files, and text styles.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "graphics/text/Font.h"
#include "graphics/text/FontProfile.h"
#include "graphics/text/FontResourceMap.h"
#include "graphics/text/TextStyle.h"

using namespace Project;
using Text::Font;
using Text::FontProfile;
using Text::TextStyle;

namespace {

// Every file-based test below opens real TrueType files from this folder; PROJECT_DATA_DIR must be
// defined by the build for this to compile.
const std::string fontFolder = std::string(PROJECT_DATA_DIR) + "/fonts";
const std::string sansPath = fontFolder + "/DejaVuSans.ttf";
const std::string boldPath = fontFolder + "/DejaVuSans-Bold.ttf";

// Gives the exact text that write produces for the profile, with its paths made relative to base,
// so tests can compare it as a string.
std::string textOf(const FontProfile& profile, const std::string& base) {
    std::ostringstream out;
    profile.write(out, base);
    return out.str();
}

// Slot 7 lies outside the four path slots, so it never appears in the text below; size 24 is set
// before 12, yet the text lists 12 first, so pairs come out ordered by size.
TEST(FontProfileTest, TextRoundTripsWithRelativePathsAndAnEmptySuffix) {
    FontProfile profile("sans");
    profile.setFontPath(0, "data/fonts/Sans.ttf");
    profile.setFontPath(2, "data/fonts/bold/Sans-Bold.ttf");
    profile.setFontPath(7, "ignored.ttf");
    profile.getSizeSuffixes().set(24, "Big");
    profile.getSizeSuffixes().set(12, "");
    const std::string text = textOf(profile, "data/fonts");
    // Four braced paths (empty slots as {}), then the pair count, then size and suffix lines; the
    // empty suffix is written as {} so it can be read back.
    EXPECT_EQ(text, "{/Sans.ttf}\n{}\n{/bold/Sans-Bold.ttf}\n{}\n2\n12\n{}\n24\nBig\n");

    FontProfile copy("sans");
    // A path already in slot 1 must be replaced by the empty slot read from the text, not kept.
    copy.setFontPath(1, "stale.ttf");
    std::istringstream in(text);
    copy.read(in, "data/fonts");
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(copy.getFontPath(0), "data/fonts/Sans.ttf");
    EXPECT_EQ(copy.getFontPath(1), "");
    EXPECT_EQ(copy.getFontPath(2), "data/fonts/bold/Sans-Bold.ttf");
    // An index outside the four slots reads as an empty path.
    EXPECT_EQ(copy.getFontPath(9), "");
    EXPECT_EQ(copy.getSizeSuffixes().size(), 2u);
    EXPECT_EQ(copy.getSizeSuffix(12), "");  // the empty suffix came back as itself
    EXPECT_EQ(copy.getSizeSuffix(24), "Big");
    EXPECT_EQ(copy.getSizeSuffix(16), "");
    // Writing the read copy again must give the same text, which closes the round trip.
    EXPECT_EQ(textOf(copy, "data/fonts"), text);

    // A profile with nothing set writes four empty slots and a zero count.
    EXPECT_EQ(textOf(FontProfile("none"), ""), "{}\n{}\n{}\n{}\n0\n");
}

TEST(FontProfileTest, ReadingStopsAtWhatCannotBeRead) {
    // A size twice keeps the later suffix; plain-word suffixes read as words.
    FontProfile profile("p");
    // Bare words work as paths just as braced ones do; the count of 3 covers the pairs for 10, 10
    // and 20, and the repeated 10 leaves two entries.
    std::istringstream twice("a.ttf {} b.ttf {} 3 10 Small 10 Tiny 20 {}");
    profile.read(twice, "base");
    EXPECT_EQ(profile.getFontPath(0), "base/a.ttf");
    EXPECT_EQ(profile.getFontPath(2), "base/b.ttf");
    EXPECT_EQ(profile.getSizeSuffix(10), "Tiny");
    EXPECT_EQ(profile.getSizeSuffixes().size(), 2u);

    // A text ending among the paths keeps the paths it did not reach.
    FontProfile cut("p");
    cut.setFontPath(3, "kept.ttf");
    // Only the first of the four paths is present, so reading fails after slot 0 and slots it
    // never reached keep their old values.
    std::istringstream shortText("{x.ttf}");
    cut.read(shortText, "");
    EXPECT_TRUE(shortText.fail());
    EXPECT_EQ(cut.getFontPath(0), "x.ttf");
    EXPECT_EQ(cut.getFontPath(3), "kept.ttf");

    // A count larger than the pairs that follow stops at the first failure.
    FontProfile overlong("p");
    // The count is far beyond the single pair that follows; the stream must end up failed instead
    // of the read looping on.
    std::istringstream huge("{} {} {} {} 4000000000 8 A");
    overlong.read(huge, "");
    EXPECT_TRUE(huge.fail());
    // The same profile is read again: pair 8 A is taken, then the lone 9 has no suffix and the
    // read fails, keeping the pair it already had.
    std::istringstream many("{} {} {} {} 1000000 8 A 9");
    overlong.read(many, "");
    EXPECT_TRUE(many.fail());
    EXPECT_EQ(overlong.getSizeSuffix(8), "A");
}

// SDL_ttf is started before and stopped after each test; a failed TTF_Init stops the test at
// SetUp.
class FontFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
    void TearDown() override { TTF_Quit(); }
};

TEST_F(FontFilesTest, MissingStylesFallBackToTheNormalFaceDrawnSynthetically) {
    FontProfile profile("sans");
    profile.setFontPath(0, sansPath);
    profile.setFontPath(2, boldPath);
    // The italic slot names a file that does not exist, so italic must fall back to the normal
    // face.
    profile.setFontPath(1, fontFolder + "/missing.ttf");
    Font font(profile, 16);
    EXPECT_EQ(font.getPointSize(), 16);
    EXPECT_EQ(font.getProfileName(), "sans");

    // Each call sets the synthetic style on the one shared normal face, so every call overwrites
    // the style the previous call left.
    TTF_Font* normal = font.getTTFFont(0);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(font.getTTFFont(1), normal);  // no italic file: the normal face, slanted
    EXPECT_EQ(TTF_GetFontStyle(normal), TTF_STYLE_ITALIC);
    EXPECT_EQ(font.getTTFFont(3), normal);
    EXPECT_EQ(TTF_GetFontStyle(normal), TTF_STYLE_BOLD | TTF_STYLE_ITALIC);
    // An index with no meaning returns the normal face but leaves its style as the last call set
    // it.
    EXPECT_EQ(font.getTTFFont(9), normal);  // an unknown index leaves the style alone
    EXPECT_EQ(TTF_GetFontStyle(normal), TTF_STYLE_BOLD | TTF_STYLE_ITALIC);
    EXPECT_EQ(font.getTTFFont(0), normal);
    EXPECT_EQ(TTF_GetFontStyle(normal), TTF_STYLE_NORMAL);

    // Its own file, drawn as it is: the style reported is the face's own.
    TTF_Font* bold = font.getTTFFont(2);
    ASSERT_NE(bold, nullptr);
    EXPECT_NE(bold, normal);
    // The italic set by hand is cleared by the next getTTFFont(2); the bold left is what SDL_ttf
    // reports for the bold file's face itself.
    TTF_SetFontStyle(bold, TTF_STYLE_ITALIC);
    EXPECT_EQ(font.getTTFFont(2), bold);
    EXPECT_EQ(TTF_GetFontStyle(bold), TTF_STYLE_BOLD);

    // With no normal file there is no face to fall back to, so styles without a file of their own
    // give null even though bold opens.
    FontProfile boldOnly("b");
    boldOnly.setFontPath(2, boldPath);
    Font noNormal(boldOnly, 16);
    EXPECT_NE(noNormal.getTTFFont(2), nullptr);
    EXPECT_EQ(noNormal.getTTFFont(0), nullptr);
    EXPECT_EQ(noNormal.getTTFFont(1), nullptr);
}

TEST_F(FontFilesTest, SizesOutsideTheAllowedRangeOpenNothing) {
    FontProfile profile("sans");
    profile.setFontPath(0, sansPath);
    // Zero, negatives and anything above maxPointSize open nothing; the checks after the loop show
    // both ends, 1 and maxPointSize, still open.
    for (int32_t size : {0, -12, Font::maxPointSize + 1, 1000000}) {
        Font font(profile, size);
        EXPECT_EQ(font.getTTFFont(0), nullptr) << size;
    }
    EXPECT_NE(Font(profile, Font::maxPointSize).getTTFFont(0), nullptr);
    EXPECT_NE(Font(profile, 1).getTTFFont(0), nullptr);
}

TEST_F(FontFilesTest, TextStylesMeasureInTheirFontAndStyle) {
    FontProfile profile("sans");
    profile.setFontPath(0, sansPath);
    profile.setFontPath(2, boldPath);
    auto font = std::make_shared<const Font>(profile, 16);
    // measure returns width then height for the text in the style's face.
    std::pair<int, int> normal = TextStyle(font, 0).measure("Wide words");
    std::pair<int, int> bold = TextStyle(font, 2).measure("Wide words");
    EXPECT_GT(normal.first, 40);
    EXPECT_GT(normal.second, 10);
    EXPECT_GT(bold.first, normal.first);
    EXPECT_EQ(TextStyle(font, 0).measure("").first, 0);
    // A style with no font measures as zero by zero instead of failing.
    EXPECT_EQ(TextStyle(nullptr, 0).measure("x"), std::make_pair(0, 0));
    EXPECT_EQ(TextStyle(nullptr, 0).getTTFFont(), nullptr);
}

// The widest run of columns without ink between the text's first and last
// inked column (alpha above a quarter): the gap between two letters.
int widestGap(SDL_Surface* text) {
    // The surface is locked while its pixels are read directly; each row starts pitch bytes after
    // the last, and each pixel is read as a 32-bit value.
    SDL_LockSurface(text);
    std::vector<bool> inked(static_cast<size_t>(text->w), false);
    for (int y = 0; y < text->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(text->pixels) + y * text->pitch);
        for (int x = 0; x < text->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], text->format, &r, &g, &b, &a);
            // Alpha above 64 of 255 counts as ink, the quarter named above.
            if (a > 64) inked[static_cast<size_t>(x)] = true;
        }
    }
    SDL_UnlockSurface(text);
    // run restarts at every inked column, and widest is updated only when ink closes a run after
    // the first ink. For columns blank, ink, blank, blank, ink, blank, the leading blank is
    // ignored, the gap of 2 is counted and the trailing blank never closes.
    int widest = 0, run = 0;
    bool started = false;
    for (bool ink : inked) {
        if (ink) {
            if (started) widest = std::max(widest, run);
            started = true;
            run = 0;
        } else {
            ++run;
        }
    }
    return widest;
}

// Italic without a face of its own is the upright word leaned over as a
// whole: every letter stays where the font's advances put it, so no gap
// opens after a letter like T or W ("CT RL", "T AB", "W heel Dow n" from
// SDL_ttf's own slant), and the word is as wide as upright plus the lean.
TEST_F(FontFilesTest, ItalicWithoutItsFaceLeansTheUprightWordKeepingItsAdvances) {
    FontProfile profile("sans");
    profile.setFontPath(0, sansPath);
    profile.setFontPath(2, boldPath);
    auto font = std::make_shared<const Font>(profile, 16);
    for (const char* word : {"CTRL", "TAB", "Wheel", "Down", "LEFT", "Mouse"}) {
        for (int upright : {0, 2}) {
            const TextStyle straight(font, upright);
            // Style 0 leans to 1 and 2 leans to 3; the profile has no file for either, so both
            // must be slanted.
            const TextStyle leaned(font, upright == 0 ? 1 : 3);
            EXPECT_TRUE(leaned.isSlanted());
            SDL_Surface* a = straight.render(word);
            SDL_Surface* b = leaned.render(word);
            ASSERT_TRUE(a && b) << word;
            EXPECT_EQ(b->h, a->h) << word;
            // Only the width grows, by the lean: for a 19-pixel-high word, 0.207 × 19 = 3.933,
            // rounded up to 4 extra columns.
            EXPECT_EQ(b->w, a->w + static_cast<int>(std::ceil(0.207 * a->h))) << word;
            EXPECT_EQ(leaned.measure(word), std::make_pair(b->w, b->h)) << word;
            // The leaned word may not open a gap wider than the widest one in the upright word.
            EXPECT_LE(widestGap(b), widestGap(a)) << word << " in style " << upright + 1;
            SDL_FreeSurface(a);
            SDL_FreeSurface(b);
        }
    }
    // A profile with an italic file of its own draws that face as it is.
    FontProfile withItalic("sans");
    withItalic.setFontPath(0, sansPath);
    // Slot 1 has a file, so style 1 draws that face unslanted.
    withItalic.setFontPath(1, sansPath);
    EXPECT_FALSE(TextStyle(std::make_shared<const Font>(withItalic, 16), 1).isSlanted());
    EXPECT_EQ(TextStyle(nullptr, 1).render("x"), nullptr);
}

class FontMapTest : public FontFilesTest {
protected:
    // The font resource type is registered and a fresh manager is installed as the global instance
    // for each test.
    void SetUp() override {
        FontFilesTest::SetUp();
        Text::FontResourceMap::registerResourceType();
        resources = std::make_shared<Resource::GlobalResourceManager>();
        Resource::GlobalResourceManager::setInstance(resources);
    }
    // The manager and settings are dropped before SDL_ttf is stopped, so fonts held through them
    // can be released while the library is still running.
    void TearDown() override {
        resources.reset();
        settings.reset();
        FontFilesTest::TearDown();
    }

    // Gives null both when the name is missing and when the resource found is not a Font.
    std::shared_ptr<const Font> font(const std::string& name) const {
        return std::dynamic_pointer_cast<const Font>(resources->getResource(Resource::fontType, name));
    }

    std::shared_ptr<Resource::GlobalResourceManager> resources;
    std::shared_ptr<Setting::SettingManager> settings;
};

TEST_F(FontMapTest, TheGameFontListOpensOneFontPerSize) {
    ASSERT_TRUE(resources->getResourceMap(Resource::fontType)->loadList(fontFolder + "/fonts.ftd", false));
    // Each name is the profile name plus a size suffix, and each must report its own point size.
    const std::pair<const char*, int> expected[] = {{"sans", 16}, {"sansSmall", 12}, {"sansBig", 24}, {"sansHuge", 36}};
    for (const auto& entry : expected) {
        std::shared_ptr<const Font> loaded = font(entry.first);
        ASSERT_TRUE(loaded) << entry.first;
        EXPECT_EQ(loaded->getPointSize(), entry.second);
        EXPECT_EQ(loaded->getProfileName(), "sans");
        EXPECT_NE(loaded->getTTFFont(0), nullptr);
        EXPECT_NE(loaded->getTTFFont(2), loaded->getTTFFont(0));  // bold has a file of its own
    }
    EXPECT_FALSE(resources->getResource(Resource::fontType, "sansTiny"));
}

TEST_F(FontMapTest, ProfilesBecomeFontsNamedBySuffixAndAreNotKept) {
    Resource::ResourceMap* map = resources->getResourceMap(Resource::fontType);
    // A braced name, four empty paths, then pairs: 12 with the empty suffix names "menu" and 24
    // with Big names "menuBig"; "empty" has no sizes and so gives no font.
    std::istringstream list("{menu} {} {} {} {} 2 12 {} 24 Big  {empty} {} {} {} {} 0");
    ASSERT_TRUE(map->readList(list, "", false));
    ASSERT_TRUE(font("menu"));
    EXPECT_EQ(font("menu")->getPointSize(), 12);
    EXPECT_EQ(font("menuBig")->getPointSize(), 24);
    EXPECT_EQ(font("menu")->getTTFFont(0), nullptr);  // no files: text measures nothing
    // The profile is not stored under its own name, only the fonts made from it.
    EXPECT_FALSE(resources->getResource(Resource::fontType, "empty"));

    // A profile with no sizes is accepted though it yields no font; a resource that is not a
    // profile is refused and not stored.
    EXPECT_TRUE(map->add(std::make_shared<FontProfile>("nothing"), false));  // no sizes, still accepted
    EXPECT_FALSE(map->add(std::make_shared<Resource::AbstractResource>("stranger"), false));
    EXPECT_FALSE(resources->getResource(Resource::fontType, "stranger"));
}

TEST_F(FontMapTest, TheDefaultFontComesFromTheSettingWhileTheManagerLives) {
    std::istringstream list("{menu} {} {} {} {} 1 12 {}");
    resources->getResourceMap(Resource::fontType)->readList(list, "", false);
    EXPECT_FALSE(Text::getDefaultFont());  // no setting: the empty name
    // The file does not exist; the value is set in memory only.
    settings = std::make_shared<Setting::SettingManager>("no-such-config.ini");
    Setting::SettingManager::setInstance(settings);
    settings->set("font.defaultFontName", Setting::SettingValue(std::string("menu")));
    EXPECT_EQ(Text::getDefaultFont(), font("menu"));
    // A style built from an index alone takes the default font.
    EXPECT_EQ(TextStyle(2).getFont(), font("menu"));
    EXPECT_EQ(TextStyle(2).getStyleIndex(), 2);

    // This was the only pointer held here, and afterwards the default font lookup gives nothing,
    // so the installed instance does not keep the manager alive.
    resources.reset();
    EXPECT_FALSE(Text::getDefaultFont());
    EXPECT_FALSE(TextStyle().hasFont());
}

// Two fonts from one profile share a name but are different objects: equality tells them apart,
// ordering treats them as equivalent.
TEST(TextStyleTest, EqualityIsByFontObjectAndOrderByStyleThenFontName) {
    FontProfile a("a");
    FontProfile b("b");
    auto fontA = std::make_shared<const Font>(a, 10);
    auto otherA = std::make_shared<const Font>(a, 10);
    auto fontB = std::make_shared<const Font>(b, 10);

    EXPECT_EQ(TextStyle(fontA, 1), TextStyle(fontA, 1));
    EXPECT_NE(TextStyle(fontA, 1), TextStyle(otherA, 1));  // same name, another object
    EXPECT_NE(TextStyle(fontA, 1), TextStyle(fontA, 2));

    struct OrderCase {
        TextStyle first;
        TextStyle second;
        bool less;
    };
    const OrderCase cases[] = {
        {TextStyle(fontB, 0), TextStyle(fontA, 1), true},     // style index first
        {TextStyle(fontA, 1), TextStyle(fontB, 0), false},
        {TextStyle(fontA, 0), TextStyle(fontB, 0), true},     // then the font's name
        {TextStyle(fontB, 0), TextStyle(fontA, 0), false},
        {TextStyle(nullptr, 0), TextStyle(fontA, 0), true},   // no font before a font
        {TextStyle(fontA, 0), TextStyle(nullptr, 0), false},
        {TextStyle(nullptr, 0), TextStyle(nullptr, 0), false},
        {TextStyle(fontA, 0), TextStyle(otherA, 0), false},   // equivalent
        {TextStyle(otherA, 0), TextStyle(fontA, 0), false},
    };
    // The count is the number of array elements; a failing case reports its index.
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        EXPECT_EQ(cases[i].first < cases[i].second, cases[i].less) << i;
    }
}

}  // namespace
