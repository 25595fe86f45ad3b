// The sample level drawn as the game draws it: the parser builds the world,
// the world offers its renderables through the camera and the lighting pass
// draws wall colours, tiles and, when the map asks for them, the outlines
// of the static walls.
#include "effect/StaticCollisionRenderable.h"
#include "gameworld/GameWorld.h"
#include "graphics/render/LightingPass.h"
#include "graphics/render/RenderGLSupport.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/TexturePack.h"
#include "level/parser/ParserTestSupport.h"
#include "level/parser/TWMapParser.h"

using namespace Project;
using GLTest::readPixel;
using GLTest::rgb;
using Math::Vector2;
using RenderTest::near;

namespace {

const std::string sampleLevel = ParserTest::dataDir + "/map/sampleLevel.fhm";

// The sample level's tileset, 64 x 32: the left half red, the right half
// blue. The camera looks at world (48.5, 16.5) to (112.5, 80.5), so that
// pixel (x, y) shows world (x + 48.5, y + 16.5): the floor's wall colour
// below row 15, the tiles on rows 15 to 47 (two showing the tileset's left
// half up to column 47, one its right half), the floor's top edge (y 32)
// between rows 15 and 16.
class LevelDrawGL : public RenderTest::RenderGLTest {
protected:
    LevelDrawGL() : services(ParserTest::dataDir + "/map/mapProfile.mpf") {}

    void SetUp() override {
        RenderTest::RenderGLTest::SetUp();
        std::vector<GLTest::Pixel> pixels;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 64; ++x) pixels.push_back(x < 32 ? rgb(255, 0, 0) : rgb(0, 0, 255));
        }
        GLTest::writePng(dir.file("stone.png"), 64, 32, pixels);
        auto pack = std::make_shared<Texture::TexturePack>();
        ASSERT_TRUE(pack->setLayer(0, dir.file("stone.png"), OpenGL::TextureParameters()));
        services.addSprite("tileset/stone", 64, 32)->setTexture(pack);
        view.setAmbientLight(OpenGL::Color(1, 1, 1, 1));
        camera->setCenter(Vector2(80.5, 48.5));
        // The fixed pipeline draws every renderable in its plain colours, so
        // the pixels read back are the level's own colours (the unit keeps
        // texturing on; untextured things bind texture 0).
        Shader::GlobalShaderManager::setInstance(nullptr);
        glEnable(GL_TEXTURE_2D);
    }

    void drawLevel() {
        TWMap::TWMapParser parser;
        ASSERT_TRUE(ParserTest::readLevel(parser, sampleLevel));
        parser.buildWorld(world);
        parser.reset();
        glClear(GL_COLOR_BUFFER_BIT);
        registry.setLayerObjects(camera);
        world.submitRenderables(registry);
        Render::LightingPass().render(view);
        registry.clearLayers();
        registry.clearLayerObjects();
    }

    ParserTest::LevelServices services;
    GLTest::TempDir dir;
    World::GameWorld world;
};

TEST_F(LevelDrawGL, TilesWallColourAndStaticCollisionOutlines) {
    TWRender::registerStaticCollisionRenderable(*services.factories);
    drawLevel();
    const GLTest::Pixel wallColor = rgb(0x2e, 0x34, 0x40);
    EXPECT_PRED2(near, readPixel(8, 30), rgb(255, 0, 0));          // first tile
    EXPECT_PRED2(near, readPixel(30, 30), rgb(255, 0, 0));         // its mirrored neighbour
    EXPECT_PRED2(near, readPixel(56, 30), rgb(0, 0, 255));         // the tile of the right half
    EXPECT_PRED2(near, readPixel(30, 8), wallColor);               // the floor
    EXPECT_PRED2(near, readPixel(30, 15), rgb(0x9a, 0x9a, 0x9a));  // its outline, over the tiles
    EXPECT_EQ(readPixel(30, 56), rgb(0, 0, 0));                    // nothing above the tiles

    // Without a maker of the outlines the tiles reach down to the floor.
    services.factories->setStaticCollisionFactory(nullptr);
    drawLevel();
    EXPECT_PRED2(near, readPixel(30, 15), rgb(255, 0, 0));
    EXPECT_PRED2(near, readPixel(30, 8), wallColor);
}

}  // namespace
