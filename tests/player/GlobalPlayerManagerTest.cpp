// The player manager: fresh parts for every level beside the parts kept for
// the run, the spawn at the level's start, and the lifetime of the parts.
#include <gtest/gtest.h>

#include <memory>

#include "level/parser/ObjectFactoryRegistry.h"
#include "player/PlayerAnimResources.h"
#include "player/PlayerAnimState.h"
#include "player/PlayerAudio.h"
#include "player/PlayerHoldObject.h"
#include "player/PlayerObjectRegistration.h"
#include "player/PlayerTestWorld.h"

using namespace PlayerTest;
using Project::TWPlayer::GlobalPlayerManager;

namespace {

TEST(GlobalPlayerManagerTest, NewPartsForEveryLevelAndTheAudioAndAnimationsForTheRun) {
    PlayerWorld w;
    GlobalPlayerManager& m = *w.manager;
    auto control = m.getPlayerControl();
    auto physics = m.getPlayerPhysicsObject();
    auto hold = m.getPlayerHoldObject();
    auto anim = m.getPlayerAnimState();
    auto state = m.getPlayerState();
    auto weapons = m.getPlayerWeaponState();
    auto audio = m.getPlayerAudio();
    auto animResources = m.getPlayerAnimResources();
    ASSERT_TRUE(control && physics && hold && anim && state && weapons && audio && animResources);

    // Replacing the parts swaps in new control, physics, hold, animation state, player state and
    // weapon state objects, while the audio and animation resources compare equal to the ones
    // taken before, so they persist across levels.
    m.createPlayerParts();
    EXPECT_NE(control, m.getPlayerControl());
    EXPECT_NE(physics, m.getPlayerPhysicsObject());
    EXPECT_NE(hold, m.getPlayerHoldObject());
    EXPECT_NE(anim, m.getPlayerAnimState());
    EXPECT_NE(state, m.getPlayerState());
    EXPECT_NE(weapons, m.getPlayerWeaponState());
    EXPECT_EQ(audio, m.getPlayerAudio());
    EXPECT_EQ(animResources, m.getPlayerAnimResources());
    // A new part has no body until it joins a world.
    EXPECT_FALSE(m.getPlayerPhysicsObject()->getBody());
}

// Two separate worlds: one spawned at a given start point, one spawned with no start, so the two
// placements do not interfere.
TEST(GlobalPlayerManagerTest, TheSpawnPlacesTheBodyAtTheStartOrTheOrigin) {
    {
        PlayerWorld w;
        w.spawnAt(Vector2(96, 64));
        EXPECT_EQ(Vector2(96, 64), w.position());
        EXPECT_TRUE(w.physics()->getBody()->isActive());
    }
    {
        PlayerWorld w;
        // With no start given to spawnPlayer, the body lands at the origin, (0,0).
        w.manager->spawnPlayer(*w.world);
        EXPECT_EQ(Vector2(0, 0), w.position());
    }
}

TEST(GlobalPlayerManagerTest, TheWorldHoldsThePartsWeaklyAndACopyKeepsOneAlive) {
    PlayerWorld w;
    w.spawnAt(Vector2());
    std::weak_ptr<Project::TWPlayer::PlayerControl> control = w.control();
    std::shared_ptr<Project::TWPlayer::PlayerState> held = w.state();
    std::weak_ptr<Project::TWPlayer::PlayerState> state = held;
    // The world is still alive here, yet the control expires once new parts replace it, so the
    // world alone does not keep it alive; the state survives only because `held` still owns it.
    w.manager->createPlayerParts();
    EXPECT_TRUE(control.expired());
    EXPECT_FALSE(state.expired());
    // Dropping that last copy frees the old state, proving nothing else retained it.
    held.reset();
    EXPECT_TRUE(state.expired());
}

TEST(GlobalPlayerManagerTest, LinksToThePlayerStartReachThePhysicsObject) {
    PlayerWorld w;
    Project::TWMap::ObjectFactoryRegistry registry;
    Project::TWPlayer::registerPlayerObjects(registry);
    // The registry returns the manager's current physics object; once the manager is reset the
    // registry yields nothing, so it does not own the object.
    EXPECT_EQ(w.physics(), registry.getPlayerObject());
    w.manager.reset();
    EXPECT_FALSE(registry.getPlayerObject());
}

}  // namespace
