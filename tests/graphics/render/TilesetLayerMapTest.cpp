/*
 * Plain tests with no fixture, for the tileset code's bookkeeping. They check how a tileset point
 * becomes a texture coordinate and how TilesetLayerMap registers named layers with a depth and
 * render layer. They also check that the map files each tile under a layer and a sprite name, with
 * one TilesetRenderable for each such pair, and that a renderable keeps polygon tiles only. Two
 * helpers build a textureless 64 x 32 sprite and the four corners of a box region.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/Triangle2D.h"
#include "graphics/render/RenderState.h"
#include "graphics/render/TilesetLayerMap.h"
#include "graphics/render/TilesetRenderable.h"
#include "graphics/texture/Sprite.h"

using namespace Project;
using namespace Project::Render;
using Math::Vector2;

namespace {

// The sprite has a size and an origin but no texture, which is all that coordinate conversion and
// name-keyed grouping use.
std::shared_ptr<const Texture::Sprite> tilesetSprite(const std::string& name, const Vector2& origin) {
    auto sprite = std::make_shared<Texture::Sprite>(name);
    sprite->setTextureWidth(64);
    sprite->setTextureHeight(32);
    sprite->setOrigin(origin);
    return sprite;
}

// The corners go a, (b.x, a.y), b, (a.x, b.y). For (0, 0) and (32, 32) that is (0, 0), (32, 0),
// (32, 32), (0, 32), counter-clockwise when a is the lower-left corner.
Container::Vector<Vector2> corners(const Vector2& a, const Vector2& b) {
    Container::Vector<Vector2> points;
    points.add(a);
    points.add(Vector2(b.x(), a.y()));
    points.add(b);
    points.add(Vector2(a.x(), b.y()));
    return points;
}

// A tileset point divided by the sprite's size, moved by its origin.
TEST(TilesetLayerMap, TextureCoordinates) {
    // 32 / 64 = 0.5 and 16 / 32 = 0.5, and a zero origin adds nothing.
    EXPECT_EQ(textureCoordinate(Vector2(32, 16), *tilesetSprite("a", Vector2(0, 0))), Vector2(0.5, 0.5));
    // -32 / 64 = -0.5 plus origin 0.5 gives 0, and 8 / 32 = 0.25 plus 0.5 gives 0.75.
    EXPECT_EQ(textureCoordinate(Vector2(-32, 8), *tilesetSprite("a", Vector2(0.5, 0.5))), Vector2(0, 0.75));
}

// Tiles of one sprite in one layer share a renderable; the same sprite in
// another layer gets its own, with that layer's depth, render layer and, in
// the light layer, additive blending. Unknown layers and missing sprites
// take nothing.
TEST(TilesetLayerMap, OneRenderablePerLayerAndSprite) {
    TilesetLayerMap map;
    std::shared_ptr<const Texture::Sprite> stone = tilesetSprite("stone", Vector2(0, 0));
    std::shared_ptr<const Texture::Sprite> moss = tilesetSprite("moss", Vector2(0, 0));
    EXPECT_TRUE(map.addLayer("back", 50, RenderState::renderLayer));
    EXPECT_TRUE(map.addLayer("glow", 10, RenderState::lightLayer));
    // A repeated layer name is refused, and the first definition's depth of 50 and render layer
    // are the ones checked later.
    EXPECT_FALSE(map.addLayer("back", 7, RenderState::lightLayer));

    Spatial::AlignedBox2D tile(Vector2(0, 0), Vector2(32, 32));
    Container::Vector<Vector2> region = corners(Vector2(0, 0), Vector2(32, 32));
    // An unknown layer and a null sprite are both refused without storing anything, as the empty
    // tileset table shows.
    EXPECT_FALSE(map.addTile(tile, region, "front", stone));
    EXPECT_FALSE(map.addTile(tile, region, "back", nullptr));
    EXPECT_TRUE(map.findLayer("back")->tilesets.isEmpty());

    EXPECT_TRUE(map.addTile(tile, region, "back", stone));
    // The same tile added twice is kept twice: no duplicate check, so the count below is 2.
    EXPECT_TRUE(map.addTile(tile, region, "back", stone));
    EXPECT_TRUE(map.addTile(tile, region, "back", moss));
    EXPECT_TRUE(map.addTile(tile, region, "glow", stone));

    const TilesetLayerMap::Layer* back = map.findLayer("back");
    ASSERT_EQ(back->tilesets.size(), 2u);
    // The tilesets of a layer are keyed by sprite name.
    const TilesetRenderable& backStone = *back->tilesets.get("stone").renderable;
    EXPECT_EQ(backStone.getTileCount(), 2u);
    EXPECT_EQ(backStone.getDepth(), 50);
    EXPECT_EQ(backStone.getLayer(), RenderState::renderLayer);
    // A render-layer renderable keeps ordinary alpha blending. The light layer below gets GL_ONE
    // as its destination instead, which makes it additive.
    EXPECT_EQ(backStone.getRenderState().getBlendDestination(), GL_ONE_MINUS_SRC_ALPHA);

    const TilesetRenderable& glowStone = *map.findLayer("glow")->tilesets.get("stone").renderable;
    EXPECT_NE(&glowStone, &backStone);
    EXPECT_EQ(glowStone.getDepth(), 10);
    EXPECT_EQ(glowStone.getLayer(), RenderState::lightLayer);
    EXPECT_EQ(glowStone.getRenderState().getBlendDestination(), GL_ONE);

    map.clear();
    EXPECT_EQ(map.getLayerCount(), 0u);
}

// Only boxes, triangles and polygons are tiles; without a sprite nothing is
// kept.
TEST(TilesetRenderable, TakesPolygonTilesOnly) {
    TilesetRenderable renderable(tilesetSprite("stone", Vector2(0, 0)));
    Container::Vector<Vector2> region = corners(Vector2(0, 0), Vector2(32, 32));
    renderable.addTile(Spatial::Triangle2D(Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)), region);
    // The circle is dropped silently, so only the triangle counts.
    renderable.addTile(Spatial::Circle(Vector2(0, 0), 4), region);
    EXPECT_EQ(renderable.getTileCount(), 1u);

    // With no sprite, even a box is not kept.
    TilesetRenderable empty(nullptr);
    empty.addTile(Spatial::AlignedBox2D(Vector2(0, 0), Vector2(1, 1)), region);
    EXPECT_EQ(empty.getTileCount(), 0u);
}

}  // namespace
