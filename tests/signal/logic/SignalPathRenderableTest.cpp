/*
 * Checks how a signal path lays its dots along a line strip and how those dots light. The static
 * layDots is tested directly on hand-built strips, including separations that are zero or invalid
 * and the cap of maxDots. The fixture builds a "SignalPath" map object through the display factory
 * with a dot separation of 10 and a chosen sprite list. It parses the object with a SignalParser
 * so the path is registered as receiver 7. Senders are connected afterwards, and resolveLinks then
 * runs again so the path sees its current inputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/signal/SignalConnection.h"
#include "geometry/spatial/LineStrip2D.h"
#include "level/map/SignalParser.h"
#include "signal/logic/SignalDelay.h"
#include "signal/logic/SignalDisplayFactory.h"
#include "signal/logic/SignalPathRenderable.h"
#include "support/HeadlessLevel.h"
#include "support/LevelObjectTestSupport.h"
#include "support/LevelTestObjects.h"

using namespace Project;
using Lever = LevelTest::ScriptedSender;
using Math::Vector2;
using TWRender::SignalPathRenderable;

namespace {

// Copies the laid dots out of the Container::Vector into a std::vector, so that EXPECT_EQ can
// compare whole lists and print them on failure.
std::vector<Vector2> dotsAlong(std::initializer_list<Vector2> points, double sep) {
    Spatial::LineStrip2D strip;
    for (const Vector2& point : points) strip.appendVertex(point);
    Container::Vector<Vector2> laid;
    SignalPathRenderable::layDots(strip, sep, laid);
    std::vector<Vector2> result;
    for (std::uint32_t i = 0; i < laid.size(); ++i) result.push_back(laid.get(i));
    return result;
}

// In "round a corner", the dots sit at 0, 10, 20 and 30 units along the path. The 5 units left on
// the first edge carry past the corner, so the third dot is at (15, 5). The path is 35 long, so no
// dot falls at 40.
TEST(SignalPathRenderable, DotsAreLaidAlongThePathRoundCorners) {
    struct Case {
        const char* what;
        std::initializer_list<Vector2> points;
        double sep;
        std::vector<Vector2> dots;
    } cases[] = {
        {"exactly three gaps", {Vector2(0, 0), Vector2(30, 0)}, 10,
         {Vector2(0, 0), Vector2(10, 0), Vector2(20, 0), Vector2(30, 0)}},
        {"shorter than sep", {Vector2(0, 0), Vector2(5, 0)}, 10, {Vector2(0, 0)}},
        {"short by less than sep / 128", {Vector2(0, 0), Vector2(127.5, 0)}, 128, {Vector2(0, 0), Vector2(127.5, 0)}},
        {"short by sep / 128", {Vector2(0, 0), Vector2(127, 0)}, 128, {Vector2(0, 0)}},
        {"round a corner", {Vector2(0, 0), Vector2(15, 0), Vector2(15, 20)}, 10,
         {Vector2(0, 0), Vector2(10, 0), Vector2(15, 5), Vector2(15, 15)}},
        {"zero-length first edge", {Vector2(5, 5), Vector2(5, 5), Vector2(5, 25)}, 10,
         {Vector2(5, 5), Vector2(5, 15), Vector2(5, 25)}},
    };
    // The two "short by" cases fix the tolerance at the end of a path: 127.5 of 128 still gets an
    // end dot, but 127, short by exactly sep / 128, does not.
    for (const Case& c : cases) EXPECT_EQ(c.dots, dotsAlong(c.points, c.sep)) << c.what;

    // A separation of nothing (or worse) takes the smallest one, and no
    // path carries more than the bound.
    for (double sep : {0.0, -4.0, std::nan("")}) {
        std::vector<Vector2> dots = dotsAlong({Vector2(0, 0), Vector2(3, 0)}, sep);
        EXPECT_EQ(4u, dots.size()) << sep;
    }
    // At a separation of 1, a path 1e9 long would want about 1e9 dots, so the count must stop at
    // maxDots exactly.
    EXPECT_EQ(SignalPathRenderable::maxDots, dotsAlong({Vector2(0, 0), Vector2(1e9, 0)}, 1).size());
}

// A "SignalPath" map object from (0, 0) to (20, 0), made and parsed as the
// loader does, with the sprites of its path array.
class SignalPathTest : public ::testing::Test {
protected:
    // Only the separation and the two 4x4 sprites are set here. Each test picks its own path
    // array, so it can choose how many entries the array has.
    SignalPathTest() {
        level.set("signalPath.dotSep", 10.0);
        for (const char* name : {"test/dotOff", "test/dotOn"}) level.addSprite(name, 4, 4);
    }

    // Must run before makePath: the one-entry case shows the list is read when the display is
    // parsed.
    void setSprites(std::initializer_list<const char*> names) {
        auto list = std::make_shared<Resource::ResourcePathArray>("signal/pathDots");
        for (const char* name : names) list->pushBack(name);
        level.resources->getResourceMap(Resource::pathArrayType)->add(list, true);
    }

    // A 20-unit strip at a separation of 10 gives three dots (0, 10, 20), the count the first test
    // asserts. The map object is kept because resolve needs it.
    std::shared_ptr<SignalPathRenderable> makePath() {
        std::shared_ptr<Map::MapObject> object = LevelObjectTest::mapObject("SignalPath", {}, 7);
        Spatial::LineStrip2D strip;
        strip.appendVertex(Vector2(0, 0));
        strip.appendVertex(Vector2(20, 0));
        object->setShapeIfAllowed(strip);
        std::shared_ptr<TWRender::SignalDisplay> display = TWRender::createSignalDisplay(*object);
        LevelObjectTest::parse(display, *object, level.world.get(), &signals);
        mapObject = object;
        return std::dynamic_pointer_cast<SignalPathRenderable>(display);
    }

    // Call this again after every new connection; the lit pattern depends on the set of senders
    // known at that point.
    void resolve(const std::shared_ptr<SignalPathRenderable>& path) {
        TWMap::ParseContext context;
        context.mapObject = mapObject.get();
        path->resolveLinks(context);
    }

    // One character per dot in index order, for example "110" when the first two dots are lit.
    std::string lit(const SignalPathRenderable& path) {
        std::string text;
        for (std::uint32_t i = 0; i < path.getDotCount(); ++i) text += path.isDotLit(i) ? '1' : '0';
        return text;
    }

    HeadlessLevel level;
    TWMap::SignalParser signals;
    std::shared_ptr<Map::MapObject> mapObject;
};

// Its one sender lights the dots one by one when it controls paths; with a
// second sender the dots all follow the input.
TEST_F(SignalPathTest, OnlyALoneControllerLightsDotsOneByOne) {
    setSprites({"test/dotOff", "test/dotOn"});
    std::shared_ptr<SignalPathRenderable> path = makePath();
    ASSERT_TRUE(path);
    EXPECT_EQ(path, signals.findReceiver(7, ""));
    ASSERT_EQ(3u, path->getDotCount());

    // A three-step delay sits between the lever and the path, so the path has exactly one sender,
    // the delay.
    auto delay = std::make_shared<TWSignal::SignalDelay>();
    LevelObjectTest::parse(delay, *LevelObjectTest::mapObject("SignalDelay", {{"DelaySteps", "3"}}));
    auto lever = std::make_shared<Lever>();
    TWSignal::connectSignal(lever, delay);
    TWSignal::connectSignal(delay, path);
    level.world->addObject(delay, true);
    resolve(path);
    // A pulse of one step travels along the path.
    lever->on = true;
    level.step();
    EXPECT_EQ("100", lit(*path));
    lever->on = false;
    level.step();
    EXPECT_EQ("110", lit(*path));
    level.step();
    EXPECT_EQ("011", lit(*path));
    // Two dots are lit, yet the path's own signal is still off; lit dots do not mean the input is
    // on.
    EXPECT_FALSE(path->isSignalOn());

    auto other = std::make_shared<Lever>();
    TWSignal::connectSignal(other, path);
    // With a second sender resolved, the path no longer lights dots one by one; its dots drop to
    // "000" while both inputs are off.
    resolve(path);
    EXPECT_EQ("000", lit(*path));
    other->on = true;
    // No step runs between setting the lever and reading the dots, so the dots follow the input as
    // soon as it is read.
    EXPECT_EQ("111", lit(*path));
}

// With a one-entry array, parsing gives no dots, and receiver 7 is never registered, so no link
// can reach the path.
TEST_F(SignalPathTest, APathArrayOfOneEntryLeavesItWithoutDotsAndUnwired) {
    setSprites({"test/dotOff"});
    std::shared_ptr<SignalPathRenderable> path = makePath();
    ASSERT_TRUE(path);
    EXPECT_EQ(0u, path->getDotCount());
    EXPECT_FALSE(signals.findReceiver(7, ""));
}

}  // namespace
