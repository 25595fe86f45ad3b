// Text on a real context with the game's own font: a tagged line laid out
// and drawn, string textures and their cache, and a progressive reveal
// checked against layouts from the start.
#include "graphics/opengl/GLTestSupport.h"

#include <SDL_ttf.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/input/GameAction.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/math/Color.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "graphics/opengl/ColorGL.h"
#include "graphics/opengl/GLFunctions.h"
#include "graphics/opengl/GlobalOpenGLManager.h"
#include "graphics/text/FontResourceMap.h"
#include "graphics/text/FormattedTextSequencer.h"
#include "graphics/text/ProgressiveTextSequencer.h"
#include "graphics/text/TextStyle.h"
#include "graphics/text/TextTestSupport.h"
#include "graphics/texture/GlobalSpriteManager.h"
#include "graphics/texture/GlobalStringTextureManager.h"
#include "graphics/texture/GlobalTextureManager.h"
#include "graphics/texture/SpriteResourceMap.h"
#include "graphics/texture/StringTexture.h"
#include "graphics/texture/TextureRowSequence.h"

using namespace Project;
using Math::Vector2;
using Text::TextStyle;
using Texture::StringTexture;

namespace {

// The window size; drawSequence's projection and the height shift in countPixels both assume these
// values, so every pixel position in the tests depends on them.
const int width = 256;
const int height = 128;

// Runs each test on a real window and GL context. Every test gets fresh settings, GL, texture,
// string-texture, resource and input instances, the game's font list, and a one-sprite list
// written to a temporary directory.
class TextGL : public GLTest::GLWindowTest {
protected:
    // The window opens once for the whole suite, and SDL video must be up before openWindow is
    // called; per-test state is built in SetUp.
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        openWindow(width, height);
    }

    void SetUp() override {
        GLTest::GLWindowTest::SetUp();
        glViewport(0, 0, width, height);
        // The window is cleared to black before each test, so the gap and corner checks can expect
        // untouched pixels to read as zero.
        glClear(GL_COLOR_BUFFER_BIT);
        // TTF_Init must succeed before the font list below is loaded.
        ASSERT_EQ(TTF_Init(), 0);
        Text::FontResourceMap::registerResourceType();
        Texture::SpriteResourceMap::registerResourceType();
        settings = std::make_shared<Setting::SettingManager>("no-such-config.ini");
        // StringTexture's default style takes this font, as the string-texture test checks, and
        // the layout tests pass "sans" to describe to match it.
        settings->set("font.defaultFontName", Setting::SettingValue(std::string("sans")));
        Setting::SettingManager::setInstance(settings);
        // Each manager is installed as the global instance right after it is made; TearDown drops
        // the fixture's references in reverse order.
        glManager = std::make_shared<OpenGL::GlobalOpenGLManager>();
        OpenGL::GlobalOpenGLManager::setInstance(glManager);
        textures = std::make_shared<Texture::GlobalTextureManager>();
        Texture::GlobalTextureManager::setInstance(textures);
        strings = std::make_shared<Texture::GlobalStringTextureManager>();
        Texture::GlobalStringTextureManager::setInstance(strings);
        resources = std::make_shared<Resource::GlobalResourceManager>();
        Resource::GlobalResourceManager::setInstance(resources);
        // The game's own font list is loaded from the data directory; the tests use its "sans" and
        // "sansBig" entries.
        ASSERT_TRUE(resources->getResourceMap(Resource::fontType)
                        ->loadList(std::string(PROJECT_DATA_DIR) + "/fonts/fonts.ftd", false));
        // A solid green 12 x 12 image (144 pixels). Its size is the 12 in the layout test's row
        // width, and the green is read back at the gem's centre.
        GLTest::writePng(dir.file("gem.png"), 12, 12, std::vector<GLTest::Pixel>(144, GLTest::rgb(0, 255, 0)));
        // The list names the sprite "ui/gem", which the layout test's <spr ui/gem> tag looks up.
        std::ofstream(dir.file("sprites.spd")) << "{ui/gem} < col gem.png texDim: (12,12) >\n0\n";
        ASSERT_TRUE(resources->getResourceMap(Resource::spriteType)->loadList(dir.file("sprites.spd"), false));
        input = std::make_shared<Input::GlobalInputManager>();
        Input::GlobalInputManager::setInstance(input);
        // Binds jump to the space key for player 0, so <digitalInput jump> lays out as the word
        // SPACE.
        input->getMapper(0)->bindKey(Input::jumpAction, SDLK_SPACE, false);
    }

    void TearDown() override {
        input.reset();
        resources.reset();
        strings.reset();
        textures.reset();
        glManager.reset();
        settings.reset();
        // TTF_Quit runs only after the manager references, including the resources holding the
        // loaded fonts, have been dropped.
        TTF_Quit();
    }

    std::shared_ptr<const Text::Font> font(const std::string& name) const {
        // The cast yields null when the name is missing or is not a Font.
        return std::dynamic_pointer_cast<const Text::Font>(resources->getResource(Resource::fontType, name));
    }

    // Draws every textured item with its main colour, the sequence's top
    // edge at the window's top.
    static void drawSequence(const Texture::TextureSequence& sequence) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Maps one GL unit to one window pixel, with y growing up from the bottom edge.
        glOrtho(0, width, 0, height, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        // Alpha blending lets the glyph coverage in the texture's alpha fade over the black
        // background.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        for (uint32_t i = 0; i < sequence.getItemCount(); ++i) {
            const Texture::TextureSequenceItem& item = sequence.getItem(i);
            std::shared_ptr<Texture::TextureObject> texture = item.getTexture();
            // Gaps and breaks have no texture, and a texture that will not bind is skipped, so
            // neither draws anything.
            if (!texture || !texture->bind(GL_TEXTURE_2D)) continue;
            // The main colour tints the white glyph texels; this is how the key comes out red.
            OpenGL::applyColor(item.getColorPack()->getMainColor());
            // Layout y runs down from 0 into negatives, so adding height puts layout 0 at the
            // window's top. For example, an item at y = -row0 lands at height - row0.
            Vector2 corner = item.getPosition() + Vector2(0, height);
            OpenGL::drawTexturedQuad(corner, Vector2(0, 0), corner + Vector2(item.getWidth(), item.getHeight()),
                                     Vector2(1, 1));
        }
        glDisable(GL_BLEND);
        glDisable(GL_TEXTURE_2D);
    }

    // How many window pixels of the item's rectangle pass the test.
    static int countPixels(const Texture::TextureSequenceItem& item, std::function<bool(const GLTest::Pixel&)> test) {
        int x0 = static_cast<int>(item.getPosition().x());
        // This is the same height shift drawSequence uses, so the scanned rectangle is exactly the
        // one the item was drawn in.
        int y0 = static_cast<int>(item.getPosition().y()) + height;
        int count = 0;
        for (int y = y0; y < y0 + static_cast<int>(item.getHeight()); ++y) {
            for (int x = x0; x < x0 + static_cast<int>(item.getWidth()); ++x) {
                if (test(GLTest::readPixel(x, y))) ++count;
            }
        }
        return count;
    }

    // Holds gem.png and sprites.spd for the sprite list.
    GLTest::TempDir dir;
    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<OpenGL::GlobalOpenGLManager> glManager;
    std::shared_ptr<Texture::GlobalTextureManager> textures;
    std::shared_ptr<Texture::GlobalStringTextureManager> strings;
    std::shared_ptr<Resource::GlobalResourceManager> resources;
    std::shared_ptr<Input::GlobalInputManager> input;
};

TEST_F(TextGL, ATaggedLineWrapsByTheRowRulesAndDraws) {
    // The default style uses the default font "sans", and describe prints it with no suffix.
    Text::FormattedTextSequencer sequencer{TextStyle(), OpenGL::ColorPack()};
    Texture::TextureRowSequence rows;
    const TextStyle sans(font("sans"), 0);
    const TextStyle big(font("sansBig"), 0);
    // measure returns (width, height).
    const int space = sans.measure(" ").first;
    const std::pair<int, int> press = sans.measure("Press");
    const std::pair<int, int> key = sans.measure("SPACE");
    const std::pair<int, int> now = big.measure("now");
    const std::pair<int, int> go = sans.measure("go");
    ASSERT_GT(space, 0);
    // "now" must be taller than the sans words, so that it sets row 0's height and the other items
    // sit on that row's bottom.
    ASSERT_GT(now.second, press.second);
    // "go" no longer fits on the first row.
    const double rowWidth = press.first + space + key.first + space + now.first + space + 12 + space;
    // The limit is one pixel short of also fitting "go", so "go" wraps. The gap after the sprite
    // stays on row 0 and counts in its width, as getWidth below confirms.
    rows.setMaxWidth(rowWidth + go.first - 1);

    // The expectations show the tags at work: the colour tag makes the key red, <digitalInput
    // jump> becomes the bound key's name, <f sansBig> switches font, and <spr ui/gem> inserts the
    // sprite.
    sequencer.layoutText("Press <c #ff0000ff><digitalInput jump></c> <f sansBig>now</f> <spr ui/gem> go", rows);
    ASSERT_EQ(TextTest::describe(rows, "sans"), "Press _ SPACE _ now@sansBig _ [sprite] _ go");
    // 20 is Press 5 + SPACE 5 + now 3 + go 2 + the sprite 1 + four gaps at 1 each.
    EXPECT_EQ(sequencer.getCharacterCount(), 20);

    // Row 0 is as high as its highest item, and every item sits on its
    // bottom; x runs on by each item's width.
    const double row0 = now.second;
    const double expectedX[] = {0, static_cast<double>(press.first), static_cast<double>(press.first + space),
                                static_cast<double>(press.first + space + key.first)};
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows.getItem(i).getPosition(), Vector2(expectedX[i], -row0)) << i;
    }
    EXPECT_EQ(rows.getItem(0).getWidth(), press.first);
    EXPECT_EQ(rows.getItem(0).getHeight(), press.second);
    EXPECT_EQ(rows.getItem(2).getWidth(), key.first);
    EXPECT_EQ(rows.getItem(4).getHeight(), now.second);
    // The sprite starts where "now" and its gap end: rowWidth minus the sprite's 12 and the
    // trailing gap.
    EXPECT_EQ(rows.getItem(6).getPosition(), Vector2(rowWidth - 12 - space, -row0));
    EXPECT_EQ(rows.getItem(6).getWidth(), 12);  // a sprite keeps its image's size
    // Row 1 is as high as "go", so its bottom, -row0 - go.second, is also the sequence's bottom.
    EXPECT_EQ(rows.getItem(8).getPosition(), Vector2(0, -row0 - go.second));  // wrapped
    EXPECT_EQ(rows.getWidth(), rowWidth);
    EXPECT_EQ(rows.getBottom(), -row0 - go.second);

    drawSequence(rows);
    // The thresholds allow for blended glyph edges; lit catches any pixel that is not black.
    auto white = [](const GLTest::Pixel& p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; };
    auto red = [](const GLTest::Pixel& p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; };
    auto lit = [](const GLTest::Pixel& p) { return p[0] + p[1] + p[2] > 0; };
    // The counts only require that enough glyph pixels show, because exact shapes depend on how
    // the font rasterises.
    EXPECT_GT(countPixels(rows.getItem(0), white), 20);
    EXPECT_EQ(countPixels(rows.getItem(0), red), 0);
    EXPECT_GT(countPixels(rows.getItem(2), red), 20);
    EXPECT_EQ(countPixels(rows.getItem(2), white), 0);
    EXPECT_GT(countPixels(rows.getItem(4), white), 20);
    EXPECT_GT(countPixels(rows.getItem(8), white), 10);
    // This reads the gem's centre: 6 pixels left of its right end (rowWidth - space) and 6 above
    // row 0's bottom, which is at window y height - row0.
    EXPECT_EQ(GLTest::readPixel(static_cast<int>(rowWidth) - space - 6, height - static_cast<int>(row0) + 6),
              GLTest::rgb(0, 255, 0));  // the gem
    EXPECT_EQ(countPixels(rows.getItem(1), lit), 0);  // gaps stay empty
    // A corner away from every item stays at the cleared black.
    EXPECT_EQ(GLTest::readPixel(width - 2, 2), GLTest::rgb(0, 0, 0));
}

TEST_F(TextGL, StringTexturesRenderShareAndRebuild) {
    const TextStyle sans(font("sans"), 0);
    // A default StringTexture has no text and renders nothing until text is set.
    StringTexture empty;
    EXPECT_EQ(empty.getText(), "");
    EXPECT_EQ(empty.getStyle().getFont(), font("sans"));  // the default style
    EXPECT_FALSE(empty.isLoaded());
    EXPECT_EQ(empty.getNaturalWidth(), 0);
    EXPECT_EQ(empty.getNaturalHeight(), 0);
    EXPECT_FALSE(empty.bind(GL_TEXTURE_2D));
    // Setting text renders it at once.
    empty.setText("Hi");
    EXPECT_TRUE(empty.isLoaded());
    EXPECT_EQ(empty.getNaturalWidth(), sans.measure("Hi").first);
    EXPECT_EQ(empty.getNaturalHeight(), sans.measure("Hi").second);

    StringTexture a("Same", sans);
    StringTexture b("Same", sans);
    // Style index 2, which describe prints as /b, gets its own cache entry and a wider rendering.
    StringTexture bold("Same", TextStyle(font("sans"), 2));
    EXPECT_EQ(a.getReference(), b.getReference());  // one rendering, one GL texture
    EXPECT_NE(a.getReference(), bold.getReference());
    EXPECT_GT(bold.getNaturalWidth(), a.getNaturalWidth());
    // The three entries are "Hi", plain "Same" shared by a and b, and bold "Same".
    EXPECT_EQ(strings->getCache().getCount(), 3u);

    // Holding the reference keeps it alive, so the comparison below is between live references.
    std::shared_ptr<Texture::StringTextureRef> shown = a.getReference();
    a.setText("Same");
    a.setStyle(sans);
    a.setTextAndStyle("Same", sans);
    EXPECT_EQ(a.getReference(), shown);  // nothing changed, nothing rendered
    // A real change of text makes a new rendering and reference.
    a.setTextAndStyle("Other", sans);
    EXPECT_EQ(a.getText(), "Other");
    EXPECT_TRUE(a.isLoaded());
    EXPECT_EQ(a.getNaturalWidth(), sans.measure("Other").first);

    // A display-mode switch drops every GL name and renders the text again.
    const double textWidth = a.getNaturalWidth();
    // After releaseAll, isLoaded turns false, which shows the string texture follows the GL
    // manager's release and recreate.
    ASSERT_TRUE(glManager->releaseAll());
    EXPECT_FALSE(a.isLoaded());
    ASSERT_TRUE(glManager->recreateAll());
    ASSERT_TRUE(a.isLoaded());
    EXPECT_EQ(a.getNaturalWidth(), textWidth);
    ASSERT_TRUE(a.bind(GL_TEXTURE_2D));
    int texWidth = 0, texHeight = 0;
    // Reads back what recreateAll rendered into the bound texture.
    std::vector<unsigned char> texels = GLTest::readBoundTexture(texWidth, texHeight);
    // The texture is exactly as wide as the text.
    EXPECT_EQ(texWidth, static_cast<int>(textWidth));
    int inked = 0;
    for (int y = 0; y < texHeight; ++y) {
        for (int x = 0; x < texWidth; ++x) {
            GLTest::Pixel p = GLTest::texel(texels, texWidth, x, y);
            EXPECT_EQ(p[0], 255);  // white glyphs: the drawing colour tints them
            // The glyph shape lies in alpha, while red stays 255 on every texel, so alpha above
            // 128 counts as ink.
            if (p[3] > 128) ++inked;
        }
    }
    EXPECT_GT(inked, 20);

    // Text too wide for an image: no texture, and it takes no room.
    StringTexture endless(std::string(5000, 'W'), sans);
    EXPECT_FALSE(endless.isLoaded());
    // The drawn size, not only the natural size, is zero.
    EXPECT_EQ(endless.getWidth(), 0);
    EXPECT_EQ(endless.getHeight(), 0);
}

TEST_F(TextGL, TheStringCacheKeepsTextsInUseAndDropsTheRest) {
    // The setting is made before a new manager is created, and the test relies on that manager's
    // cache taking the limit of 1.
    settings->set("stringTex.dynamicCacheSize", Setting::SettingValue(1));
    strings = std::make_shared<Texture::GlobalStringTextureManager>();
    Texture::GlobalStringTextureManager::setInstance(strings);
    // This reference points into the manager that strings now holds.
    const Texture::GlobalStringTextureManager::Cache& cache = strings->getCache();
    const TextStyle sans(font("sans"), 0);

    auto one = std::make_unique<StringTexture>("one", sans);
    auto two = std::make_unique<StringTexture>("two", sans);
    EXPECT_EQ(cache.getCount(), 2u);  // both shown: neither can go
    one->setText("three");            // "one" is shown no more and goes
    EXPECT_EQ(cache.getCount(), 2u);
    EXPECT_FALSE(cache.contains(Texture::StringTextureKey("one", sans)));

    EXPECT_FALSE(strings->getStringTexture("", sans));  // nothing cached for nothing
    EXPECT_FALSE(strings->getStringTexture("x", TextStyle(nullptr, 0)));
    // Neither empty text nor a null font adds an entry.
    EXPECT_EQ(cache.getCount(), 2u);

    StringTexture boldTwo("two", TextStyle(font("sans"), 2));
    // Three entries exceed the limit of 1, yet all of them are shown, so none goes.
    EXPECT_EQ(cache.getCount(), 3u);  // the same text in another style
    EXPECT_NE(boldTwo.getReference(), two->getReference());

    // This keeps plain "two" in use after two is reset, until oldTwo itself is reset.
    std::shared_ptr<Texture::StringTextureRef> oldTwo = two->getReference();
    two.reset();
    one.reset();
    oldTwo.reset();
    StringTexture four("four", sans);  // the unused ones go, down to the limit
    EXPECT_EQ(cache.getCount(), 2u);   // "two" in bold and "four" are shown
    // Plain "two", with no holder left, was dropped.
    EXPECT_FALSE(cache.contains(Texture::StringTextureKey("two", sans)));

    StringTexture again("two", sans);  // rendered again on demand
    EXPECT_TRUE(again.isLoaded());
    EXPECT_EQ(again.getNaturalWidth(), sans.measure("two").first);
}

TEST_F(TextGL, ProgressiveTextRevealsStepByStepAsALayoutFromTheStartWould) {
    // As the steps show, <p m300> pauses 300 ms and <spd 2> doubles the speed; <b> and <i> change
    // only the style.
    const std::string text = "Hello <b>there</b>,<p m300> brave <spd 2>new world of <i>words</i>";
    auto rows = std::make_shared<Texture::TextureRowSequence>();
    // A width of 90 forces the words to wrap, as the row count at the end checks.
    rows->setMaxWidth(90);
    Text::ProgressiveTextSequencer progressive;
    // Each character takes 50 ms at speed 1.
    progressive.setCharacterDelay(Timing::Time(static_cast<int32_t>(50)));
    progressive.setTarget(rows);
    progressive.setText(text);

    struct Step {
        int32_t dt;
        int32_t count;
        bool waiting;
    };
    // At 50 ms per character, 600 ms reveals 12. The pause then holds until 950 ms, the next 300
    // ms add 6 more to reach 19, and after <spd 2> each character takes 25 ms. 37 is the whole
    // text without its tags.
    const Step steps[] = {
        {600, 12, false},  // "Hello there," and the pause is next
        {50, 12, true},    // the next character meets the pause
        {249, 12, true},
        {1, 12, true},
        {50, 13, false},  // 300 ms later than it would have come
        {300, 19, false},
        {50, 20, false},  // through the speed tag: twice as fast from here
        {50, 22, false},
        {5000, 37, false},
    };
    for (const Step& step : steps) {
        progressive.update(Timing::Time(step.dt));
        // Centring happens after every update, the same way as for the fresh layout below.
        rows->centerRows();
        EXPECT_EQ(progressive.getCharacterCount(), step.count) << step.dt;
        EXPECT_EQ(progressive.isWaiting(), step.waiting) << step.count;

        Text::FormattedTextSequencer fresh{TextStyle(), OpenGL::ColorPack()};
        Texture::TextureRowSequence freshRows;
        freshRows.setMaxWidth(90);
        // The fresh layout is cut off at the same count, so the reveal must place items exactly
        // where a layout from the start would.
        fresh.setCharacterLimit(progressive.getCharacterCount());
        fresh.layoutText(text, freshRows);
        freshRows.centerRows();
        // ASSERT ends the loop on a mismatch, so positions are compared only between item lists
        // that match.
        ASSERT_EQ(TextTest::describe(*rows, "sans"), TextTest::describe(freshRows, "sans"));
        for (uint32_t i = 0; i < freshRows.getItemCount(); ++i) {
            EXPECT_EQ(rows->getItem(i).getPosition(), freshRows.getItem(i).getPosition()) << i;
        }
    }
    EXPECT_TRUE(progressive.isComplete());
    EXPECT_GT(rows->getRowCount(), 1u);  // the words wrapped
    EXPECT_EQ(progressive.getSpeed(), 2.0);
}

}  // namespace
