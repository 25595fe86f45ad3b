// What the general renderables draw: solid-colour walls culled by their
// bounds or their index, shape lists with their per-shape options, texture
// sequences through the lighting pass, and sprites culled against the view.
#include "graphics/render/RenderGLSupport.h"

#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/render/CustomSpriteRenderable.h"
#include "graphics/render/LightingPass.h"
#include "graphics/render/RenderingInterface.h"
#include "graphics/render/ShapeListRenderable.h"
#include "graphics/render/SolidColorRenderable.h"
#include "graphics/render/TextureSequenceRenderable.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/TexturePack.h"
#include "graphics/texture/TextureRowSequence.h"

using namespace Project::Render;
using Project::Math::Vector2;
using Project::OpenGL::Color;
using Project::Spatial::AlignedBox2D;
using Project::Spatial::Circle;
using GLTest::readPixel;
using GLTest::rgb;
using RenderTest::near;

namespace {

class RenderablesGL : public RenderTest::RenderGLTest {
protected:
    // Draws the renderable directly with the fixed pipeline through the
    // camera, culling against region.
    void drawPlain(BaseRenderable& renderable, const Project::Spatial::SpatialObject2D* region) {
        shaders->unuse();
        camera->applyProjection();
        RenderingInterface renderer;
        renderer.setViewRegion(region);
        renderer.setCurrentColor(renderable.getRenderState().getColorPack().getMainColor());
        renderable.render(renderer);
    }

    static void clearScreen() { glClear(GL_COLOR_BUFFER_BIT); }
};

TEST_F(RenderablesGL, SolidColourDrawsAllItsShapesOnceItsBoundsMeetTheView) {
    SolidColorRenderable walls;
    walls.getRenderState().getColorPack().setMainColor(Color(1, 0, 0, 1));
    walls.addShape(AlignedBox2D(Vector2(-30, -30), Vector2(-20, -20)));
    walls.addShape(AlignedBox2D(Vector2(20, 20), Vector2(30, 30)));

    AlignedBox2D nearFirst(Vector2(-32, -32), Vector2(-25, -25));
    drawPlain(walls, &nearFirst);
    EXPECT_EQ(readPixel(7, 7), rgb(255, 0, 0));
    EXPECT_EQ(readPixel(57, 57), rgb(255, 0, 0));  // outside the region, drawn with the rest

    clearScreen();
    AlignedBox2D away(Vector2(100, 100), Vector2(120, 120));
    drawPlain(walls, &away);
    EXPECT_EQ(readPixel(7, 7), rgb(0, 0, 0));

}

TEST_F(RenderablesGL, IndexedSolidColourDrawsOnlyTheShapesNearTheView) {
    // A wall of 8 x 8 tiles over the whole view, indexed, then one more tile.
    SolidColorRenderable walls;
    for (int x = -32; x < 32; x += 8) {
        for (int y = -32; y < 24; y += 8) walls.addShape(AlignedBox2D(Vector2(x, y), Vector2(x + 7, y + 7)));
    }
    walls.buildIndex();
    walls.addShape(AlignedBox2D(Vector2(-32, 24), Vector2(-25, 31)));
    EXPECT_TRUE(walls.usesIndex());
    AlignedBox2D corner(Vector2(-31, 25), Vector2(-29, 27));
    drawPlain(walls, &corner);
    EXPECT_EQ(readPixel(3, 59), rgb(255, 255, 255));  // the tile added after the index
    EXPECT_EQ(readPixel(59, 3), rgb(0, 0, 0));        // the far corner's tiles
}

TEST_F(RenderablesGL, ShapeListDrawsEachShapeWithItsOptions) {
    Project::Spatial::ShapeList list("lamps");
    list.addShape(AlignedBox2D(Vector2(-29.5, -29.5), Vector2(-9.5, -9.5)), "outline");
    list.setEntryText(0, "renderOptions: < filled: 0 >");
    list.addShape(AlignedBox2D(Vector2(10, -30), Vector2(30, -10)), "red");
    list.setEntryText(1, "renderOptions: < color: #ff0000ff >");
    ShapeListRenderable renderable;
    renderable.loadShapeList(list);
    renderable.getDefaultOptions().color = Color(0, 0, 1, 1);
    drawPlain(renderable, nullptr);
    EXPECT_EQ(readPixel(12, 12), rgb(0, 0, 0));    // an outline leaves its inside
    EXPECT_EQ(readPixel(2, 12), rgb(0, 0, 255));   // in the default colour
    EXPECT_EQ(readPixel(52, 12), rgb(255, 0, 0));  // its own colour

    // A circle of 8 segments is an octagon: a point near the rim between two
    // corners lies outside it and inside the true circle.
    for (int segments : {8, 64}) {
        ShapeListRenderable circle;
        ShapeRenderOptions options;
        options.segments = segments;
        circle.addShape(Circle(Vector2(), 28), &options);
        clearScreen();
        drawPlain(circle, nullptr);
        EXPECT_EQ(readPixel(56, 42), segments == 8 ? rgb(0, 0, 0) : rgb(255, 255, 255)) << segments;
        EXPECT_EQ(readPixel(32, 32), rgb(255, 255, 255));
    }
}

TEST_F(RenderablesGL, TextureSequenceDrawsItsItemsFromItsOrigin) {
    GLTest::TempDir dir;
    GLTest::writePng(dir.file("green.png"), 2, 2, std::vector<GLTest::Pixel>(4, rgb(0, 255, 0)));
    auto texture = std::make_shared<Project::Texture::TexturePack>();
    ASSERT_TRUE(texture->setLayer(0, dir.file("green.png"), Project::OpenGL::TextureParameters()));
    texture->setForcedWidth(16);
    texture->setForcedHeight(16);
    auto sequence = std::make_shared<Project::Texture::TextureRowSequence>();
    Project::OpenGL::ColorPack half(Color(0.5f, 0.5f, 0.5f, 1));
    sequence->addObject(texture, half);
    sequence->addObject(texture, Project::OpenGL::ColorPack());

    auto text = std::make_shared<TextureSequenceRenderable>();
    text->setSequence(sequence);
    text->setOriginPoint(Vector2(-16, 8));
    text->submitIfVisible(registry.getInterface());
    view.setAmbientLight(Color(1, 1, 1, 1));  // everything at its own colour
    LightingPass pass;
    pass.render(view);
    EXPECT_PRED2(near, readPixel(20, 32), rgb(0, 128, 0));  // first item in its half colour
    EXPECT_PRED2(near, readPixel(44, 32), rgb(0, 255, 0));
    EXPECT_EQ(readPixel(20, 44), rgb(0, 0, 0));  // above the origin: nothing
    EXPECT_EQ(readPixel(52, 32), rgb(0, 0, 0));
}

// Sprites whose bounds miss the view are neither filed nor drawn; one across
// the view's edge is, and the picture is the one drawn without culling. A
// sprite the view comes back to is filed again.
TEST_F(RenderablesGL, SpritesAreCulledAgainstTheView) {
    GLTest::TempDir dir;
    GLTest::writePng(dir.file("green.png"), 2, 2, std::vector<GLTest::Pixel>(4, rgb(0, 255, 0)));
    auto texture = std::make_shared<Project::Texture::TexturePack>();
    ASSERT_TRUE(texture->setLayer(0, dir.file("green.png"), Project::OpenGL::TextureParameters()));
    auto sprite = std::make_shared<Project::Texture::Sprite>("green");
    sprite->setTexture(texture);
    sprite->setTextureWidth(16);
    sprite->setTextureHeight(16);
    sprite->setOrigin(Vector2(0, 0));
    view.setAmbientLight(Color(1, 1, 1, 1));

    // The camera shows (-32, -32) to (32, 32): one sprite inside, one across
    // the right edge (x 28 to 44), one far away to the right, one beyond the
    // bottom edge by less than the margin.
    std::vector<std::shared_ptr<CustomSpriteRenderable>> sprites;
    for (Vector2 origin : {Vector2(-8, -8), Vector2(28, 0), Vector2(500, 0), Vector2(0, -50)}) {
        sprites.push_back(std::make_shared<CustomSpriteRenderable>(sprite));
        sprites.back()->setOrigin(origin);
    }
    // Files every sprite with the camera as the view, or with no view (no
    // culling); draws them; gives the number filed and the whole picture.
    auto frame = [&](bool cull, std::vector<GLTest::Pixel>& picture) {
        glClear(GL_COLOR_BUFFER_BIT);
        if (cull) registry.setLayerObjects(camera);
        for (const auto& each : sprites) each->submitIfVisible(registry.getInterface());
        const std::size_t filed = registry.getLayer(RenderState::renderLayer).size();
        LightingPass pass;
        pass.render(view);
        registry.clearLayers();
        registry.clearLayerObjects();
        picture.clear();
        for (int y = 0; y < GLTest::windowSize; ++y) {
            for (int x = 0; x < GLTest::windowSize; ++x) picture.push_back(readPixel(x, y));
        }
        return filed;
    };

    std::vector<GLTest::Pixel> culled;
    std::vector<GLTest::Pixel> whole;
    EXPECT_EQ(frame(true, culled), 3u);  // the far one stays out
    EXPECT_EQ(frame(false, whole), 4u);
    EXPECT_TRUE(culled == whole);
    EXPECT_PRED2(near, readPixel(62, 40), rgb(0, 255, 0));  // the part inside the view of the one across the edge
    EXPECT_PRED2(near, readPixel(28, 28), rgb(0, 255, 0));

    camera->setCenter(Vector2(508, 8));  // the far sprite fills the view's middle
    EXPECT_EQ(frame(true, culled), 1u);
    EXPECT_PRED2(near, readPixel(32, 32), rgb(0, 255, 0));
    EXPECT_EQ(readPixel(5, 5), rgb(0, 0, 0));
    camera->setCenter(Vector2(0, 0));
    EXPECT_EQ(frame(true, culled), 3u);
    EXPECT_TRUE(culled == whole);
}

}  // namespace
