#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "effect/StaticCollisionRenderable.h"
#include "foundation/property/PropertyList.h"
#include "foundation/signal/SignalReceiver.h"
#include "foundation/signal/SignalSender.h"
#include "foundation/signal/SignalSlotListener.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/world/WorldObject.h"
#include "graphics/render/BaseRenderable.h"
#include "graphics/render/RenderLayerRegistry.h"
#include "graphics/render/SolidColorRenderable.h"
#include "graphics/render/TilesetLayerMap.h"
#include "graphics/render/TilesetRenderable.h"
#include "level/map/MapObject.h"
#include "level/map/MapProfile.h"
#include "level/parser/ParseContext.h"
#include "level/parser/ParserTestSupport.h"
#include "level/parser/SelfParsingObject.h"
#include "level/parser/TWMapParser.h"
#include "level/property/MapObjectLinkProperty.h"

using namespace Project;
using namespace Project::TWMap;
using Math::Vector2;
using ParserTest::LevelServices;

namespace {

const std::string sampleLevel = ParserTest::dataDir + "/map/sampleLevel.fhm";
const std::string gameProfile = ParserTest::dataDir + "/map/mapProfile.mpf";
const std::string testProfile = ParserTest::fixtureDir + "/profile.mpf";
const std::string orderLevel = ParserTest::fixtureDir + "/order.fhm";

// One fixture of the static body as the tests compare them.
typedef std::tuple<unsigned, unsigned, float> FixtureKey;  // category, mask, friction

std::vector<FixtureKey> staticFixtures(World::GameWorld& world) {
    std::vector<FixtureKey> keys;
    std::shared_ptr<Physics::PhysicsBody> body = world.getStaticBody();
    if (!body || !body->getB2Body()) return keys;
    for (const b2Fixture* f = body->getB2Body()->GetFixtureList(); f; f = f->GetNext()) {
        keys.emplace_back(f->GetFilterData().categoryBits, f->GetFilterData().maskBits, f->GetFriction());
        EXPECT_EQ(f->GetFilterData().groupIndex, 0);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The renderables the world offers in one frame, by layer.
std::vector<Render::BaseRenderable*> submitted(World::GameWorld& world, int layer) {
    Render::RenderLayerRegistry registry;
    world.submitRenderables(registry);
    std::vector<Render::BaseRenderable*> result;
    for (const auto& entry : registry.getLayer(static_cast<Render::RenderState::Layer>(layer))) result.push_back(entry.second.get());
    registry.clearLayers();
    return result;
}

template <typename T>
T* findSubmitted(World::GameWorld& world, int layer) {
    for (Render::BaseRenderable* renderable : submitted(world, layer)) {
        if (T* found = dynamic_cast<T*>(renderable)) return found;
    }
    return nullptr;
}

TEST(TWMapParser, SampleLevelBuildsItsWallsMarkersAndRenderables) {
    LevelServices services(gameProfile);
    TWRender::registerStaticCollisionRenderable(*services.factories);
    auto player = std::make_shared<World::WorldObject>();
    services.factories->setPlayerObjectSource([player]() { return player; });
    services.addSprite("tileset/stone", 64, 32);

    TWMapParser parser;
    ASSERT_TRUE(ParserTest::readLevel(parser, sampleLevel));
    World::GameWorld world;
    parser.buildWorld(world);

    // One fixture per wall, with its type's friction and filter; the custom
    // walls take their own "Friction" (0.3 given, 1 by default).
    std::vector<FixtureKey> expected = {FixtureKey(0x0002, 0x0025, 0.5f), FixtureKey(0x2082, 0x0825, 0.05f),
                                        FixtureKey(0x2082, 0x0825, 0.3f), FixtureKey(0x2082, 0x0825, 1.0f),
                                        FixtureKey(0x2082, 0x0825, 1.0f), FixtureKey(0x2082, 0x0825, 1.0f),
                                        FixtureKey(0x2082, 0x0825, 1.0f), FixtureKey(0x2082, 0x0825, 1.0f)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(staticFixtures(world), expected);

    EXPECT_EQ(world.getMarker("playerStart"), Vector2(96, 64));
    EXPECT_EQ(world.getMarker("exitDoor"), Vector2(1184, 64));
    EXPECT_EQ(world.getCollisionManager().getBounds().getMaxX(), 1280);
    EXPECT_EQ(world.getCollisionManager().getBounds().getMaxY(), 768);

    // The static-collision drawing has a list per wall type, empty ones too,
    // coloured by the walls' types.
    auto* outlines = dynamic_cast<TWRender::StaticCollisionRenderable*>(parser.getStaticCollisionRenderable().get());
    ASSERT_NE(outlines, nullptr);
    const std::uint32_t counts[] = {4, 1, 0, 1, 0, 2};
    for (int type = 0; type < 6; ++type) EXPECT_EQ(outlines->getShapeCount(type), counts[type]) << type;
    EXPECT_EQ(outlines->getColor(0), OpenGL::Color("#9a9a9aff"));
    EXPECT_EQ(outlines->getColor(2), OpenGL::Color(1, 1, 1, 1));
    EXPECT_EQ(outlines->getColor(5), OpenGL::Color("#c0a0ffff"));

    // Wall colours at the configured depth in the map's colour; the tiles
    // in one tileset renderable at the tile type's depth; the outlines.
    auto* walls = findSubmitted<Render::SolidColorRenderable>(world, 0);
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->getShapeCount(), 2u);
    EXPECT_EQ(walls->getDepth(), 3.5);
    EXPECT_EQ(walls->getRenderState().getColorPack().getMainColor(), OpenGL::Color("#2e3440ff"));
    EXPECT_EQ(walls->getLightingColors().getGlowColor(), OpenGL::Color(1, 1, 1, 1));
    auto* tiles = findSubmitted<Render::TilesetRenderable>(world, 0);
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->getTileCount(), 3u);
    EXPECT_EQ(tiles->getDepth(), 50);
    EXPECT_NE(findSubmitted<TWRender::StaticCollisionRenderable>(world, 0), nullptr);

    // Reset forgets the level; the world keeps what it was given.
    parser.reset();
    EXPECT_EQ(parser.getMapData().getObjectCount(), 0u);
    EXPECT_TRUE(parser.getCategoryObjects("StaticColWall")->isEmpty());
    EXPECT_EQ(submitted(world, 0).size(), 3u);
}

// What the test factories made, in the order things happened.
struct Journal {
    std::vector<std::string> events;
    void note(const std::string& text) { events.push_back(text); }
};

std::string idText(std::uint32_t id) {
    char text[16];
    std::snprintf(text, sizeof(text), "%x", id);
    return text;
}

class RecordingObject : public SelfParsingObject, public World::WorldObject {
public:
    RecordingObject(Journal& journal, const std::string& category, bool links)
        : journal(journal), category(category), links(links) {}

    void parse(ParseContext& context) override {
        id = context.mapObject->getId();
        journal.note(category + " " + idText(id));
        EXPECT_EQ(context.object.get(), static_cast<SelfParsingObject*>(this));
        EXPECT_EQ(context.worldObjectsById, nullptr);
        EXPECT_NE(context.signalParser, nullptr);
    }
    bool hasLinksToResolve() const override { return links; }
    void resolveLinks(ParseContext& context) override {
        journal.note("link " + idText(id));
        ASSERT_NE(context.worldObjectsById, nullptr);
        EXPECT_EQ(context.mapObject->getId(), id);
        resolved = context.worldObjectsById;
        linkedReceiver = context.signalParser->findReceiver(0x21, "TOGGLE");
        onResolve(context);
    }
    virtual void onResolve(ParseContext&) {}

    Journal& journal;
    std::string category;
    bool links;
    std::uint32_t id = 0;
    const WorldObjectsById* resolved = nullptr;
    std::shared_ptr<TWSignal::SignalReceiver> linkedReceiver;
};

class SlotObject : public RecordingObject, public TWSignal::SignalSlotListener {
public:
    SlotObject(Journal& journal, const std::string& category) : RecordingObject(journal, category, false) {
        addSlot("Toggle");
    }
};

class SenderObject : public RecordingObject, public TWSignal::SignalSender, public TWSignal::SignalReceiver {
public:
    SenderObject(Journal& journal, const std::string& category) : RecordingObject(journal, category, true) {}
    // The wiring is done by the time links are resolved.
    void onResolve(ParseContext&) override {
        wiredBeforeLinks = linkedReceiver && TWSignal::SignalSender::isConnectedTo(*linkedReceiver);
    }
    bool wiredBeforeLinks = false;
};

// Adds a link to the map object's "receiver" list; the links are set here
// rather than in the fixture so that the test turns on the wiring, not on
// the text form of link lists.
void addReceiverLink(const TWMapParser& parser, std::uint32_t sender, int receiver, const std::string& slot) {
    std::shared_ptr<Map::MapObject> object = parser.getMapData().getObject(sender);
    ASSERT_TRUE(object);
    auto* list = dynamic_cast<Property::PropertyList*>(object->findProperty("receiver").get());
    ASSERT_NE(list, nullptr);
    Property::MapObjectLinkProperty link("receiver", "");
    link.setValue(Property::MapObjectLink(receiver, slot));
    ASSERT_TRUE(list->addItem(link));
}

class OrderedBuild : public ::testing::Test {
protected:
    OrderedBuild() : services(testProfile), player(std::make_shared<World::WorldObject>()) {
        TWRender::registerStaticCollisionRenderable(*services.factories);
        services.factories->setPlayerObjectSource([this]() { return player; });
        stone = services.addSprite("tileset/stone", 64, 32);
        for (const char* category : {"StaticFixture", "Holdable", "Switch", "SignalTrigger"}) {
            std::string name = category;
            services.factories->setFactory(name, [this, name](const Map::MapObject& mapObject) {
                CreatedObject created;
                if (name == "Switch" || name == "SignalTrigger") {
                    auto object = std::make_shared<SlotObject>(journal, name);
                    created.object = object;
                    created.slotListener = object;
                } else {
                    created.object = std::make_shared<RecordingObject>(journal, name, name == "Holdable");
                }
                made.push_back(created.object);
                return created;
            });
        }
        auto signalFactory = [this](const std::string& name) {
            return [this, name](const Map::MapObject&) {
                auto object = std::make_shared<SenderObject>(journal, name);
                senders.push_back(object);
                CreatedObject created;
                created.object = object;
                created.sender = object;
                created.receiver = object;
                return created;
            };
        };
        services.factories->setFactory("SignalComponent", signalFactory("SignalComponent"));
        services.factories->setFactory("WeaponStand", signalFactory("WeaponStand"));
        // A factory that knows no type name creates nothing.
        services.factories->setFactory("SpawnPipe", [](const Map::MapObject&) { return CreatedObject(); });
    }

    LevelServices services;
    std::shared_ptr<World::WorldObject> player;
    std::shared_ptr<Texture::Sprite> stone;
    Journal journal;
    std::vector<std::shared_ptr<SelfParsingObject>> made;
    std::vector<std::shared_ptr<SenderObject>> senders;
};

// Categories in the loaders' order, each by ascending id; a type in two
// categories is built by both; links are resolved by id after the wiring.
TEST_F(OrderedBuild, CategoriesInTableOrderIdsAscendingLinksLast) {
    TWMapParser parser;
    ASSERT_TRUE(ParserTest::readLevel(parser, orderLevel));
    addReceiverLink(parser, 0x50, 0x21, "Toggle");
    addReceiverLink(parser, 0x60, 0x50, "");
    addReceiverLink(parser, 0x60, 0x99, "");
    World::GameWorld world;
    parser.buildWorld(world);

    std::vector<std::string> expected = {
        "StaticFixture 70", "Holdable 3", "Holdable 40", "WeaponStand 60",   "SignalComponent 50",
        "Switch 21",        "Switch 25",  "Switch 30",   "SignalTrigger 25", "link 3",
        "link 40",          "link 50",    "link 60"};
    EXPECT_EQ(journal.events, expected);

    ASSERT_EQ(senders.size(), 2u);
    std::shared_ptr<SenderObject> stand = senders[0];
    std::shared_ptr<SenderObject> component = senders[1];
    EXPECT_EQ(component->id, 0x50u);
    // The component reaches the switch's "Toggle" slot by the link data
    // "Toggle", matched without case; the stand reaches the component's
    // own input through empty link data.
    ASSERT_TRUE(component->linkedReceiver);
    EXPECT_TRUE(component->wiredBeforeLinks);
    EXPECT_TRUE(stand->TWSignal::SignalSender::isConnectedTo(static_cast<TWSignal::SignalReceiver&>(*component)));

    // The world objects by id, the player under both player starts.
    const WorldObjectsById* objects = component->resolved;
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(objects->get(0x10), player);
    EXPECT_EQ(objects->get(0x12), player);
    EXPECT_FALSE(objects->contains(0x13));
    EXPECT_EQ(objects->get(0x25).get(), dynamic_cast<World::WorldObject*>(made[4].get()));
    EXPECT_EQ(objects->size(), 10u);  // 8 ids made (one twice), two starts

    // The later player start wins; other marker types are ignored.
    EXPECT_EQ(world.getMarker("playerStart"), Vector2(200, 60));
    EXPECT_EQ(world.getMarker("exitDoor"), Vector2(300, 70));
}

// The glass subtype of a plain wall is built as both; the custom wall reads
// its friction; the wall without area is left out by the physics layer.
TEST_F(OrderedBuild, WallsOfTwoTypesAndDegenerateWalls) {
    TWMapParser parser;
    ASSERT_TRUE(ParserTest::readLevel(parser, orderLevel));
    World::GameWorld world;
    parser.buildWorld(world);

    std::vector<FixtureKey> expected = {FixtureKey(0x0002, 0x0025, 0.5f), FixtureKey(0x2082, 0x0825, 0.3f),
                                        FixtureKey(0x2082, 0x0825, 1.0f), FixtureKey(0x2082, 0x0825, 1.0f)};
    EXPECT_EQ(staticFixtures(world), expected);

    auto* outlines = dynamic_cast<TWRender::StaticCollisionRenderable*>(parser.getStaticCollisionRenderable().get());
    ASSERT_NE(outlines, nullptr);
    EXPECT_EQ(outlines->getShapeCount(0), 2u);
    EXPECT_EQ(outlines->getShapeCount(3), 1u);
    EXPECT_EQ(outlines->getShapeCount(5), 2u);
    // The last wall of a type sets the colour: the glass wall is last.
    EXPECT_EQ(outlines->getColor(0), OpenGL::Color("#00ff00ff"));
}

// Tile layers come from the "Tile" type and its descendants with their
// depths and render passes; a tile whose tileset the map lacks, or whose
// sprite is not loaded, is not drawn.
TEST_F(OrderedBuild, TilesByLayerAndTileset) {
    TWMapParser parser;
    ASSERT_NE(parser.getTileType("GlowTile"), nullptr);
    EXPECT_EQ(parser.getTileType("Tile")->renderPass, 0);
    EXPECT_EQ(parser.getTileType("GlowTile")->renderPass, 1);
    EXPECT_EQ(parser.getTileType("GlowTile")->depth, 10);
    EXPECT_EQ(parser.getTileType("OddTile")->renderPass, 2);
    EXPECT_EQ(parser.getTileType("Switch"), nullptr);

    ASSERT_TRUE(ParserTest::readLevel(parser, orderLevel));
    World::GameWorld world;
    parser.buildWorld(world);

    const Render::TilesetLayerMap& layers = *parser.getTilesetLayers();
    EXPECT_EQ(layers.getLayerCount(), 3u);
    const Render::TilesetLayerMap::Layer* plain = layers.findLayer("Tile");
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->tilesets.size(), 1u);
    EXPECT_EQ(plain->tilesets.get("tileset/stone").renderable->getTileCount(), 2u);
    const Render::TilesetLayerMap::Layer* glow = layers.findLayer("GlowTile");
    ASSERT_NE(glow, nullptr);
    ASSERT_EQ(glow->tilesets.size(), 1u);
    const Render::TilesetRenderable& light = *glow->tilesets.get("tileset/stone").renderable;
    EXPECT_EQ(light.getDepth(), 10);
    EXPECT_EQ(light.getLayer(), 1);
    EXPECT_TRUE(layers.findLayer("OddTile")->tilesets.isEmpty());

    // The light-layer tiles are offered in the light layer.
    EXPECT_NE(findSubmitted<Render::TilesetRenderable>(world, 1), nullptr);
}

// Without any profile nothing is placed, and a map that does not ask for
// its static collision has no drawing of it.
TEST(TWMapParser, MissingProfileAndNoStaticCollisionDrawing) {
    LevelServices services(ParserTest::fixtureDir + "/no-such-profile.mpf");
    TWRender::registerStaticCollisionRenderable(*services.factories);
    TWMapParser parser;
    ASSERT_TRUE(ParserTest::readLevel(parser, sampleLevel));
    EXPECT_EQ(parser.getMapData().getObjectCount(), 0u);
    EXPECT_FALSE(parser.getStaticCollisionRenderable());
    World::GameWorld world;
    parser.buildWorld(world);
    EXPECT_TRUE(staticFixtures(world).empty());
    // The wall-colour and tile renderables are still there, empty.
    auto* walls = findSubmitted<Render::SolidColorRenderable>(world, 0);
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->getShapeCount(), 0u);
}

}  // namespace
