// Sprites on a real context: where a placed and a stretched sprite land,
// dynamically loaded sprites and their cache, and a posed skeleton drawing
// its slot items.
#include "graphics/opengl/GLTestSupport.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/math/Angle.h"
#include "foundation/math/Transform2D.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "graphics/animation/AppliedPose.h"
#include "graphics/animation/Pose.h"
#include "graphics/animation/PoseRenderer.h"
#include "graphics/animation/PoseSlotDrawInfo.h"
#include "graphics/animation/Skeleton.h"
#include "graphics/texture/BaseTextureBinder.h"
#include "graphics/texture/GlobalSpriteManager.h"
#include "graphics/texture/GlobalTextureManager.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/SpriteInstance.h"
#include "graphics/texture/SpriteResourceMap.h"
#include "graphics/texture/TexturePack.h"

using namespace Project;
using GLTest::rgb;
using Math::Vector2;
using Texture::Sprite;

namespace {

// Expected colours for readPixel. Black is the background that expectRectangle demands just
// outside every drawn shape, so each test clears to it before drawing again.
const GLTest::Pixel black = rgb(0, 0, 0);
const GLTest::Pixel red = rgb(255, 0, 0);
const GLTest::Pixel green = rgb(0, 255, 0);
const GLTest::Pixel blue = rgb(0, 0, 255);

class SpriteGL : public GLTest::GLWindowTest {
protected:
    // Order matters: the context comes first, then the sprite resource type is registered before
    // the list is loaded. The cache limit of 2 is set before the sprite manager is created, and
    // the dynamic-loading test counts evictions against that limit.
    void SetUp() override {
        GLTest::GLWindowTest::SetUp();
        Texture::SpriteResourceMap::registerResourceType();
        settings = std::make_shared<Setting::SettingManager>("no-such-config.ini");
        settings->set("sprite.dynamicCacheSize", Setting::SettingValue(2));
        Setting::SettingManager::setInstance(settings);
        textures = std::make_shared<Texture::GlobalTextureManager>();
        Texture::GlobalTextureManager::setInstance(textures);
        sprites = std::make_shared<Texture::GlobalSpriteManager>();
        Texture::GlobalSpriteManager::setInstance(sprites);
        resources = std::make_shared<Resource::GlobalResourceManager>();
        Resource::GlobalResourceManager::setInstance(resources);

        // The images are only 4 pixels wide. Each sprite's drawn size comes from texDim in the
        // list, so box draws 12 x 8 world units from a 4 x 4 image.
        GLTest::writePng(dir.file("red.png"), 4, 4, std::vector<GLTest::Pixel>(16, red));
        GLTest::writePng(dir.file("green.png"), 4, 4, std::vector<GLTest::Pixel>(16, green));
        std::vector<GLTest::Pixel> split(32, red);  // top half red, bottom half blue
        for (int i = 16; i < 32; ++i) split[i] = blue;
        GLTest::writePng(dir.file("split.png"), 4, 8, split);
        // Each entry gives a braced name, its colour image, the texture size, an optional origin
        // and dynLoad flag, then an anchor count and that many braced names with points. rope has
        // one anchor, stretchTarget at (0.5,0.75). The three dyn sprites get no texture when the
        // list loads.
        std::ofstream(dir.file("sprites.spd")) << "{box} < col red.png texDim: (12,8) origin: (0.25,0.5) > 0\n"
                                                  "{redBox} < col red.png texDim: (12,8) > 0\n"
                                                  "{greenBox} < col green.png texDim: (12,8) > 0\n"
                                                  "{rope} < col split.png texDim: (8,16) origin: (0.5,0.25) > "
                                                  "1 {stretchTarget} (0.5,0.75)\n"
                                                  "{dynA} < col red.png texDim: (4,4) dynLoad: 1 > 0\n"
                                                  "{dynB} < col green.png texDim: (4,4) dynLoad: 1 > 0\n"
                                                  "{dynC} < col split.png texDim: (4,8) dynLoad: 1 > 0\n";
        // Every test depends on this list, so a failed load stops the test here.
        ASSERT_TRUE(resources->getResourceMap(Resource::spriteType)->loadList(dir.file("sprites.spd"), false));

        // One world unit per window pixel, so readPixel(x, y) samples the world point (x + 0.5, y
        // + 0.5).
        glMatrixMode(GL_PROJECTION);
        glOrtho(0, GLTest::windowSize, 0, GLTest::windowSize, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glEnable(GL_TEXTURE_2D);
    }

    // The managers are dropped in the reverse order of their creation, the resources holding the
    // sprites first.
    void TearDown() override {
        glDisable(GL_TEXTURE_2D);
        resources.reset();
        sprites.reset();
        textures.reset();
        settings.reset();
    }

    // Null when no resource has that name or when the resource is not a Sprite, because
    // dynamic_pointer_cast yields null in that case.
    std::shared_ptr<const Sprite> sprite(const std::string& name) const {
        return std::dynamic_pointer_cast<const Sprite>(resources->getResource(Resource::spriteType, name));
    }

    // The pixels at the pixel centres x + 0.5 in [x0, x1) and y + 0.5 in
    // [y0, y1) are all the colour, and the ring just outside is black.
    static void expectRectangle(int x0, int y0, int x1, int y1, const GLTest::Pixel& color) {
        // Both loops run one pixel past each side, so a shape one pixel too large fails on the
        // black ring. ASSERT stops at the first wrong pixel rather than reporting every one.
        for (int y = y0 - 1; y <= y1; ++y) {
            for (int x = x0 - 1; x <= x1; ++x) {
                bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
                ASSERT_EQ(GLTest::readPixel(x, y), inside ? color : black) << x << "," << y;
            }
        }
    }

    GLTest::TempDir dir;
    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Texture::GlobalTextureManager> textures;
    std::shared_ptr<Texture::GlobalSpriteManager> sprites;
    std::shared_ptr<Resource::GlobalResourceManager> resources;
    Texture::BaseTextureBinder binder;
};

// Box is 12 x 8 with origin (0.25,0.5); drawn at (32,32) its left edge is 32 - 0.25 * 12 = 29, its
// right 41, its bottom 32 - 0.5 * 8 = 28 and its top 36.
TEST_F(SpriteGL, APlacedSpriteCoversItsRectangle) {
    std::shared_ptr<const Sprite> box = sprite("box");
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->getTexture());  // loaded with its list
    EXPECT_TRUE(box->getTexture()->isLoaded());
    // Repeated calls hand back the one texture that the list load created.
    EXPECT_EQ(box->getTexture(), box->getTexture());

    // Drawing below relies on this binding; the sprite instance itself binds nothing.
    ASSERT_TRUE(binder.bindSpriteWeak(box));
    Texture::SpriteInstance instance;
    instance.draw(*box, Vector2(32, 32));  // origin a quarter in from the left
    expectRectangle(29, 28, 41, 36, red);

    glClear(GL_COLOR_BUFFER_BIT);
    // Same origin, so the quad spans 10 - 3 = 7 to 19 across and 20 - 4 = 16 to 24 up.
    Texture::drawSpriteQuad(*box, Vector2(10, 20));
    expectRectangle(7, 16, 19, 24, red);

    glClear(GL_COLOR_BUFFER_BIT);
    Math::Transform2D turn;
    // Counter-clockwise about the pivot, the corner offset (-3,-4) becomes (4,-3) and (9,4)
    // becomes (-4,9). That gives x in [28,36) and y in [29,41).
    turn.setRotation(Math::Angle(M_PI / 2));
    instance.setTransform(turn);
    instance.draw(*box, Vector2(32, 32));  // a quarter turn about the pivot
    expectRectangle(28, 29, 36, 41, red);

    std::weak_ptr<const Sprite> gone;
    // An expired or empty weak pointer and a null pointer both fail to bind instead of drawing.
    EXPECT_FALSE(binder.bindSpriteWeak(gone));
    EXPECT_FALSE(binder.bindSprite(nullptr));
}

TEST_F(SpriteGL, AStretchedSpriteKeepsItsEndsAndStretchesTheBandBetween) {
    std::shared_ptr<const Sprite> rope = sprite("rope");
    ASSERT_TRUE(rope);
    Animation::PoseSlotDrawInfo info;
    info.binder = &binder;
    info.position = Vector2(32, 10);
    info.stretchTargetName = "hand";
    info.stretchTargetPosition = Vector2(32, 50);
    // The named target makes the sprite's stretchTarget anchor land on stretchTargetPosition. The
    // origin's 0.25 of 16 gives 4-unit ends, so the rope runs from y 6 to 54. The band from 10 to
    // 50 changes colour at its middle, 30.
    rope->draw(info);
    // Ends of 4 world units (a quarter of 16) beyond the pivot and the target;
    // the band between shows the middle half of the image, its colour change
    // half-way up.
    for (int y : {6, 9, 12, 29}) EXPECT_EQ(GLTest::readPixel(32, y), blue) << y;
    for (int y : {30, 45, 50, 53}) EXPECT_EQ(GLTest::readPixel(32, y), red) << y;
    for (int y : {5, 54}) EXPECT_EQ(GLTest::readPixel(32, y), black) << y;
    // Width 8 centred on x 32 covers pixels 28 to 35.
    EXPECT_EQ(GLTest::readPixel(28, 30), red);
    EXPECT_EQ(GLTest::readPixel(27, 30), black);
    EXPECT_EQ(GLTest::readPixel(36, 30), black);

    // Towards the right the sprite lies along x, its left side up.
    glClear(GL_COLOR_BUFFER_BIT);
    info.position = Vector2(10, 32);
    info.stretchTargetPosition = Vector2(58, 32);
    rope->draw(info);
    // Ends reach 10 - 4 = 6 and 58 + 4 = 62. The band from 10 to 58 changes colour at 34.
    for (int x : {6, 20, 33}) EXPECT_EQ(GLTest::readPixel(x, 32), blue) << x;
    for (int x : {34, 50, 61}) EXPECT_EQ(GLTest::readPixel(x, 32), red) << x;
    EXPECT_EQ(GLTest::readPixel(62, 32), black);
    EXPECT_EQ(GLTest::readPixel(20, 28), blue);
    EXPECT_EQ(GLTest::readPixel(20, 27), black);
    EXPECT_EQ(GLTest::readPixel(20, 36), black);

    // No target named: drawn plainly at its size.
    glClear(GL_COLOR_BUFFER_BIT);
    info.stretchTargetName.clear();
    info.position = Vector2(32, 10);
    rope->draw(info);
    // Unstretched, the sprite rises 0.75 * 16 = 12 above the pivot at 10, so pixel row 21 is the
    // last one covered.
    EXPECT_EQ(GLTest::readPixel(32, 21), red);
    EXPECT_EQ(GLTest::readPixel(32, 22), black);
}

TEST_F(SpriteGL, DynamicSpritesLoadThroughTheCacheWhichEvictsAndReloads) {
    // A reference, so the counts below follow the live cache.
    const Texture::GlobalSpriteManager::Cache& cache = sprites->getCache();
    EXPECT_EQ(cache.getCount(), 0u);  // nothing loaded with the list
    std::shared_ptr<Texture::TextureObject> a = sprite("dynA")->getTexture();
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isLoaded());
    EXPECT_EQ(sprite("dynA")->getTexture(), a);  // cached
    // Use order so far is A then B. A is then used again and C is loaded, which leaves B as the
    // least recently used entry when the third texture exceeds the limit of 2.
    std::shared_ptr<Texture::TextureObject> b = sprite("dynB")->getTexture();
    sprite("dynA")->getTexture();
    sprite("dynC")->getTexture();
    EXPECT_EQ(cache.getCount(), 2u);  // limit 2: B, used least recently, went
    EXPECT_TRUE(cache.contains("dynA"));
    EXPECT_TRUE(cache.contains("dynC"));
    EXPECT_FALSE(cache.contains("dynB"));
    EXPECT_TRUE(b->isLoaded());  // its holder keeps what it has

    // Reloading B makes A the least recently used entry, because C was used after A, so A is
    // evicted.
    std::shared_ptr<Texture::TextureObject> reloaded = sprite("dynB")->getTexture();
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded, b);
    EXPECT_TRUE(reloaded->isLoaded());
    EXPECT_FALSE(cache.contains("dynA"));

    ASSERT_TRUE(binder.bindSprite(sprite("dynB").get()));
    // A 4 x 4 sprite with no origin given is centred, covering 18 to 22 about (20,20).
    Texture::SpriteInstance().draw(*sprite("dynB"), Vector2(20, 20));
    expectRectangle(18, 18, 22, 22, green);

    sprites.reset();  // without the cache a dynamic sprite has nothing to bind
    // The resource manager still holds the sprite, so the lookup succeeds; only its texture is
    // gone.
    EXPECT_FALSE(sprite("dynA")->getTexture());
    EXPECT_FALSE(binder.bindSprite(sprite("dynA").get()));
}

TEST_F(SpriteGL, APosedSkeletonDrawsItsSlotItemsInDepthOrder) {
    // Body hangs under root, and arm and tail hang under body, so their translations are relative
    // to the body.
    Animation::Skeleton skeleton("figure");
    ASSERT_TRUE(skeleton.addNode("body", "root", 0));
    ASSERT_TRUE(skeleton.addNode("arm", "body", 0));
    ASSERT_TRUE(skeleton.addNode("tail", "body", 0));
    Animation::Pose pose("pose");
    Animation::NodeProperties body;
    body.slot = "redBox";
    body.depth = 1;
    body.transform.setTranslation(Vector2(32, 32));
    Animation::NodeProperties arm;
    arm.slot = "greenBox";
    arm.transform.setTranslation(Vector2(4, 0));  // relative to the body
    Animation::NodeProperties tail;
    tail.slot = "greenBox";
    // A disabled node keeps its slot but draws nothing; the black pixel at 12 checks this.
    tail.enabled = false;
    tail.transform.setTranslation(Vector2(-20, 0));
    pose.setNode("body", body);
    pose.setNode("arm", arm);
    pose.setNode("tail", tail);

    Animation::PoseSlotItemMap items;
    // The map holds weak pointers, so the sprites stay alive only because the resource manager
    // holds them.
    items.set("redBox", Animation::PoseSlotItemPointer(std::weak_ptr<const Animation::PoseSlotItem>(sprite("redBox"))));
    items.set("greenBox",
              Animation::PoseSlotItemPointer(std::weak_ptr<const Animation::PoseSlotItem>(sprite("greenBox"))));
    Animation::AppliedPose applied;
    Animation::AppliedPose::build(pose, skeleton, applied);
    Animation::PoseRenderer renderer;
    renderer.setPose(&applied);
    renderer.setSlotItems(&items);
    renderer.render();
    // Body 12 x 8 about (32, 32), arm about (36, 32) over it.
    EXPECT_EQ(GLTest::readPixel(27, 32), red);
    EXPECT_EQ(GLTest::readPixel(34, 32), green);
    EXPECT_EQ(GLTest::readPixel(41, 32), green);
    EXPECT_EQ(GLTest::readPixel(42, 32), black);
    EXPECT_EQ(GLTest::readPixel(12, 32), black);  // the hidden tail

    glClear(GL_COLOR_BUFFER_BIT);
    arm.depth = 2;  // now behind the body
    pose.setNode("arm", arm);
    // The applied pose is emptied before the changed pose is built into it.
    applied.clearNodes();
    Animation::AppliedPose::build(pose, skeleton, applied);
    // The offset moves everything 10 left: the body spans 16 to 28 and the arm 20 to 32. Their
    // overlap at 24 now shows the body.
    renderer.setOffset(Vector2(-10, 0));
    renderer.render();
    EXPECT_EQ(GLTest::readPixel(24, 32), red);
    EXPECT_EQ(GLTest::readPixel(31, 32), green);
    EXPECT_EQ(GLTest::readPixel(14, 32), black);
}

}  // namespace
