// The renderables' own logic without drawing: shape render options read
// from shape-list texts, sprite and texture-sequence visibility, and sprites
// following physics bodies.
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/math/Angle.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsWorld.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/render/CustomSpriteRenderable.h"
#include "graphics/render/PhysicsBodySpriteRenderable.h"
#include "graphics/render/RenderLayerRegistry.h"
#include "graphics/render/ShapeListRenderable.h"
#include "graphics/render/TextureSequenceRenderable.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/TextureRowSequence.h"
#include "graphics/texture/TextureTestObjects.h"

using namespace Project::Render;
using Project::Math::Vector2;
using Project::OpenGL::Color;
using Project::Spatial::AlignedBox2D;
using Project::Spatial::ShapeList;

namespace {

// This is the specular colour the reader leaves when no specular value is named.
const Color opaqueBlack(0, 0, 0, 1);

// The options start from values unlike the reader's defaults. A field the reader failed to write
// would then show 3 segments or unfilled and fail the default checks.
ShapeRenderOptions readOptions(const std::string& text) {
    ShapeRenderOptions options;
    options.filled = false;  // the reader sets every field
    options.segments = 3;
    std::istringstream in(text);
    readShapeRenderOptions(in, options);
    return options;
}

TEST(ShapeRenderOptions, ColoursCountOnlyWhenNamed) {
    // An empty block yields the reader's defaults: filled, no colours, 64 segments, the default
    // main colour and an opaque black specular.
    ShapeRenderOptions defaults = readOptions("< >");
    EXPECT_TRUE(defaults.filled);
    EXPECT_FALSE(defaults.hasColors);
    EXPECT_EQ(defaults.segments, 64);
    EXPECT_EQ(defaults.color, Color());
    EXPECT_EQ(defaults.lighting.getSpecularColor(), opaqueBlack);

    // The text key is vertices while the field is segments. Naming only it leaves hasColors false.
    ShapeRenderOptions vertices = readOptions("< vertices: 8 >");
    EXPECT_EQ(vertices.segments, 8);
    EXPECT_FALSE(vertices.hasColors);

    // A colour equal to its default still counts as given.
    EXPECT_TRUE(readOptions("< color: #ffffffff >").hasColors);

    // Naming only the glow sets hasColors and the glow colour. The main and specular colours stay
    // at their defaults.
    ShapeRenderOptions glow = readOptions("< glow: #00ff00ff filled: 0 >");
    EXPECT_TRUE(glow.hasColors);
    EXPECT_FALSE(glow.filled);
    EXPECT_EQ(glow.color, Color());
    EXPECT_EQ(glow.lighting.getGlowColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(glow.lighting.getSpecularColor(), opaqueBlack);
}

TEST(ShapeListRenderable, EntriesTakeTheOptionsAfterTheirKeyword) {
    ShapeList list("lamp");
    list.addShape(AlignedBox2D(Vector2(0, 0), Vector2(10, 10)), "outlined");
    // The fixtureDef block in front of renderOptions is passed over; only the block following the
    // keyword is read as render options.
    list.setEntryText(0, "fixtureDef: < friction: 0.4 > renderOptions: < filled: 0 >");
    list.addShape(Project::Spatial::Circle(Vector2(5, 5), 3), "octagon");
    list.setEntryText(1, "renderOptions: < vertices: 8 >");
    list.addShape(AlignedBox2D(Vector2(0, 0), Vector2(1, 1)), "sensor");
    // The non-solid entry is left out of the renderable. The four list entries become three, so
    // the fourth list entry is renderable index 2.
    list.setEntrySolid(2, false);
    list.addShape(AlignedBox2D(Vector2(2, 2), Vector2(3, 3)), "plain");
    list.setEntryText(3, "fixtureDef: < friction: 0.4 > renderoptions: < filled: 0 >");

    ShapeListRenderable renderable;
    // The position set before loading is added to each loaded shape, so the box starting at x 0
    // gets minX 100.
    renderable.setPosition(Vector2(100, 0));
    renderable.loadShapeList(list);
    ASSERT_EQ(renderable.getEntries().size(), 3u);  // the sensor is not drawn
    const ShapeListRenderable::ShapeEntry& outlined = renderable.getEntries().get(0);
    ASSERT_TRUE(outlined.options);
    EXPECT_FALSE(outlined.options->filled);
    EXPECT_FALSE(outlined.options->hasColors);
    EXPECT_EQ(outlined.shape->getMinX(), 100);
    EXPECT_EQ(renderable.getEntries().get(1).options->segments, 8);
    // Lower-case renderoptions is not the keyword, so this entry has no options pointer at all.
    EXPECT_FALSE(renderable.getEntries().get(2).options);  // the keyword is case-sensitive

    // Later positions move only later shapes; the list keeps its own.
    renderable.setPosition(Vector2(0, 50));
    // Only the shape added after the new position gets the new offset: its minY is 0 + 50. Entry 0
    // keeps y 0, and the list's own shape keeps x 0.
    renderable.addShape(AlignedBox2D(Vector2(0, 0), Vector2(1, 1)), nullptr);
    EXPECT_EQ(renderable.getEntries().get(0).shape->getMinY(), 0);
    EXPECT_EQ(renderable.getEntries().get(3).shape->getMinY(), 50);
    EXPECT_EQ(list.getShape(0)->getMinX(), 0);
}

TEST(SpriteRenderables, ExpiredSpriteIsNotSubmitted) {
    RenderLayerRegistry registry;
    auto sprite = std::make_shared<Project::Texture::Sprite>("lamp");
    CustomSpriteRenderable renderable(sprite);
    renderable.submitIfVisible(registry.getInterface());
    EXPECT_EQ(registry.getLayer(RenderState::renderLayer).size(), 1u);
    registry.clearLayers();
    // Once the test drops its pointer, submitting files nothing.
    sprite.reset();
    renderable.submitIfVisible(registry.getInterface());
    EXPECT_TRUE(registry.getLayer(RenderState::renderLayer).empty());
    // The origin is editable until it is locked.
    EXPECT_TRUE(renderable.isOriginEditable());
    renderable.setOriginLocked(true);
    EXPECT_FALSE(renderable.isOriginEditable());
}

TEST(SpriteRenderables, SyncToBodyMovesAndTurnsUnlessTheAngleIsKept) {
    Project::Physics::PhysicsWorld world;
    Project::Physics::BodyDef def;
    // The body starts at (128, 64), turned 0.5 radians.
    def.setType(b2_dynamicBody).setPosition(Vector2(128, 64)).setAngle(Project::Math::Angle(0.5));
    std::shared_ptr<Project::Physics::PhysicsBody> body = world.createBody(def);

    PhysicsBodySpriteRenderable renderable;
    // syncToBody reports false while no body is set.
    EXPECT_FALSE(renderable.syncToBody(false));  // no body yet
    renderable.setBody(body);
    // Passing true keeps the angle: the origin follows the body while the rotation stays identity.
    // Passing false next takes the body's 0.5.
    ASSERT_TRUE(renderable.syncToBody(true));
    EXPECT_NEAR(renderable.getOrigin().x(), 128, 1e-4);
    EXPECT_NEAR(renderable.getOrigin().y(), 64, 1e-4);
    EXPECT_TRUE(renderable.getSpriteInstance().getTransform().hasIdentityRotation());
    ASSERT_TRUE(renderable.syncToBody(false));
    EXPECT_NEAR(renderable.getSpriteInstance().getTransform().getRotation().radians(), 0.5, 1e-6);
    // Turned by someone else, or the body turned while the sprite stood: the
    // next sync turns it back to the body, composed as well.
    const Project::Math::Transform2D synced = renderable.getSpriteInstance().getComposedTransform();
    Project::Math::Transform2D other;
    other.setRotation(Project::Math::Angle(2.0));
    renderable.setTransform(other);
    // A rotation of 2 set from outside is overwritten. The composed transform then matches the one
    // recorded after the last sync.
    ASSERT_TRUE(renderable.syncToBody(false));
    EXPECT_EQ(renderable.getSpriteInstance().getComposedTransform(), synced);
    // Turning the body to 1.0 carries over on the next sync that passes false. The sync passing
    // true then clears the rotation back to identity.
    body->setAngle(Project::Math::Angle(1.0));
    ASSERT_TRUE(renderable.syncToBody(false));
    EXPECT_NEAR(renderable.getSpriteInstance().getComposedTransform().getRotation().radians(), 1.0, 1e-6);
    ASSERT_TRUE(renderable.syncToBody(true));
    EXPECT_TRUE(renderable.getSpriteInstance().getComposedTransform().hasIdentityRotation());

    // A body whose world was reset is not followed.
    renderable.setOrigin(Vector2(1, 1));
    // After world.reset the sync returns false and leaves the origin at (1, 1), as it was set.
    world.reset();
    EXPECT_FALSE(renderable.syncToBody(false));
    EXPECT_EQ(renderable.getOrigin(), Vector2(1, 1));
}

TEST(TextureSequenceRenderable, CullsAgainstItsLayerObjectOnly) {
    RenderLayerRegistry registry;
    TextureSequenceRenderable renderable;
    // With no sequence the renderable is not visible.
    EXPECT_FALSE(renderable.isVisible(registry.getInterface()));  // no sequence

    auto sequence = std::make_shared<Project::Texture::TextureRowSequence>();
    auto texture = std::make_shared<TextureTest::FixedModularTexture>(40, 20);
    sequence->addObject(texture, Project::OpenGL::ColorPack());
    renderable.setSequence(sequence);
    renderable.setOriginPoint(Vector2(1000, 1000));
    // Without a layer object there is nothing to cull against, so even (1000, 1000) counts as
    // visible.
    EXPECT_TRUE(renderable.isVisible(registry.getInterface()));  // no layer object: anywhere

    // A 200 by 200 box centred on the origin is now the layer object, and the sequence at (1000,
    // 1000) misses it.
    registry.setLayerObjects(std::make_shared<AlignedBox2D>(Vector2(-100, -100), Vector2(100, 100)));
    EXPECT_FALSE(renderable.isVisible(registry.getInterface()));
    // The sequence hangs down from its origin: a text whose top edge is just
    // above the view reaches into it.
    renderable.setOriginPoint(Vector2(90, 110));
    EXPECT_TRUE(renderable.isVisible(registry.getInterface()));
    // A hidden render state makes the renderable invisible even though it overlaps the box.
    renderable.getRenderState().setVisible(false);
    EXPECT_FALSE(renderable.isVisible(registry.getInterface()));
}

}  // namespace
