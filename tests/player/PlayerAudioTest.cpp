// The player's sounds: which fixed sound each event and trigger plays, and
// where, through a player audio that records what it is asked to play.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/audio/Sound.h"
#include "foundation/audio/SoundProfile.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "object/prop/HoldableObject.h"
#include "geometry/physics/PhysicsUnits.h"
#include "player/PlayerAnimTriggerEvent.h"
#include "player/PlayerAudio.h"
#include "player/PlayerDropHoldableEvent.h"
#include "player/PlayerHoldObject.h"
#include "player/PlayerTestWorld.h"
#include "player/PlayerWeaponFake.h"
#include "player/PlayerZapEvent.h"

using namespace PlayerTest;
using Project::TWPlayer::PlayerAudio;

namespace {

// One recorded playSoundAt call.
struct Played {
    std::string name;
    Vector2 position;
    bool fullGain;
};

// Records every sound it is asked to play, then plays it.
class RecordingAudio : public PlayerAudio {
public:
    // The call is recorded and then forwarded to the base, so recording does not change what is
    // heard.
    void playSoundAt(const std::shared_ptr<const Audio::Sound>& sound, const Vector2& position,
                     bool fullGain) override {
        // A null sound is not recorded. The out-of-range test relies on this.
        if (sound) played.push_back({sound->getName(), position, fullGain});
        PlayerAudio::playSoundAt(sound, position, fullGain);
    }
    // Names come out in play order, which the cases compare against.
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (const Played& p : played) list.push_back(p.name);
        return list;
    }
    std::vector<Played> played;
};

class PlayerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A profile is registered under every slot's name so that each slot finds a sound.
        // test/step backs the animation-trigger case.
        for (std::int32_t slot = 0; slot < PlayerAudio::SoundSlotCount; ++slot) addSound(PlayerAudio::playerSoundName(slot));
        addSound("test/step");
        // A floor spans y 0 to 32 and the player spawns above it at 64. The 20 steps let it settle
        // before anything is recorded.
        w.addWall(Spatial::AlignedBox2D(Vector2(-2000, 0), Vector2(2000, 32)));
        w.spawnAt(Vector2(0, 64));
        w.steps(20);
        audio = std::make_shared<RecordingAudio>();
        w.world->addObject(audio, true);
    }

    void addSound(const std::string& name) {
        w.resources->getResourceMap(Resource::soundType)->add(std::make_shared<Audio::SoundProfile>(name), true);
    }

    PlayerWorld w;
    std::shared_ptr<RecordingAudio> audio;
};

TEST_F(PlayerAudioTest, EventsPlayTheirSlotsSound) {
    Event::GlobalEventHandler& events = *w.events;
    auto body = w.physics()->getBody();
    struct Case {
        const char* name;
        std::function<void()> cause;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a zap that hit", [&] { events.dispatchEvent(std::make_shared<TWPlayer::PlayerZapEvent>(body, Vector2(1, 2), Vector2(300, 40))); },
         {"weapon/zapper/zapHit"}},
        {"a zap at nothing", [&] { events.dispatchEvent(std::make_shared<TWPlayer::PlayerZapEvent>()); }, {"weapon/fail"}},
        {"a throw", [&] { events.dispatchEvent(std::make_shared<TWPlayer::PlayerDropHoldableEvent>(true)); },
         {"player/prop/throw"}},
        {"a drop", [&] { events.dispatchEvent(std::make_shared<TWPlayer::PlayerDropHoldableEvent>(false)); }, {}},
        {"a grab", [&] { w.state()->setHolding(); }, {"player/prop/grab"}},
        {"a weapon to hand", [&] { w.weapons()->setWeapon(0, std::make_shared<FakeWeapon>(1)); }, {"weapon/take"}},
        {"a weapon to the back", [&] { w.weapons()->setWeapon(1, std::make_shared<FakeWeapon>(2)); }, {}},
        // A switch to an empty back: slot 0 empties (drop), slot 1 is silent.
        {"a switch", [&] { w.weapons()->setWeapon(1, nullptr); w.weapons()->completeWeaponSwitch(); }, {"weapon/drop"}},
        {"an animation's sound", [&] {
             // Only the playSound trigger plays its argument. The other trigger name must stay
             // silent, so exactly one test/step is expected.
             events.dispatchEvent(std::make_shared<TWPlayer::PlayerAnimTriggerEvent>(0, "playSound", "test/step"));
             events.dispatchEvent(std::make_shared<TWPlayer::PlayerAnimTriggerEvent>(0, "other", "test/step"));
         }, {"test/step"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the Normal state with an empty record, so only the sounds it
        // causes are compared.
        w.state()->setNormal();
        audio->played.clear();
        c.cause();
        EXPECT_EQ(c.expected, audio->names());
    }
    // The hit sounds at the bolt's end, the rest at the player; all at full gain.
    audio->played.clear();
    // The first zap carries a hit position of (300, 40). The second carries nothing and falls back
    // to the player's position.
    events.dispatchEvent(std::make_shared<TWPlayer::PlayerZapEvent>(body, Vector2(1, 2), Vector2(300, 40)));
    events.dispatchEvent(std::make_shared<TWPlayer::PlayerZapEvent>());
    ASSERT_EQ(2u, audio->played.size());
    EXPECT_EQ(Vector2(300, 40), audio->played[0].position);
    EXPECT_EQ(w.position(), audio->played[1].position);
    EXPECT_TRUE(audio->played[0].fullGain && audio->played[1].fullGain);
}

TEST_F(PlayerAudioTest, ALandingIsHeardOnlyAfterTheDelayInTheAir) {
    struct Case {
        double delay;
        int airSteps;
        bool heard;
    };
    // Steps of 17 ms; the countdown starts on the ground and runs in the air.
    for (const Case& c : {Case{250, 5, false}, Case{250, 20, true}, Case{0, 1, true}}) {
        // With 17 ms steps, 5 steps in the air is 85 ms, short of 250, so no landing is heard. 20
        // steps is 340 ms, so it is heard. A delay of 0 is met after a single step.
        SCOPED_TRACE(testing::Message() << c.delay << " ms, " << c.airSteps << " steps");
        w.set("player.audio.jumpLandReadyDelay", c.delay);
        // The two ground steps come before the jump trigger.
        w.steps(2);
        audio->played.clear();
        w.events->dispatchTrigger(Event::PlayerJumpedTrigger);
        // Lift the player off the floor for the steps in the air.
        for (int i = 0; i < c.airSteps; ++i) {
            // The body is put back at y 400 with zero velocity every step so that it stays
            // airborne for exactly airSteps steps.
            w.physics()->getBody()->getB2Body()->SetTransform(Physics::toPhysicsVector(Vector2(0, 400)), 0.0f);
            w.physics()->getBody()->setLinearVelocity(Vector2());
            w.step();
        }
        w.events->dispatchTrigger(Event::PlayerLandedTrigger);
        std::vector<std::string> expected = {"player/jump/jump1"};
        if (c.heard) expected.push_back("player/jump/land");
        EXPECT_EQ(expected, audio->names());
        // The player is returned to the floor and settled so the next case starts grounded.
        w.physics()->getBody()->getB2Body()->SetTransform(Physics::toPhysicsVector(Vector2(0, 64)), 0.0f);
        w.steps(10);
    }
}

TEST_F(PlayerAudioTest, EverySlotNamesItsSoundAndOutOfRangeSlotsAreSilent) {
    for (std::int32_t slot = 0; slot < PlayerAudio::SoundSlotCount; ++slot) {
        // Every slot below SoundSlotCount must resolve to a sound named like the slot.
        ASSERT_TRUE(audio->getSlotSound(slot));
        EXPECT_EQ(PlayerAudio::playerSoundName(slot), audio->getSlotSound(slot)->getName());
    }
    // Slot 9 has no name and yields an empty string.
    EXPECT_EQ("", PlayerAudio::playerSoundName(9));
    // A negative slot, a slot equal to SoundSlotCount and a null sound must all play nothing, so
    // the record stays empty.
    audio->playSound(-1);
    audio->playSound(PlayerAudio::SoundSlotCount);
    audio->playSoundAt(nullptr, Vector2(), true);
    EXPECT_TRUE(audio->played.empty());
}

}  // namespace
