// Tiles drawn from a tileset texture through the lighting pass: texture
// coordinates per vertex, the primitive per vertex count, and tiles found
// far outside the tree's box.
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/Triangle2D.h"
#include "graphics/render/LightingPass.h"
#include "graphics/render/RenderGLSupport.h"
#include "graphics/render/TilesetRenderable.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/TexturePack.h"

using namespace Project::Render;
using GLTest::readPixel;
using GLTest::rgb;
using Project::Container::Vector;
using Project::Math::Vector2;
using RenderTest::near;

namespace {

// A 64 x 32 tileset: the left half red, the right half blue, its origin at
// the bottom-left corner.
class TilesetGL : public RenderTest::RenderGLTest {
protected:
    void SetUp() override {
        RenderTest::RenderGLTest::SetUp();
        std::vector<GLTest::Pixel> pixels;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 64; ++x) pixels.push_back(x < 32 ? rgb(255, 0, 0) : rgb(0, 0, 255));
        }
        GLTest::writePng(dir.file("tileset.png"), 64, 32, pixels);
        auto pack = std::make_shared<Project::Texture::TexturePack>();
        ASSERT_TRUE(pack->setLayer(0, dir.file("tileset.png"), Project::OpenGL::TextureParameters()));
        sprite = std::make_shared<Project::Texture::Sprite>("tileset");
        sprite->setTexture(pack);
        sprite->setTextureWidth(64);
        sprite->setTextureHeight(32);
        sprite->setOrigin(Vector2(0, 0));
        view.setAmbientLight(Project::OpenGL::Color(1, 1, 1, 1));
    }

    void frame(TilesetRenderable& tiles) {
        registry.setLayerObjects(camera);
        tiles.submitIfVisible(registry.getInterface());
        LightingPass pass;
        pass.render(view);
        registry.clearLayers();
        registry.clearLayerObjects();
    }

    static Vector<Vector2> region(std::initializer_list<Vector2> points) {
        Vector<Vector2> list;
        for (const Vector2& point : points) list.add(point);
        return list;
    }

    GLTest::TempDir dir;
    std::shared_ptr<Project::Texture::Sprite> sprite;
};

// The camera shows world (-32, -32) to (32, 32). Left: a box showing the
// tileset's blue half; right: a triangle and a hexagon showing its red half.
TEST_F(TilesetGL, TexturedTilesOfEveryVertexCount) {
    TilesetRenderable tiles(sprite);
    tiles.addTile(Project::Spatial::AlignedBox2D(Vector2(-32, -32), Vector2(0, 0)),
                  region({Vector2(32, 0), Vector2(64, 0), Vector2(64, 32), Vector2(32, 32)}));
    tiles.addTile(Project::Spatial::Triangle2D(Vector2(0, 0), Vector2(32, 0), Vector2(0, 32)),
                  region({Vector2(0, 0), Vector2(16, 0), Vector2(0, 16)}));
    Project::Spatial::ConvexPolygon2D hexagon;
    for (Vector2 point :
         {Vector2(8, -24), Vector2(24, -24), Vector2(30, -16), Vector2(24, -8), Vector2(8, -8), Vector2(2, -16)}) {
        hexagon.appendVertex(point);
    }
    tiles.addTile(hexagon, region({Vector2(4, 4), Vector2(12, 4), Vector2(16, 8), Vector2(12, 12), Vector2(4, 12),
                                   Vector2(0, 8)}));
    frame(tiles);

    EXPECT_PRED2(near, readPixel(16, 16), rgb(0, 0, 255));  // the box
    EXPECT_PRED2(near, readPixel(40, 40), rgb(255, 0, 0));  // inside the triangle
    EXPECT_EQ(readPixel(60, 60), rgb(0, 0, 0));             // beyond its long side
    EXPECT_PRED2(near, readPixel(48, 16), rgb(255, 0, 0));  // the hexagon's centre
    EXPECT_EQ(readPixel(16, 48), rgb(0, 0, 0));             // no tile there
}

// Tiles far beyond the tree's 1000 x 1000 box are held by the root and
// drawn when the view reaches them, also one that lies across the view's
// edge.
TEST_F(TilesetGL, FarTileIsStillDrawn) {
    TilesetRenderable tiles(sprite);
    const Vector<Vector2> red = region({Vector2(0, 0), Vector2(32, 0), Vector2(32, 32), Vector2(0, 32)});
    tiles.addTile(Project::Spatial::AlignedBox2D(Vector2(5000, 5000), Vector2(5032, 5032)), red);
    tiles.addTile(Project::Spatial::AlignedBox2D(Vector2(5044, 4960), Vector2(5076, 4992)), red);
    tiles.addTile(Project::Spatial::AlignedBox2D(Vector2(9000, 5000), Vector2(9032, 5032)), red);
    camera->setCenter(Vector2(5016, 5016));
    frame(tiles);
    EXPECT_PRED2(near, readPixel(32, 32), rgb(255, 0, 0));
    EXPECT_PRED2(near, readPixel(62, 2), rgb(255, 0, 0));  // the corner of the one across the edge
    EXPECT_EQ(readPixel(5, 5), rgb(0, 0, 0));
}

}  // namespace
