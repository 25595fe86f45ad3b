// The flame outline: the control chain from the vertex tables, its bounding
// radius, and the subdivision schemes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingValue.h"
#include "object/fire/FlameOutline.h"

using namespace Project;
using Math::Vector2;
using OpenGL::WeightedVertex;
using TWObject::FlameOutline;
using TWObject::WeightedChain;

namespace {

// Builds an n-vertex test chain with vertex i at (i, i*i) and weight 1 + i, so chainOf(5) runs
// from (0,0) with weight 1 to (4,16) with weight 5.
WeightedChain chainOf(int n) {
    WeightedChain chain;
    for (int i = 0; i < n; ++i) chain.pushBack(WeightedVertex(Vector2(i, i * i), 1.0 + i));
    return chain;
}

// Copies the listed values, in order, into a table for FlameOutline::setTables.
Container::Vector<double> tableOf(std::initializer_list<double> values) {
    Container::Vector<double> table;
    for (double v : values) table.pushBack(v);
    return table;
}

// Each case runs one pass and checks whether the chain is accepted and how many vertices come out;
// a refused chain leaves the output empty, as does the unknown scheme 7.
TEST(SubdivideChain, VertexCountsOfOnePassAndRefusals) {
    struct Case {
        int scheme;
        bool open;
        int vertices;
        bool accepted;
        unsigned produced;
    } cases[] = {
        {TWObject::CubicBSpline, true, 4, true, 6},  {TWObject::CubicBSpline, true, 5, true, 6},
        {TWObject::CubicBSpline, true, 6, true, 9},  {TWObject::CubicBSpline, true, 7, true, 11},
        {TWObject::CubicBSpline, true, 3, false, 0}, {TWObject::CubicBSpline, false, 4, true, 8},
        {TWObject::FourPoint, true, 3, true, 5},     {TWObject::FourPoint, false, 3, true, 6},
        {TWObject::CornerCutting, false, 3, true, 6}, {TWObject::CornerCutting, true, 3, true, 4},
        {TWObject::CornerCutting, true, 2, false, 0}, {7, true, 5, false, 0},
    };
    for (const Case& c : cases) {
        WeightedChain out;
        // The output starts empty for each case, so its size counts only this call's vertices.
        EXPECT_EQ(c.accepted, TWObject::subdivideChain(c.scheme, c.open, 1, chainOf(c.vertices), out))
            << c.scheme << " " << c.vertices;
        EXPECT_EQ(c.produced, out.size()) << c.scheme << " " << c.vertices;
    }
}

TEST(SubdivideChain, OpenFormsKeepTheEndsAndPassesAppendOrReplace) {
    const WeightedChain input = chainOf(5);
    for (int scheme : {TWObject::CornerCutting, TWObject::CubicBSpline, TWObject::FourPoint}) {
        WeightedChain out;
        ASSERT_TRUE(TWObject::subdivideChain(scheme, true, 2, input, out));
        EXPECT_EQ(input.first().position, out.first().position) << scheme;
        EXPECT_EQ(input.last().position, out.last().position) << scheme;
        EXPECT_EQ(input.last().weight, out.last().weight) << scheme;
    }
    // 0 passes append a copy, 1 appends the new chain, 2 replace what was there.
    WeightedChain out = chainOf(2);
    // The output already holds 2 vertices, so 0 passes give 2 + 5 = 7 and the one-pass call after
    // it gives 7 + 6 = 13.
    ASSERT_TRUE(TWObject::subdivideChain(TWObject::CubicBSpline, true, 0, input, out));
    EXPECT_EQ(7u, out.size());
    ASSERT_TRUE(TWObject::subdivideChain(TWObject::CubicBSpline, true, 1, input, out));
    EXPECT_EQ(13u, out.size());
    ASSERT_TRUE(TWObject::subdivideChain(TWObject::CubicBSpline, true, 2, input, out));
    EXPECT_EQ(9u, out.size());  // 5 -> 6 -> 9
    // The weights mix like the positions: the B-spline's second vertex is the
    // first edge's midpoint.
    out.clear();
    ASSERT_TRUE(TWObject::subdivideChain(TWObject::CubicBSpline, true, 1, input, out));
    // The first two input vertices are (0,0) with weight 1 and (1,1) with weight 2, so their
    // midpoint is (0.5,0.5) with weight 1.5.
    EXPECT_EQ(Vector2(0.5, 0.5), out.get(1).position);
    EXPECT_DOUBLE_EQ(1.5, out.get(1).weight);
}

class FlameOutlineTest : public ::testing::Test {
protected:
    // The fresh manager becomes the global instance, which is where these effect.flame values are
    // set for each test.
    FlameOutlineTest() : settings(std::make_shared<Setting::SettingManager>("")) {
        Setting::SettingManager::setInstance(settings);
        set("effect.flame.baseSeparation", 0.01);
        set("effect.flame.baseRiseHeight", 2.0);
        set("effect.flame.flickerPeriodSecs", 0.4);
        set("effect.flame.flickMagnitude", 0.2);
        set("effect.flame.lengthVelocityDivisor", 100.0);
    }
    // Clears the global instance so that later tests do not see this fixture's settings.
    ~FlameOutlineTest() override { Setting::SettingManager::setInstance(nullptr); }

    void set(const std::string& key, double value) { settings->set(key, Setting::SettingValue(value)); }

    std::shared_ptr<Setting::SettingManager> settings;
};

TEST_F(FlameOutlineTest, AtRestItRisesStraightUpAndAtTheDivisorSpeedItIsHalfAsLarge) {
    FlameOutline outline;
    // Here the first table gives the weights, the second the sideways offsets and the third the
    // rises, so each holds four vertices.
    outline.setTables(tableOf({0, 0.6, 0.4, 0}), tableOf({-0.5, 0.2, 0.6, 1}), tableOf({-0.1, 0.3, 0.7, 1}));
    WeightedChain chain;
    outline.buildControlChain(Vector2(10, 20), Vector2(), 16, 0.0, chain);
    ASSERT_EQ(4u, chain.size());
    for (std::uint32_t i = 0; i < chain.size(); ++i) EXPECT_EQ(10.0, chain.get(i).position.x());
    // 20 + 2.0 * 16 * 0.7 = 42.4: the base rise height times the size times the third vertex's
    // rise, with no velocity to move it sideways.
    EXPECT_DOUBLE_EQ(20 + 2.0 * 16 * 0.7, chain.get(2).position.y());  // sin 0: no flicker yet
    EXPECT_DOUBLE_EQ(0.6 * 16, chain.get(1).weight);

    // At 100 units a second: half the size; a negative offset shrinks with it.
    outline.buildControlChain(Vector2(), Vector2(100, 0), 16, 0.0, chain);
    // 100 units a second against a divisor of 100 halves the size, so the weight becomes 0.6 * 8 =
    // 4.8.
    EXPECT_DOUBLE_EQ(0.6 * 8, chain.get(1).weight);
    // 100 * 0.01 * 16 * -0.5 / 2 = -4, and the last vertex's positive offset gives 100 * 0.01 * 16
    // * 1.0 = 16 with no halving.
    EXPECT_DOUBLE_EQ(100 * 0.01 * 16 * -0.5 / 2, chain.get(0).position.x());
    EXPECT_DOUBLE_EQ(100 * 0.01 * 16 * 1.0, chain.get(3).position.x());
}

TEST_F(FlameOutlineTest, ShortTablesAndZeroSettingsGiveFiniteGeometry) {
    FlameOutline outline;
    // Fewer offsets and rises than weights: only as many vertices as the
    // shortest table.
    outline.setTables(tableOf({0, 0.6, 0.4, 0.2, 0}), tableOf({0, 0.5, 1}), tableOf({0, 0.5, 1, 1.5}));
    // There are five weights, three offsets and four rises, so the outline gets three vertices.
    EXPECT_EQ(3u, outline.getVertexCount());
    set("effect.flame.flickerPeriodSecs", 0.0);
    set("effect.flame.lengthVelocityDivisor", 0.0);
    WeightedChain chain;
    outline.buildControlChain(Vector2(), Vector2(30, -40), 12, 1.25, chain);
    ASSERT_EQ(3u, chain.size());
    for (std::uint32_t i = 0; i < chain.size(); ++i) {
        EXPECT_TRUE(std::isfinite(chain.get(i).position.x()) && std::isfinite(chain.get(i).position.y()));
        EXPECT_TRUE(std::isfinite(chain.get(i).weight));
    }
    EXPECT_TRUE(std::isfinite(outline.extent(Vector2(30, -40), 12)));
}

TEST_F(FlameOutlineTest, TheExtentHoldsTheWholeSmoothedOutlineThroughItsFlicker) {
    FlameOutline outline;
    outline.setTables(tableOf({0, 0.5, 0.62, 0.55, 0.38, 0.2, 0}), tableOf({-0.25, -0.08, 0.1, 0.3, 0.55, 0.8, 1}),
                      tableOf({-0.12, 0, 0.22, 0.48, 0.74, 0.95, 1.2}));
    for (const Vector2& velocity : {Vector2(), Vector2(120, 0), Vector2(-60, 300), Vector2(0, -500)}) {
        // The extent is taken once per velocity and has to bound every frame built after it.
        const double extent = outline.extent(velocity, 14);
        // Forty frames 0.017 s apart cover about 0.68 s, longer than the 0.4 s flicker period.
        for (int frame = 0; frame < 40; ++frame) {
            WeightedChain control, smooth;
            outline.buildControlChain(Vector2(), velocity, 14, frame * 0.017, control);
            ASSERT_TRUE(TWObject::subdivideChain(TWObject::CubicBSpline, true, 3, control, smooth));
            for (std::uint32_t i = 0; i < smooth.size(); ++i) {
                const WeightedVertex& v = smooth.get(i);
                // A vertex reaches as far as its distance from the origin plus half its weight;
                // 1e-9 allows for rounding.
                EXPECT_LE(v.position.length() + v.weight * 0.5, extent + 1e-9) << velocity.x() << " " << frame;
            }
        }
    }
}

}  // namespace
