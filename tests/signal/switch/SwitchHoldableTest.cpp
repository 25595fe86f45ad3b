// Carryable switches as levels make them: solid in every look; struck or
// zapped they flip and their signal follows; picked up they do not; drawn
// with the switch sprite tables, turned with the prop.
#include <gtest/gtest.h>

#include <box2d/b2_body.h>

#include <memory>
#include <string>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourcePathMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/render/LayeredSpriteRenderableList.h"
#include "graphics/texture/Sprite.h"
#include "object/ObjectFactories.h"
#include "object/explosion/Explosion.h"
#include "signal/SignalFactories.h"
#include "signal/switch/ImpactSwitchHoldable.h"
#include "signal/switch/ZapSwitchHoldable.h"
#include "support/ExplosionTestSupport.h"
#include "support/HeadlessLevel.h"

using namespace Project;
using Math::Vector2;
using TWObject::ImpactSwitchHoldable;
using TWObject::ZapSwitchHoldable;

namespace {

// SwitchPropLevel builds each test's world: explosion settings and props from the shared support,
// sprites for every base and symbol look named after themselves, and the object and signal layers'
// factories. Tests load a map of prop switches and fetch them by id. They drive the props through
// setOn, activate, zap, impact, reset or a real explosion, then read back the state and the sprite
// names. spriteName turns a missing sprite into "none", so the hollow looks, which draw no symbol,
// compare as text like the rest.
class SwitchPropLevel : public HeadlessLevel {
public:
    SwitchPropLevel() {
        ExplosionSupport::setExplosionSettings(*this);
        ExplosionSupport::setUpProps(*this);
        // Sprites named after themselves, so that a test reads which one a
        // layer shows.
        for (const char* kind : {"impactHoldable", "impactHoldableHollow", "zapHoldable", "zapHoldableHollow"}) {
            // Base sprites are 36 by 36, one per prop look and state, for example
            // "switch/zapHoldableHollowOn".
            for (const char* state : {"Off", "On"}) addSprite(std::string("switch/") + kind + state, 36, 36);
        }
        for (const char* kind : {"zap", "impact"}) {
            for (const char* type : {"Toggle", "Perm", "Button"}) {
                // Symbol sprites are 20 by 20, one per kind, switch type and state, for example
                // "switch/impactPermOff".
                for (const char* state : {"Off", "On"}) addSprite(std::string("switch/") + kind + type + state, 20, 20);
            }
        }
        useLayerFactories(&TWObject::registerObjectFactories, {"Holdable"});
        // The switch props are the signal layer's, made by their type names.
        useLayerFactories(&TWSignal::registerSignalFactories, {});
    }
};

std::string spriteName(const std::shared_ptr<const Texture::Sprite>& sprite) {
    // A null sprite reads as "none", the value that the hollow cases expect for their symbol.
    return sprite ? sprite->getName() : std::string("none");
}

TEST(SwitchHoldable, EachLookDrawsItsBaseAndASymbolUnlessHollow) {
    struct Case {
        const char* type;
        const char* baseOff;
        const char* baseOn;
        const char* symbolOff;
        const char* symbolOn;
    };
    // Hollow types expect no symbol in either state. Solid types expect the toggle symbol, because
    // no SwitchType is given.
    const Case cases[] = {
        {"ImpactSwitchHoldable", "switch/impactHoldableOff", "switch/impactHoldableOn", "switch/impactToggleOff",
         "switch/impactToggleOn"},
        {"ImpactSwitchHoldableHollow", "switch/impactHoldableHollowOff", "switch/impactHoldableHollowOn", "none",
         "none"},
        {"ZapSwitchHoldable", "switch/zapHoldableOff", "switch/zapHoldableOn", "switch/zapToggleOff",
         "switch/zapToggleOn"},
        {"ZapSwitchHoldableHollow", "switch/zapHoldableHollowOff", "switch/zapHoldableHollowOn", "none", "none"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh level, so every case can reuse object id 1.
        SwitchPropLevel level;
        level.load(std::string("mapSize: (1024,768)\ntype: {") + c.type + "}\nobj: 1 < origin: (300,300) >\n");
        // The prop is fetched as the common base class, so one set of checks covers both the zap
        // and the impact kinds.
        std::shared_ptr<TWObject::BaseSymbolSwitchHoldable> prop = level.object<TWObject::BaseSymbolSwitchHoldable>(1);
        ASSERT_TRUE(prop) << c.type;
        // Every look is solid: its type names the prop's shapes.
        ASSERT_TRUE(prop->getBody()) << c.type;
        EXPECT_TRUE(prop->getBody()->getB2Body()->GetFixtureList()) << c.type;
        EXPECT_EQ(spriteName(prop->getBaseSprite()), c.baseOff) << c.type;
        EXPECT_EQ(spriteName(prop->getSymbolSprite()), c.symbolOff) << c.type;
        // Turning the prop on swaps the base and the symbol to their On sprites together.
        prop->setOn(true);
        EXPECT_EQ(spriteName(prop->getBaseSprite()), c.baseOn) << c.type;
        EXPECT_EQ(spriteName(prop->getSymbolSprite()), c.symbolOn) << c.type;
    }
}

TEST(SwitchHoldable, AZapSwitchPropFlipsWhenZappedNotWhenActivatedAndTurnsItsDrawingWithItself) {
    SwitchPropLevel level;
    // The hollow prop starts rotated by r0.5. The second prop becomes permanent through its single
    // property line.
    level.load("mapSize: (1024,768)\ntype: {ZapSwitchHoldableHollow}\nobj: 1 < origin: (300,300) rot: r0.5 >\n"
               "type: {ZapSwitchHoldable}\nobj: 2 < numProps: 1 origin: (500,300) >\n\t{SwitchType} {Permanent}\n");
    std::shared_ptr<ZapSwitchHoldable> hollow = level.object<ZapSwitchHoldable>(1);
    std::shared_ptr<ZapSwitchHoldable> permanent = level.object<ZapSwitchHoldable>(2);
    ASSERT_TRUE(hollow && permanent);
    EXPECT_TRUE(hollow->isHollow());
    EXPECT_FALSE(hollow->isOn());

    // No player to pick it up: activating changes nothing either way.
    hollow->activate();
    EXPECT_FALSE(hollow->isOn());

    // Each zap strikes the prop's own body. Two zaps on a toggle prop bring it back to off.
    ASSERT_TRUE(hollow->acceptsZap(hollow->getBody()));
    hollow->zap(hollow->getBody());
    EXPECT_TRUE(hollow->isOn());
    EXPECT_TRUE(hollow->isSignalOn());
    hollow->zap(hollow->getBody());
    EXPECT_FALSE(hollow->isOn());

    // A permanent switch turns on once and then refuses.
    permanent->zap(permanent->getBody());
    EXPECT_TRUE(permanent->isOn());
    EXPECT_FALSE(permanent->acceptsZap(permanent->getBody()));

    // Lying turned, the layers turn with the body.
    hollow->getBody()->setAngle(Math::Angle(1.2));
    // One step is needed after setAngle before the layer placement takes up the body's new angle
    // of 1.2 radians.
    level.step();
    EXPECT_NEAR(hollow->getLayerPlacement().getRotation().radians(), 1.2, 1e-6);
    EXPECT_EQ(hollow->getRenderable()->getPosition(), hollow->getPosition());
}

TEST(SwitchHoldable, AnImpactSwitchPropStartsAsOnAtStartSaysFlipsOncePerBlastAndResets) {
    SwitchPropLevel level;
    // Only object 1 sets OnAtStart. Object 2 reuses the same type with its defaults.
    level.load("mapSize: (1024,768)\ntype: {ImpactSwitchHoldable}\n"
               "obj: 1 < numProps: 1 origin: (300,300) >\n\t{OnAtStart} 1\n"
               "obj: 2 < origin: (360,300) >\n");
    std::shared_ptr<ImpactSwitchHoldable> startsOn = level.object<ImpactSwitchHoldable>(1);
    std::shared_ptr<ImpactSwitchHoldable> startsOff = level.object<ImpactSwitchHoldable>(2);
    ASSERT_TRUE(startsOn && startsOff);
    EXPECT_TRUE(startsOn->isOn());
    EXPECT_FALSE(startsOff->isOn());

    // Many rays reach each prop; each flips once.
    TWObject::createExplosion(Vector2(330, 300), 200, 1, TWObject::ExplosionParams());
    EXPECT_FALSE(startsOn->isOn());
    EXPECT_TRUE(startsOff->isOn());
    TWObject::createExplosion(Vector2(330, 300), 200, 1, TWObject::ExplosionParams());
    EXPECT_TRUE(startsOn->isOn());
    EXPECT_FALSE(startsOff->isOn());

    // Before the resets, one prop is moved to (700,500) and the other is struck once more. Reset
    // still restores the on-state from OnAtStart and the origin (300,300).
    startsOn->getBody()->setPosition(Vector2(700, 500));
    startsOff->impact(startsOff->getBody());
    startsOn->reset();
    startsOff->reset();
    EXPECT_TRUE(startsOn->isOn());
    EXPECT_EQ(startsOn->getPosition(), Vector2(300, 300));
    EXPECT_FALSE(startsOff->isOn());
}

}  // namespace
