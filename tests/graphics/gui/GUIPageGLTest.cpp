/*
 * GL tests that draw GUI pages into a small window and read pixels back. A strip texture uploads
 * one row of given colours and reports any display size, and a late variant reports no size until
 * its first bind. A page handler draws a particle layer over the widgets. The fixture maps window
 * pixels one to one with y up and turns on alpha blending. The tests check a fill-scaled picture,
 * a slider moved by a scripted press, a text widget tinted by colour and hover, and a picture
 * fitted only once its texture loads at draw time.
 */
#include "graphics/opengl/GLTestSupport.h"

#include <memory>
#include <vector>

#include "graphics/gui/BoxLayout.h"
#include "graphics/gui/GUITestSupport.h"
#include "graphics/gui/HorizontalSliderWidget.h"
#include "graphics/gui/TextureObjectWidget.h"
#include "graphics/gui/TextureRowSequenceWidget.h"
#include "graphics/particle/BaseParticle.h"
#include "graphics/particle/GlobalParticleManager.h"
#include "graphics/particle/ParticleLayer.h"
#include "graphics/particle/ParticleLayerRenderable.h"
#include "graphics/particle/PointParticleType.h"
#include "graphics/render/RenderingInterface.h"
#include "graphics/text/TextStyle.h"
#include "graphics/texture/TextureObject.h"
#include "graphics/texture/TextureRowSequence.h"

using namespace Project;
using GLTest::Pixel;
using GLTest::readPixel;
using GLTest::rgb;

namespace {

// A GL texture of texels given left to right in one row, shown as a quad
// of the given size.
class StripTexture : public Texture::TextureObject {
public:
    // One row of RGBA texels; each Pixel's bytes are appended in order. Nearest filtering keeps
    // each texel a solid block of colour when stretched. The width and height are what the widgets
    // are told, not the texel count: four texels are reported as 80 by 20.
    StripTexture(const std::vector<Pixel>& texels, double width, double height) : width(width), height(height) {
        std::vector<unsigned char> bytes;
        for (const Pixel& texel : texels) bytes.insert(bytes.end(), texel.begin(), texel.end());
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(texels.size()), 1, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, bytes.data());
    }
    // The texture owns its GL name and deletes it when destroyed.
    ~StripTexture() override { glDeleteTextures(1, &name); }
    double getWidth() const override { return width; }
    double getHeight() const override { return height; }
    bool isLoaded() const override { return true; }
    // Binds to whatever target is asked for and always reports success, so widgets can draw it at
    // once.
    bool bind(uint32_t target) override {
        glBindTexture(target, name);
        return true;
    }

private:
    GLuint name = 0;
    double width;
    double height;
};

// The page draws its particle layer over the widgets.
class ParticlePage : public GUI::GUIPageHandler {
public:
    explicit ParticlePage(const std::shared_ptr<Particle::ParticleLayer>& layer) : renderable(layer) {}
    void renderOverlay() override {
        // Texturing is switched off first so that the particle points draw in their own colour
        // instead of sampling whatever texture is still bound.
        glDisable(GL_TEXTURE_2D);
        Render::RenderingInterface renderer;
        renderable.render(renderer);
    }

private:
    Render::ParticleLayerRenderable renderable;
};

class GUIPageGLTest : public GLTest::GLWindowTest {
protected:
    void SetUp() override {
        GLTest::GLWindowTest::SetUp();
        glMatrixMode(GL_PROJECTION);
        // An orthographic view over 0..windowSize on both axes makes one unit one pixel, with y 0
        // at the bottom, so readPixel coordinates match widget coordinates.
        glOrtho(0, GLTest::windowSize, 0, GLTest::windowSize, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    void TearDown() override {
        // Resets texturing and point size, which drawing can leave changed, before the next test.
        glDisable(GL_TEXTURE_2D);
        glPointSize(1.0f);
    }

    // Every widget, then the page, with textures on as the menus draw.
    void draw(GUI::GUIPageHost& host) {
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_TEXTURE_2D);
        host.render();
        glDisable(GL_TEXTURE_2D);
    }
};

TEST_F(GUIPageGLTest, DrawsAPageOfWidgetsAndItsParticles) {
    GUITest::ShapeResources shapes(PROJECT_DATA_DIR "/shapes.shd");
    ASSERT_TRUE(shapes.isLoaded());
    GUITest::ScriptedMouse mouse;
    auto particles = std::make_shared<Particle::GlobalParticleManager>();
    // The manager is made the global instance for this test and cleared at the end.
    Particle::GlobalParticleManager::setInstance(particles);
    auto ember = std::make_shared<Particle::PointParticleType>("ember");
    ember->setDirectionSpread(Math::AngleDelta(0.0));
    ember->setPointSize(4.0f);
    ember->getColorPack().setMainColor(OpenGL::Color(1, 0, 0, 1));
    particles->addParticleType(ember);
    particles->addParticleLayer("fg");
    std::shared_ptr<Particle::ParticleLayer> layer = particles->getParticleLayer("fg");
    // A single red 4-pixel ember at (8, 40), in the picture's half, so it shows only if it is
    // drawn after the picture.
    layer->getParticleListFor(*ember).addParticle(std::make_shared<Particle::BaseParticle>(ember, Math::Vector2(8, 40)));

    GUI::GUIPageHost host;
    auto page = std::make_shared<ParticlePage>(layer);
    host.setPageHandler(page);

    // Top half: a picture filling its area; its texture is twice as wide
    // for its height as the area, so only the middle half shows: green on
    // the left, blue on the right. Bottom half: a slider.
    auto root = std::make_shared<GUI::BoxLayout>("root", GUI::BoxLayout::vertical);
    auto picture = std::make_shared<GUI::TextureObjectWidget>("picture", &host);
    picture->setScaleMode(GUI::TextureObjectWidget::scaleFill);
    // The top half is 64 by 32, an aspect ratio of 2, while the texture's is 80 / 20 = 4. Filling
    // scales it to 128 by 32, so texels 1 and 2 (green and blue) cover x 0..32 and 32..64.
    picture->setTextureObject(std::make_shared<StripTexture>(
        std::vector<Pixel>{rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255), rgb(255, 255, 255)}, 80, 20));
    auto slider = std::make_shared<GUI::HorizontalSliderWidget>("volume", &host);
    root->addItem(picture, 1);
    root->addItem(slider, 1);
    root->setBounds(GUITest::box(0, 0, GLTest::windowSize, GLTest::windowSize));
    host.addItem(root);
    ASSERT_TRUE(slider->hasBarShape());

    draw(host);
    EXPECT_EQ(readPixel(4, 60), rgb(0, 255, 0));
    EXPECT_EQ(readPixel(28, 36), rgb(0, 255, 0));
    EXPECT_EQ(readPixel(36, 60), rgb(0, 0, 255));
    EXPECT_EQ(readPixel(60, 36), rgb(0, 0, 255));
    // The ember, drawn last.
    EXPECT_EQ(readPixel(8, 40), rgb(255, 0, 0));

    // The slider's track runs along y 16; its knob sits at the start.
    const double y = slider->getTrackStart().y();
    ASSERT_EQ(y, 16);
    const double knobX = slider->getTrackStart().x();
    // The knob covers y 8 at the start of the track, while at x 40 only the grey bar at y 16
    // shows, with y 8 black.
    EXPECT_EQ(readPixel(static_cast<int>(knobX), 8), rgb(255, 255, 255));
    Pixel bar = readPixel(40, 16);
    EXPECT_NEAR(bar[0], 128, 1);
    EXPECT_EQ(readPixel(40, 8), rgb(0, 0, 0));

    // A press on the track moves the knob there.
    mouse.moveTo(45, y);
    mouse.step();
    host.update(Timing::Time(static_cast<int32_t>(16)));
    mouse.press(0);
    mouse.step();
    host.update(Timing::Time(static_cast<int32_t>(16)));
    // After the press at x 45 the knob is there, and its old place shows only the bar.
    EXPECT_EQ(slider->getKnobPosition().x(), 45);
    draw(host);
    EXPECT_EQ(readPixel(45, 8), rgb(255, 255, 255));
    EXPECT_EQ(readPixel(static_cast<int>(knobX), 8), rgb(0, 0, 0));
    EXPECT_NEAR(readPixel(static_cast<int>(knobX), 16)[0], 128, 1);

    // Clearing the global manager keeps this test's layer from reaching later tests.
    Particle::GlobalParticleManager::setInstance(std::shared_ptr<Particle::GlobalParticleManager>());
}

TEST_F(GUIPageGLTest, ATextWidgetIsTintedByItsStateAndColour) {
    GUITest::ScriptedMouse mouse;
    GUI::GUIPageHost host;
    auto page = std::make_shared<GUI::GUIPageHandler>();
    host.setPageHandler(page);
    auto label = std::make_shared<GUI::TextureRowSequenceWidget>("label", &host);
    // The text is empty, so the one white texel added to the sequence is all the label draws.
    label->setText("", Text::TextStyle());
    auto white = std::make_shared<StripTexture>(std::vector<Pixel>{rgb(255, 255, 255)}, 20, 10);
    label->getSequence()->addObject(white, OpenGL::ColorPack());
    label->setColor(OpenGL::Color(1, 1, 0, 1));
    label->setEnabled(true);
    label->setBounds(GUITest::box(0, 0, 64, 64));
    host.addItem(label);
    // 20 x 10 in the middle of the window.
    ASSERT_EQ(label->getWidgetBox().getMinX(), 22);
    ASSERT_EQ(label->getWidgetBox().getMinY(), 27);

    draw(host);
    // White texels tinted by yellow (1, 1, 0) give yellow, while x 20 lies left of the box at 22.
    EXPECT_EQ(readPixel(30, 30), rgb(255, 255, 0));
    EXPECT_EQ(readPixel(20, 30), rgb(0, 0, 0));

    mouse.moveTo(30, 30);
    mouse.step();
    host.update(Timing::Time());
    ASSERT_EQ(label->getState(), GUI::ClickableWidget::stateHovered);
    draw(host);
    // Hovering changes the tint. Red and green drop to about 191 and 217, and blue stays 0.
    Pixel hovered = readPixel(30, 30);
    EXPECT_NEAR(hovered[0], 191, 1);
    EXPECT_NEAR(hovered[1], 217, 1);
    EXPECT_EQ(hovered[2], 0);
}

// A texture whose size is known only once it has loaded, on its first bind.
class LateStripTexture : public StripTexture {
public:
    using StripTexture::StripTexture;
    // Until the first bind, both sizes read 0 and isLoaded is false.
    double getWidth() const override { return loaded ? StripTexture::getWidth() : 0.0; }
    double getHeight() const override { return loaded ? StripTexture::getHeight() : 0.0; }
    bool isLoaded() const override { return loaded; }
    bool bind(uint32_t target) override {
        loaded = true;
        return StripTexture::bind(target);
    }

private:
    bool loaded = false;
};

TEST_F(GUIPageGLTest, AFittedPictureWhoseTextureLoadsAfterLayoutIsFittedWhenDrawn) {
    GUI::GUIPageHost host;
    auto picture = std::make_shared<GUI::TextureObjectWidget>("picture", &host);
    picture->setTextureObject(std::make_shared<LateStripTexture>(
        std::vector<Pixel>{rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255), rgb(255, 255, 255)}, 80, 20));
    // Bounds are set while the texture still reports 0 by 0, so any fitting at layout time has no
    // size to work from.
    picture->setBounds(GUITest::box(0, 0, GLTest::windowSize, GLTest::windowSize));
    host.addItem(picture);
    ASSERT_FALSE(picture->getTextureObject()->isLoaded());

    // 80 x 20 fitted into the 64 x 64 window: 64 x 16 across its middle.
    draw(host);
    EXPECT_DOUBLE_EQ(GLTest::windowSize, picture->getWidgetBox().getWidth());
    EXPECT_DOUBLE_EQ(GLTest::windowSize / 4.0, picture->getWidgetBox().getHeight());
    EXPECT_EQ(readPixel(4, 32), rgb(255, 0, 0));
    EXPECT_EQ(readPixel(60, 32), rgb(255, 255, 255));
    EXPECT_EQ(readPixel(4, 12), rgb(0, 0, 0));
    EXPECT_EQ(readPixel(4, 52), rgb(0, 0, 0));
}

}  // namespace
