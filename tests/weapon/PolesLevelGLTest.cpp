// The story level "Poles" played through in the real game: the player takes
// the blue beam from its stand, finds that it only presses the blue crate
// into the wall behind it, turns the beam red at the red node and pulls the
// crate off its shelf, turns it blue again at the two-coloured node and
// pushes the crate along the floor, through the tunnel under the walkway
// that is too low for the player, onto the plate at its end; the gate goes
// out and the player jumps onto the walkway and runs to the exit. Frames are kept as screenshots
// in the temporary folder.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "geometry/physics/PhysicsBody.h"
#include "graphics/texture/Sprite.h"
#include "object/fixture/PolarityChangeNode.h"
#include "object/prop/HoldableObject.h"
#include "object/zone/EnergyGate.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponState.h"
#include "support/GameScreenshot.h"
#include "support/StoryLevelGLTest.h"
#include "weapon/PolarityBeam.h"
#include "weapon/ReticuleRequest.h"

using namespace Project;
using Math::Vector2;

namespace {

// Where the level puts things.
const double standX = 224.0;
const Vector2 crateStart(714, 279);
const Vector2 redNode(416, 400);
const Vector2 bothNode(160, 352);

std::string shotPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("poles-level-" + name + ".bmp")).string();
}

class PolesLevelGLTest : public StoryLevelGLTest {
protected:
    PolesLevelGLTest() : StoryLevelGLTest("poles-level-gl-home", "level/story/poles.fhm") {}

    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerWeaponState();
    }
    std::int32_t actionState() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerState()->getActionState();
    }

    // The physics parent of the body under the aim after pointing at a spot.
    Physics::PhysicsParent* aimAt(const Vector2& spot) {
        pointAt(spot);
        // The gun turns to the new aim.
        frames(10);
        std::shared_ptr<Physics::PhysicsBody> body = weapons()->getAimTarget().lock();
        return body ? body->getParent() : nullptr;
    }

    void tapSecondary() {
        key(SDLK_q, true);
        frames(2);
        key(SDLK_q, false);
        frames(2);
    }

    // Holds the fire button with the mouse kept on the body, for at most the
    // frames or until done says so.
    template <typename Done>
    void beamOn(const std::shared_ptr<Physics::PhysicsBody>& body, const Vector2& grip, int maxFrames, Done done) {
        leftButton(true);
        for (int i = 0; i < maxFrames && !done(); ++i) {
            mouseOver(body->getPosition() + grip);
            frames(1);
        }
        leftButton(false);
        frames(2);
    }

    std::shared_ptr<TWWeapon::PolarityBeam> beam;
};

TEST_F(PolesLevelGLTest, TheNodesTurnTheBeamSoTheCrateReachesThePlateAndThePlayerTheExit) {
    TWObject::EnergyGate* gate = nullptr;
    for (Physics::PhysicsParent* parent : bodyParents()) {
        if (auto* g = dynamic_cast<TWObject::EnergyGate*>(parent)) gate = g;
    }
    ASSERT_TRUE(gate);
    EXPECT_TRUE(gate->isOn());

    frames(20);
    ASSERT_TRUE(takeWeaponFromStand(standX));
    beam = std::dynamic_pointer_cast<TWWeapon::PolarityBeam>(weapons()->getActiveWeapon());
    ASSERT_TRUE(beam);
    EXPECT_FALSE(beam->isRed());

    // The first press of fire aims the beam.
    mouseOver(crateStart);
    leftButton(true);
    frames(2);
    leftButton(false);
    frames(20);
    ASSERT_EQ(TWPlayer::PlayerState::AimingWeapon, actionState());
    // The HUD draws the beam's own reticule, in one part.
    TWWeapon::ReticuleRequest reticule(0);
    EXPECT_FALSE(weapons()->getReticule(reticule));
    ASSERT_TRUE(reticule.sprite);
    EXPECT_EQ("reticule/polarityBeam", reticule.sprite->getName());

    // The crate's near side, low: what the player sees of it from below.
    const Vector2 grip(-18, -12);
    auto* crateOwner = dynamic_cast<TWObject::HoldableObject*>(aimAt(crateStart + grip));
    ASSERT_TRUE(crateOwner);
    std::shared_ptr<Physics::PhysicsBody> crate = weapons()->getAimTarget().lock();
    ASSERT_TRUE(crate);

    // Blue on blue pushes, and the wall behind the crate holds it.
    beamOn(crate, grip, 40, [] { return false; });
    frames(30);
    EXPECT_NEAR(crateStart.x(), crate->getPosition().x(), 6.0);
    EXPECT_GT(crate->getPosition().y(), 256.0);

    // The red node turns the beam red.
    auto* node = dynamic_cast<TWObject::PolarityChangeNode*>(aimAt(redNode));
    ASSERT_TRUE(node);
    tapSecondary();
    EXPECT_TRUE(beam->isRed());
    EXPECT_GT(node->getGlow(), 0.5f);
    GameScreenshot(*game, Vector2(480, 300)).save(shotPath("red-node"));
    // Red does nothing more at a red node.
    tapSecondary();
    EXPECT_TRUE(beam->isRed());

    // Red pulls the blue crate off the shelf; it falls to the floor.
    aimAt(crate->getPosition() + grip);
    ASSERT_EQ(crate, weapons()->getAimTarget().lock());
    beamOn(crate, grip, 90, [&] { return crate->getPosition().x() < 660.0; });
    frames(90);
    GameScreenshot(*game, Vector2(480, 300)).save(shotPath("crate-down"));
    EXPECT_LT(crate->getPosition().x(), 692.0);
    EXPECT_LT(crate->getPosition().y(), 80.0);

    // The two-coloured node turns it back to blue.
    auto* both = dynamic_cast<TWObject::PolarityChangeNode*>(aimAt(bothNode));
    ASSERT_TRUE(both);
    tapSecondary();
    EXPECT_FALSE(beam->isRed());

    // Blue pushes the crate along the floor, under the shelf and into the
    // tunnel under the walkway, onto the plate at its end (x 1046 to 1134).
    const Vector2 side(-18, 0);
    aimAt(crate->getPosition() + side);
    ASSERT_EQ(crate, weapons()->getAimTarget().lock());
    for (int push = 0; push < 4 && crate->getPosition().x() < 1088.0; ++push) {
        beamOn(crate, side, 40, [&] { return crate->getPosition().x() > 900.0; });
        frames(90);
        // Follow the crate when it stopped short.
        if (crate->getPosition().x() < 1088.0) runRightTo(crate->getPosition().x() - 250.0, 200);
        frames(20);
    }
    frames(60);
    GameScreenshot(*game, Vector2(1136, 300)).save(shotPath("on-plate"));
    EXPECT_GT(crate->getPosition().x(), 1088.0);
    EXPECT_LT(crate->getPosition().x(), 1136.0);
    EXPECT_FALSE(gate->isOn());

    // Out of aim, and right to the exit, jumping onto the walkway (its top
    // at 96, from x 880) and through where the gate was.
    key(SDLK_RIGHT, true);
    bool jumped = false;
    for (int i = 0; i < 600 && finished->count == 0; ++i) {
        if (!jumped && playerPosition().x() > 820.0) {
            key(SDLK_SPACE, true);
            frames(20);
            key(SDLK_SPACE, false);
            jumped = true;
        }
        frames(1);
    }
    key(SDLK_RIGHT, false);
    EXPECT_GT(playerPosition().x(), 1360.0);
    EXPECT_EQ(1, finished->count);
}

}  // namespace
