// A signal path drawn by the lighting pass as the game draws it: of a path
// that runs far beyond the view and back, every dot that reaches into the
// view is drawn, those whose middle lies just outside it too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "geometry/spatial/LineStrip2D.h"
#include "graphics/render/LightingPass.h"
#include "graphics/render/RenderGLSupport.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/TexturePack.h"
#include "signal/logic/SignalDisplayFactory.h"
#include "signal/logic/SignalPathRenderable.h"
#include "support/HeadlessLevel.h"
#include "support/LevelObjectTestSupport.h"

using namespace Project;
using GLTest::readPixel;
using GLTest::rgb;
using Math::Vector2;
using TWRender::SignalPathRenderable;

namespace {

const double dotSide = 6;

// The camera sees world (-32, -32) to (32, 32), a unit to a pixel; the dots
// are plain green squares, drawn with the fixed pipeline in their colour.
class SignalPathGL : public RenderTest::RenderGLTest {
protected:
    void SetUp() override {
        RenderTest::RenderGLTest::SetUp();
        level.set("signalPath.dotSep", 10.0);
        GLTest::writePng(dir.file("dot.png"), 6, 6, std::vector<GLTest::Pixel>(36, rgb(0, 255, 0)));
        auto pack = std::make_shared<Texture::TexturePack>();
        ASSERT_TRUE(pack->setLayer(0, dir.file("dot.png"), OpenGL::TextureParameters()));
        auto dot = std::make_shared<Texture::Sprite>("test/dot");
        dot->setTextureWidth(dotSide);
        dot->setTextureHeight(dotSide);
        dot->setTexture(pack);
        level.resources->getResourceMap(Resource::spriteType)->add(dot, true);
        auto names = std::make_shared<Resource::ResourcePathArray>("signal/pathDots");
        names->pushBack("test/dot");
        names->pushBack("test/dot");
        level.resources->getResourceMap(Resource::pathArrayType)->add(names, true);
        Shader::GlobalShaderManager::setInstance(nullptr);
        glEnable(GL_TEXTURE_2D);
    }

    void draw(const Spatial::LineStrip2D& strip) {
        std::shared_ptr<Map::MapObject> object = LevelObjectTest::mapObject("SignalPath", {}, 7);
        ASSERT_TRUE(object);
        object->setShapeIfAllowed(strip);
        std::shared_ptr<TWRender::SignalDisplay> display = TWRender::createSignalDisplay(*object);
        LevelObjectTest::parse(display, *object);
        std::shared_ptr<SignalPathRenderable> path = std::dynamic_pointer_cast<SignalPathRenderable>(display);
        ASSERT_TRUE(path);
        glClear(GL_COLOR_BUFFER_BIT);
        registry.add(*path, Render::RenderState::renderLayer);
        view.setAmbientLight(OpenGL::Color(1, 1, 1, 1));
        Render::LightingPass().render(view);
        registry.clearLayers();
    }

    HeadlessLevel level;
    GLTest::TempDir dir;
};

TEST_F(SignalPathGL, EveryDotReachingIntoTheViewIsDrawn) {
    // Out to the right far beyond the view, up a little and back through it:
    // the first edge's dots lie at x = -1004 + 10k (one at -34, its middle
    // two units left of the view), the last edge's where the walk round the
    // corners puts them.
    Spatial::LineStrip2D strip;
    for (const Vector2& point : {Vector2(-1004, 0), Vector2(1000, 0), Vector2(1000, 8), Vector2(-1000, 8)}) {
        strip.appendVertex(point);
    }
    draw(strip);
    Container::Vector<Vector2> dots;
    SignalPathRenderable::layDots(strip, 10.0, dots);
    int inView = 0;
    for (std::uint32_t i = 0; i < dots.size(); ++i) {
        const Vector2& dot = dots.get(i);
        // The pixel of the view nearest the dot's middle, where its square
        // reaches the view.
        if (std::fabs(dot.x()) >= 32 + dotSide / 2 || std::fabs(dot.y()) >= 32 + dotSide / 2) continue;
        const int x = std::min(63, std::max(0, static_cast<int>(std::floor(dot.x() + 32))));
        const int y = std::min(63, std::max(0, static_cast<int>(std::floor(dot.y() + 32))));
        EXPECT_EQ(rgb(0, 255, 0), readPixel(x, y)) << dot.x() << "," << dot.y();
        ++inView;
    }
    EXPECT_EQ(14, inView);
    // Between the dots the view stays dark.
    EXPECT_EQ(rgb(0, 0, 0), readPixel(3, 32));
}

}  // namespace
