// One frame of a small level: the game world offers its renderables to the
// registry, culled against the camera, and the lighting pass draws a lit
// sprite, a light and a shape list with the game's own shaders.
#include "graphics/render/RenderGLSupport.h"

#include "gameworld/GameWorld.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/render/CustomSpriteRenderable.h"
#include "graphics/render/LightingPass.h"
#include "graphics/render/ShapeListRenderable.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/TexturePack.h"

using namespace Project::Render;
using Project::Math::Vector2;
using Project::OpenGL::Color;
using Project::Spatial::AlignedBox2D;
using Project::Spatial::ShapeList;
using GLTest::readPixel;
using GLTest::rgb;
using RenderTest::near;

namespace {

class SceneGL : public RenderTest::RenderGLTest {
protected:
    void SetUp() override {
        RenderTest::RenderGLTest::SetUp();
        GLTest::writePng(dir.file("blue.png"), 2, 2, std::vector<GLTest::Pixel>(4, rgb(0, 0, 255)));
        auto pack = std::make_shared<Project::Texture::TexturePack>();
        ASSERT_TRUE(pack->setLayer(0, dir.file("blue.png"), Project::OpenGL::TextureParameters()));
        sprite = std::make_shared<Project::Texture::Sprite>("crate");
        sprite->setTexture(pack);
        sprite->setTextureWidth(32);
        sprite->setTextureHeight(32);
    }

    // A 32 x 32 sprite renderable centred on centre, bounded by its outline.
    std::shared_ptr<CustomSpriteRenderable> crate(const Vector2& centre) {
        auto renderable = std::make_shared<CustomSpriteRenderable>(sprite);
        renderable->setOrigin(centre);
        renderable->getRenderState().setDepth(5);
        ShapeList outline(AlignedBox2D(32, 32, Vector2()), "outline");
        world.addBoundedRenderable(renderable, false, outline, centre);
        return renderable;
    }

    // The game loop's frame: cull, draw, empty the registry.
    void frame(LightingPass& pass) {
        registry.setLayerObjects(camera);
        world.submitRenderables(registry);
        submittedLit = registry.getLayer(RenderState::renderLayer).size();
        submittedLights = registry.getLayer(RenderState::lightLayer).size();
        pass.render(view);
        registry.clearLayers();
        registry.clearLayerObjects();
    }

    GLTest::TempDir dir;
    std::shared_ptr<Project::Texture::Sprite> sprite;
    Project::World::GameWorld world;
    size_t submittedLit = 0;
    size_t submittedLights = 0;
};

// The camera shows world (-32, -32) to (32, 32). A white light over the
// upper half lies in front of everything lit; the ambient light is a
// quarter.
TEST_F(SceneGL, LitSpriteLightAndShapeList) {
    view.setAmbientLight(Color(0.25f, 0.25f, 0.25f, 1));

    std::shared_ptr<CustomSpriteRenderable> inView = crate(Vector2(-16, 0));
    std::shared_ptr<CustomSpriteRenderable> farAway = crate(Vector2(1000, 0));
    std::shared_ptr<CustomSpriteRenderable> halfIn = crate(Vector2(40, 40));

    auto light = std::make_shared<ShapeListRenderable>();
    light->addShape(AlignedBox2D(Vector2(-32, 0), Vector2(32, 32)), nullptr);
    light->getRenderState().setLayer(RenderState::lightLayer);
    light->getRenderState().setDepth(2);
    world.addRenderable(light, false);

    ShapeList lamps("lamps");
    lamps.addShape(Project::Spatial::Circle(Vector2(16, 16), 8), "lamp");
    lamps.setEntryText(0, "renderOptions: < color: #ff0000ff >");
    lamps.addShape(AlignedBox2D(Vector2(8, -24), Vector2(24, -8)), "glowing");
    lamps.setEntryText(1, "renderOptions: < glow: #00ff00ff >");
    auto shapes = std::make_shared<ShapeListRenderable>();
    shapes->loadShapeList(lamps);
    shapes->getRenderState().setDepth(4);
    world.addRenderable(shapes, false);

    LightingPass pass;
    frame(pass);
    EXPECT_EQ(submittedLit, 3u);  // the crate far away is culled
    EXPECT_EQ(submittedLights, 1u);

    EXPECT_PRED2(near, readPixel(16, 40), rgb(0, 0, 255));   // sprite under the light
    EXPECT_PRED2(near, readPixel(16, 24), rgb(0, 0, 64));    // sprite in ambient light
    EXPECT_PRED2(near, readPixel(48, 48), rgb(255, 0, 0));   // lamp under the light
    EXPECT_PRED2(near, readPixel(48, 16), rgb(64, 255, 64)); // glow shines unlit
    EXPECT_EQ(readPixel(40, 5), rgb(0, 0, 0));               // nothing drawn there

    // A renderable in front of the light is not lit by it.
    inView->getRenderState().setDepth(1);
    frame(pass);
    EXPECT_PRED2(near, readPixel(16, 40), rgb(0, 0, 64));

    // Renderables whose owners let go leave the next frame; a bounding
    // object out of view is met again only when the view reaches it, or
    // goes with the level.
    farAway.reset();
    halfIn.reset();
    shapes.reset();
    frame(pass);
    EXPECT_EQ(submittedLit, 1u);
    EXPECT_EQ(world.getCollisionManager().getObjectCount(), 2u);
    world.clear();
    EXPECT_EQ(world.getCollisionManager().getObjectCount(), 0u);
}

}  // namespace
