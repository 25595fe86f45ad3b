// The story level "Domino" in the real game under a display, played with
// key and mouse events. The player walks past the fuse bomb without moving
// it, lights it at the torch and sets it down by the hollow switch in the
// corner behind the start; its blast strikes the switch, which wakes the
// sleeping pipes, and they drop three impact bombs. Those go into the slots of the row, a second fuse
// bomb lit at the torch goes into the row's first slot, and the player
// watches: the bombs go off one after the other, each struck by the one
// before, the bombs not yet struck lying where they were set, and the last
// blast breaks the bricks; the player walks out and the level ends. A
// fuse bomb lit at the torch goes off short of the bricks however it is
// run or thrown at them, so the row is the way. A bomb's fuse shows on
// screen: dark before it burns, flashing after.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/input/ScreenSize.h"
#include "game/play/GlobalMessageManager.h"
#include "object/fixture/BrickWall.h"
#include "object/prop/FuseBomb.h"
#include "object/prop/ImpactBomb.h"
#include "object/prop/PropLevelGLTest.h"
#include "object/spawn/SpawnPipe.h"
#include "signal/switch/ImpactSwitchHoldable.h"
#include "support/GameScreenshot.h"

using namespace Project;
using Math::Vector2;

namespace {

// The torch's flame stands at x 224; the switch in the corner at 52, and a
// bomb set down by it lies at 84.
const double torchX = 224.0;
const double switchX = 52.0;
const double bySwitchX = 84.0;
// The slots of the row, from the first (the fuse bomb's) to the last before
// the bricks, and the bricks' face.
const double rowSlots[] = {840.0, 1030.0, 1220.0, 1410.0};
const double wallX = 1600.0;
// A carried prop is held this far in front of the player.
const double holdReach = 36.0;

class DominoLevelGLTest : public PropLevelGLTest {
protected:
    DominoLevelGLTest() : PropLevelGLTest("domino-gl-home", "level/story/domino.fhm") {}

    template <typename T>
    std::vector<T*> present() const {
        return withBodies<T>();
    }
    template <typename T>
    bool exists(const T* object) const {
        const std::vector<T*> all = withBodies<T>();
        return std::find(all.begin(), all.end(), object) != all.end();
    }
    // A click of the left mouse button: throws the carried prop.
    void click() {
        for (Uint8 type : {Uint8(SDL_MOUSEBUTTONDOWN), Uint8(SDL_MOUSEBUTTONUP)}) {
            SDL_Event event = {};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Uint16>(Input::screenWidth() * 95 / 100);
            event.button.y = static_cast<Uint16>(Input::screenHeight() / 2);
            Input::GlobalInputManager::getInstance()->handleEvent(event);
            frames(1);
        }
    }
    bool hintSays(const std::string& words) const {
        return game->getMessageManager()->getTutorialText().find(words) != std::string::npos;
    }
    std::vector<TWObject::SpawnPipe*> impactPipes() const {
        std::vector<TWObject::SpawnPipe*> pipes;
        for (TWObject::SpawnPipe* pipe : withBodies<TWObject::SpawnPipe>()) {
            if (pipe->getBombType() == TWObject::SpawnPipe::ImpactBombType) pipes.push_back(pipe);
        }
        return pipes;
    }

    // Walks to the prop from the side it lies on and picks it up.
    bool pickUpProp(TWObject::HoldableObject& prop) {
        const double x = prop.getPosition().x();
        const SDLKey toward = playerPosition().x() < x ? SDLK_d : SDLK_a;
        walkTo(toward == SDLK_d ? x - 40.0 : x + 40.0, toward);
        face(toward);
        frames(5);
        if (control()->getActivationTarget().get() != &prop) return false;
        press(SDLK_e);
        frames(10);
        return holding();
    }
    // Carries the held bomb that way and sets it down over x.
    void setDownAt(double x, SDLKey direction = SDLK_d) {
        ASSERT_TRUE(holding());
        walkTo(direction == SDLK_d ? x - holdReach : x + holdReach, direction);
        press(SDLK_e);
        frames(30);
        EXPECT_FALSE(holding());
    }
    // The fuse bomb lying about, picked up and carried left past the torch
    // until its fuse burns.
    TWObject::FuseBomb* lightFuseBomb() {
        std::vector<TWObject::FuseBomb*> bombs = present<TWObject::FuseBomb>();
        if (bombs.size() != 1u) return nullptr;
        TWObject::FuseBomb* bomb = bombs[0];
        if (!pickUpProp(*bomb)) return nullptr;
        walkTo(torchX - 30.0, SDLK_a);
        frames(5);
        return bomb->isLit() ? bomb : nullptr;
    }
};

TEST_F(DominoLevelGLTest, TheSwitchWakesThePipesAndARowOfBombsSetOutFirstCarriesTheBlastToTheBricks) {
    // Only the fuse bomb's pipe is awake: it drops its bomb; the impact
    // bombs' pipes sleep.
    frames(90);
    ASSERT_EQ(1u, present<TWObject::FuseBomb>().size());
    EXPECT_TRUE(present<TWObject::ImpactBomb>().empty());
    const std::vector<TWObject::SpawnPipe*> pipes = impactPipes();
    ASSERT_EQ(3u, pipes.size());
    for (TWObject::SpawnPipe* pipe : pipes) EXPECT_FALSE(pipe->isEnabled());
    std::vector<TWObject::ImpactSwitchHoldable*> switches = present<TWObject::ImpactSwitchHoldable>();
    ASSERT_EQ(1u, switches.size());
    TWObject::ImpactSwitchHoldable* pipeSwitch = switches[0];
    EXPECT_TRUE(pipeSwitch->isHollow());
    // By the torch the hint asks for the first bomb by the switch.
    EXPECT_TRUE(hintSays("by the hollow switch"));

    // Walking through the bomb leaves it where it lies.
    TWObject::FuseBomb* first = present<TWObject::FuseBomb>()[0];
    const Vector2 lying = first->getPosition();
    walkTo(lying.x() + 80.0, SDLK_d);
    EXPECT_GT(playerPosition().x(), lying.x() + 60.0);
    EXPECT_NEAR(lying.x(), first->getPosition().x(), 1.0);

    // Lit at the torch, set down by the switch: its blast strikes the
    // switch, the pipes wake and drop one impact bomb each.
    ASSERT_EQ(first, lightFuseBomb());
    setDownAt(bySwitchX, SDLK_a);
    for (int i = 0; i < 300 && !pipeSwitch->isOn(); ++i) frames(1);
    ASSERT_TRUE(pipeSwitch->isOn());
    EXPECT_FALSE(exists(first));
    frames(60);
    for (TWObject::SpawnPipe* pipe : pipes) EXPECT_TRUE(pipe->isEnabled());
    std::vector<TWObject::ImpactBomb*> impacts = present<TWObject::ImpactBomb>();
    ASSERT_EQ(3u, impacts.size());
    // The blast left the switch in its corner.
    EXPECT_NEAR(switchX, pipeSwitch->getPosition().x(), 20.0);

    // The impact bombs into the row, the farthest slot first; each lies in
    // its slot.
    std::sort(impacts.begin(), impacts.end(), [](TWObject::ImpactBomb* a, TWObject::ImpactBomb* b) {
        return a->getPosition().x() > b->getPosition().x();
    });
    for (int slot = 3; slot >= 1; --slot) {
        TWObject::ImpactBomb* bomb = impacts[3 - slot];
        ASSERT_TRUE(pickUpProp(*bomb)) << "slot " << slot;
        setDownAt(rowSlots[slot]);
        EXPECT_NEAR(rowSlots[slot], bomb->getPosition().x(), 10.0) << "slot " << slot;
        EXPECT_FALSE(bomb->isLit());
    }
    const std::vector<Vector2> setOut = {impacts[2]->getPosition(), impacts[1]->getPosition(),
                                         impacts[0]->getPosition()};
    // The pipes do not drop more while their bombs lie about.
    frames(30);
    EXPECT_EQ(3u, present<TWObject::ImpactBomb>().size());

    // The next fuse bomb, lit at the torch, goes into the first slot.
    TWObject::FuseBomb* second = lightFuseBomb();
    ASSERT_TRUE(second);
    // Back by the torch with the switch struck, the hint sends this bomb
    // to the row, not to the switch.
    EXPECT_TRUE(hintSays("pipes are awake"));
    EXPECT_FALSE(hintSays("by the hollow switch"));
    setDownAt(rowSlots[0]);
    walkTo(rowSlots[0] - 200.0, SDLK_a);

    // The row goes off from the fuse bomb to the bricks, one bomb after the
    // other; a bomb lies where it was set until a blast strikes it.
    for (int i = 0; i < 300 && exists(second); ++i) frames(1);
    ASSERT_FALSE(exists(second));
    for (int link = 0; link < 3; ++link) {
        TWObject::ImpactBomb* bomb = impacts[2 - link];
        EXPECT_TRUE(bomb->isLit()) << "link " << link;
        for (int later = link + 1; later < 3; ++later) {
            TWObject::ImpactBomb* waiting = impacts[2 - later];
            EXPECT_FALSE(waiting->isLit()) << "link " << link;
            EXPECT_NEAR(setOut[later].x(), waiting->getPosition().x(), 1.0) << "link " << link;
        }
        ASSERT_EQ(1u, withBodies<TWObject::BrickWall>().size()) << "link " << link;
        for (int i = 0; i < 300 && exists(bomb); ++i) frames(1);
        ASSERT_FALSE(exists(bomb)) << "link " << link;
    }
    frames(5);
    EXPECT_TRUE(withBodies<TWObject::BrickWall>().empty());

    walkTo(1720.0, SDLK_d);
    runUntilFinished(600);
    EXPECT_EQ(1, finished->count);
}

TEST_F(DominoLevelGLTest, AFuseBombRunFromTheTorchTowardsTheBricksCannotReachThem) {
    // The row is the only way: a fuse bomb lit at the torch, carried at a
    // run towards the bricks, goes off short of them, and so does one lobbed
    // on at any moment of the run (a lob flies farthest).
    frames(90);
    // The share of the fuse burnt when it is thrown; 1 carries it to the end.
    for (double throwAt : {1.0, 0.6, 0.75, 0.85, 0.93}) {
        TWObject::FuseBomb* bomb = lightFuseBomb();
        ASSERT_TRUE(bomb) << throwAt;
        face(SDLK_d);
        key(SDLK_d, true);
        double farthest = 0.0;
        for (int i = 0; i < 600 && exists(bomb); ++i) {
            farthest = std::max(farthest, bomb->getPosition().x());
            // The click lets frames pass itself.
            if (holding() && bomb->getFuseProgress() >= throwAt) {
                // Aimed high ahead.
                mouseAt(Input::screenWidth() * 95 / 100, Input::screenHeight() / 5);
                frames(1);
                click();
            } else {
                frames(1);
            }
        }
        key(SDLK_d, false);
        ASSERT_FALSE(exists(bomb)) << throwAt;
        frames(5);
        ASSERT_EQ(1u, withBodies<TWObject::BrickWall>().size()) << throwAt << " " << farthest;
        // The pipe drops the next bomb.
        frames(90);
    }
}

TEST_F(DominoLevelGLTest, AFuseShowsOnScreenDarkBeforeItBurnsAndFlashingAfter) {
    frames(90);
    ASSERT_EQ(1u, present<TWObject::FuseBomb>().size());
    TWObject::FuseBomb* bomb = present<TWObject::FuseBomb>()[0];
    const Vector2 at = bomb->getPosition();
    const long dark = GameScreenshot(*game, at).brightnessAbout(at, 10);
    // Unlit, the bomb is as dark as it was a moment before.
    frames(20);
    EXPECT_NEAR(dark, GameScreenshot(*game, at).brightnessAbout(at, 10), dark / 10 + 1);

    // Burning, it flashes: brightest in a flash far above its dark body,
    // and dark again between flashes.
    bomb->startFuse();
    long brightest = 0;
    long darkest = -1;
    for (int i = 0; i < 120 && exists(bomb); ++i) {
        const long now = GameScreenshot(*game, at).brightnessAbout(at, 10);
        brightest = std::max(brightest, now);
        darkest = darkest < 0 ? now : std::min(darkest, now);
        frames(1);
    }
    EXPECT_GT(brightest, 3 * dark) << dark << " " << brightest;
    EXPECT_LT(darkest, dark + dark / 2) << dark << " " << darkest;

    // The impact bombs' pipes show that they sleep: their symbols light up
    // when the switch wakes them.
    const std::vector<TWObject::SpawnPipe*> pipes = impactPipes();
    ASSERT_EQ(3u, pipes.size());
    // The symbol sits on the pipe's plate, above where bombs appear.
    auto symbolBrightness = [this](const TWObject::SpawnPipe& pipe) {
        const Vector2 symbol = pipe.getSpawnPoint() + Vector2(0, 54);
        return GameScreenshot(*game, symbol).brightnessAbout(symbol, 4);
    };
    const long asleep = symbolBrightness(*pipes[0]);
    std::vector<TWObject::ImpactSwitchHoldable*> switches = present<TWObject::ImpactSwitchHoldable>();
    ASSERT_EQ(1u, switches.size());
    switches[0]->impact(std::weak_ptr<Physics::PhysicsBody>());
    frames(2);
    ASSERT_TRUE(pipes[0]->isEnabled());
    const long awake = symbolBrightness(*pipes[0]);
    EXPECT_GT(awake, 2 * asleep) << asleep << " " << awake;
}

}  // namespace
