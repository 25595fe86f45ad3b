// Weapon-confiscation gates: the player walks into one carrying weapons, and
// they end up on the stands the gate links to; which weapon goes where when
// stands are few or taken; the sound, the bursts and the end of aiming.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effect/WeaponConfiscateEffect.h"
#include "foundation/audio/Sound.h"
#include "foundation/audio/SoundProfile.h"
#include "foundation/signal/SignalConnection.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/render/RenderLayerRegistry.h"
#include "level/map/MapObject.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "level/parser/ParseContext.h"
#include "object/ObjectFactories.h"
#include "player/PlayerAudio.h"
#include "player/PlayerState.h"
#include "player/PlayerTestWorld.h"
#include "player/PlayerWeaponFake.h"
#include "player/PlayerWeaponState.h"
#include "support/LevelObjectTestSupport.h"
#include "weapon/WeaponConfiscationGate.h"
#include "weapon/WeaponFactories.h"
#include "weapon/WeaponStand.h"

using namespace PlayerTest;
using Project::TWObject::WeaponConfiscationGate;
using Project::TWPlayer::PlayerAudio;
using Project::TWPlayer::PlayerState;
using Project::TWWeapon::WeaponInfo;
using Project::TWWeapon::WeaponStand;

namespace {

// Counts the confiscation sounds it is asked to play instead of playing
// them.
class CountingAudio : public PlayerAudio {
public:
    void playSoundAt(const std::shared_ptr<const Project::Audio::Sound>& sound, const Vector2&, bool) override {
        if (sound && sound->getName() == "weapon/confiscate") ++confiscations;
    }
    int confiscations = 0;
};

// A player standing on a floor at the origin, a gate across the floor at
// x 200 and stands far to the right, linked to the gate by id (2, 3, ...).
class ConfiscationGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.resources->getResourceMap(Project::Resource::soundType)
            ->add(std::make_shared<Project::Audio::SoundProfile>("weapon/confiscate"), true);
        w.addWall(Spatial::AlignedBox2D(Vector2(-2000, 0), Vector2(2000, 32)));
        w.spawnAt(Vector2(0, 64));
        w.steps(20);
    }

    // Stands of these weapons (type 4: empty) at x 600, 700, ...; linked
    // in order, with a link to nothing and one to a world object that is no
    // stand among them.
    void build(const std::vector<WeaponInfo>& standWeapons) {
        std::string links;
        std::uint32_t count = 0;
        Project::TWMap::WorldObjectsById objects;
        for (std::size_t i = 0; i < standWeapons.size(); ++i) {
            auto stand = std::make_shared<WeaponStand>();
            stand->setPosition(Vector2(600.0 + 100.0 * static_cast<double>(i), 32));
            stand->setWeapon(standWeapons[i]);
            w.world->addObject(stand, true);
            stands.push_back(stand);
            const std::uint32_t id = static_cast<std::uint32_t>(i) + 2;
            objects.set(id, stand);
            links += "{DestinationStands} " + std::to_string(id) + " {}\n";
            ++count;
            if (i == 0) {
                links += "{DestinationStands} ffffffff {}\n{DestinationStands} 1 {}\n";
                count += 2;
            }
        }
        std::shared_ptr<Project::Map::MapObject> object = LevelObjectTest::mapObject(
            "WeaponConfiscationGate", {{"DestinationStands", (std::to_string(count) + "\n" + links).c_str()}}, 1);
        ASSERT_TRUE(object);
        object->setShape(std::make_shared<Spatial::AlignedBox2D>(Vector2(200, 32), Vector2(216, 400)));
        // Made as the level loader makes it: an energy gate whose type the
        // weapon layer claims.
        Project::TWMap::ObjectFactoryRegistry factories;
        Project::TWObject::registerObjectFactories(factories);
        Project::TWWeapon::registerWeaponFactories(factories);
        Project::TWMap::CreatedObject created = factories.create("EnergyGate", *object);
        gate = std::dynamic_pointer_cast<WeaponConfiscationGate>(created.object);
        ASSERT_TRUE(gate);
        LevelObjectTest::parse(gate, *object, w.world.get());
        w.world->addObject(gate, true);
        objects.set(1, gate);
        Project::TWMap::ParseContext context;
        context.mapObject = object.get();
        context.object = gate;
        context.worldObjectsById = &objects;
        ASSERT_TRUE(gate->hasLinksToResolve());
        gate->resolveLinks(context);
    }

    // -1 for an empty slot.
    void carry(int active, int back) {
        w.weapons()->setWeapon(0, active < 0 ? nullptr : std::make_shared<FakeWeapon>(active));
        w.weapons()->setWeapon(1, back < 0 ? nullptr : std::make_shared<FakeWeapon>(back));
    }

    int type(int slot) const {
        std::shared_ptr<Project::TWWeapon::Weapon> weapon = w.weapons()->getWeapon(slot);
        return weapon ? weapon->getWeaponType() : -1;
    }

    // The centres of the confiscation bursts the world draws.
    std::vector<Vector2> bursts() const {
        Project::Render::RenderLayerRegistry registry;
        w.world->submitRenderables(registry);
        std::vector<Vector2> centres;
        for (std::int32_t layer = 0; layer < Project::Render::RenderLayerRegistry::layerCount; ++layer) {
            for (const auto& entry : registry.getLayer(static_cast<Project::Render::RenderState::Layer>(layer))) {
                const auto* burst =
                    dynamic_cast<const Project::TWRender::WeaponConfiscateEffect*>(entry.second.get());
                if (burst) centres.push_back(burst->getCentre());
            }
        }
        return centres;
    }

    PlayerWorld w;
    std::vector<std::shared_ptr<WeaponStand>> stands;
    std::shared_ptr<WeaponConfiscationGate> gate;
};

TEST_F(ConfiscationGateTest, WalkingThroughPutsBothWeaponsOnTheStands) {
    build({WeaponInfo(), WeaponInfo()});
    ASSERT_EQ(2u, gate->getDestinationStandCount());
    carry(1, 0);
    w.hold(Project::Input::moveRightAction, true);
    for (int i = 0; i < 300 && w.position().x() < 260; ++i) w.step();
    // The gate only senses: the player is through it.
    EXPECT_GT(w.position().x(), 260.0);
    EXPECT_TRUE(gate->isOn());
    EXPECT_EQ(-1, type(0));
    EXPECT_EQ(-1, type(1));
    EXPECT_EQ(WeaponInfo(1), stands[0]->getWeaponInfo());
    EXPECT_EQ(WeaponInfo(0), stands[1]->getWeaponInfo());
    EXPECT_FALSE(gate->isPlayerTouched());

    // Weapons taken up again inside the gate stay: no new contact began.
    w.hold(Project::Input::moveRightAction, false);
    carry(3, -1);
    stands[0]->setWeapon(WeaponInfo());
    w.steps(5);
    EXPECT_EQ(3, type(0));
}

TEST_F(ConfiscationGateTest, AGateSwitchedOffLetsTheWeaponsThrough) {
    build({WeaponInfo()});
    // An empty stand as the sender: its signal is off.
    auto off = std::make_shared<WeaponStand>();
    ASSERT_TRUE(Project::TWSignal::connectSignal(off, gate));
    carry(1, -1);
    w.hold(Project::Input::moveRightAction, true);
    for (int i = 0; i < 300 && w.position().x() < 260; ++i) w.step();
    EXPECT_FALSE(gate->isOn());
    EXPECT_EQ(1, type(0));
    EXPECT_FALSE(stands[0]->hasWeapon());
}

TEST_F(ConfiscationGateTest, TheWeaponsGoToTheFreeStandsInOrderAndTheRestStayWithThePlayer) {
    const WeaponInfo none;
    const struct {
        const char* name;
        std::vector<WeaponInfo> stands;
        int active, back;
        std::vector<WeaponInfo> standsAfter;
        int activeAfter, backAfter;
    } cases[] = {
        {"two weapons, two stands", {none, none}, 1, 0, {WeaponInfo(1), WeaponInfo(0)}, -1, -1},
        {"only the back weapon", {none, none}, -1, 3, {WeaponInfo(3), none}, -1, -1},
        {"one stand: the back weapon stays", {none}, 1, 0, {WeaponInfo(1)}, -1, 0},
        {"the first stand is taken", {WeaponInfo(2), none}, 1, -1, {WeaponInfo(2), WeaponInfo(1)}, -1, -1},
        {"every stand is taken", {WeaponInfo(2)}, 1, 0, {WeaponInfo(2)}, 1, 0},
        {"no stands", {}, 1, -1, {}, 1, -1},
        {"no weapons", {none}, -1, -1, {none}, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stands.clear();
        build(c.stands);
        carry(c.active, c.back);
        w.state()->setNormal();
        // Aiming when the active weapon allows it: the gate ends it.
        if (c.active >= 0) {
            ASSERT_TRUE(w.state()->startWeaponAim());
        }
        auto audio = std::make_shared<CountingAudio>();
        WeaponConfiscationGate::PlayerParts player = WeaponConfiscationGate::currentPlayer();
        player.audio = audio;
        const std::vector<Vector2> before = bursts();
        const int taken = gate->confiscate(player);

        int expectedTaken = 0;
        for (std::size_t i = 0; i < c.stands.size(); ++i) {
            EXPECT_EQ(c.standsAfter[i], stands[i]->getWeaponInfo()) << "stand " << i;
            if (c.standsAfter[i] != c.stands[i]) ++expectedTaken;
        }
        EXPECT_EQ(expectedTaken, taken);
        EXPECT_EQ(c.activeAfter, type(0));
        EXPECT_EQ(c.backAfter, type(1));
        // A burst where each weapon left the player and one where it landed.
        const std::vector<Vector2> after = bursts();
        EXPECT_EQ(before.size() + 2u * static_cast<std::size_t>(expectedTaken), after.size());
        for (std::size_t i = 0; i < c.stands.size(); ++i) {
            if (c.standsAfter[i] == c.stands[i]) continue;
            const Vector2 landed = stands[i]->getWeaponPosition();
            bool found = false;
            for (const Vector2& centre : after) found = found || (centre - landed).length() < 1e-6;
            EXPECT_TRUE(found) << "no burst at stand " << i;
        }
        EXPECT_EQ(expectedTaken > 0 ? 1 : 0, audio->confiscations);
        EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
    }
}

}  // namespace
