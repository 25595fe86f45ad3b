// The layer registry's order, render states, layer names and the render
// view's expanded viewport and camera; no GL needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <GL/glew.h>

#include "graphics/render/RenderLayerNames.h"
#include "graphics/render/RenderLayerRegistry.h"
#include "graphics/render/RenderView.h"
#include "graphics/render/RenderTestObjects.h"

using namespace Project::Render;
using Project::OpenGL::Camera2D;
using Project::OpenGL::Color;
using Project::OpenGL::Viewport;
using RenderTest::LoggingRenderable;

namespace {

// The names of a layer in drawing order: deepest first, and among equal
// depths the last filed first.
std::vector<std::string> drawingOrder(const RenderLayerRegistry& registry, int layer) {
    // Reads the stored entries backwards: the layer keeps them ascending by depth, so reading from
    // the end gives the deepest first. The cast assumes every entry in the layer is a
    // LoggingRenderable.
    std::vector<std::string> order;
    const RenderLayerRegistry::Layer& entries = registry.getLayer(static_cast<RenderState::Layer>(layer));
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        order.push_back(static_cast<LoggingRenderable*>(it->second.get())->getName());
    }
    return order;
}

// A and B share depth 5 and A is filed first, so the layer stores near(-3), A, B, far(10), and the
// reversed read gives far, B, A, near. The light renderable asks for layer 1 and is the only entry
// there.
TEST(RenderLayerRegistry, FilesByDepthDeepestDrawnFirstAndLaterEqualsBefore) {
    RenderLayerRegistry registry;
    LoggingRenderable a("A", 5, 0, nullptr), b("B", 5, 0, nullptr), near("near", -3, 0, nullptr),
        far("far", 10, 0, nullptr), light("light", 2, 1, nullptr);
    for (LoggingRenderable* r : {&a, &near, &b, &far, &light}) r->submitIfVisible(registry.getInterface());

    EXPECT_EQ(drawingOrder(registry, 0), (std::vector<std::string>{"far", "B", "A", "near"}));
    EXPECT_EQ(drawingOrder(registry, 1), (std::vector<std::string>{"light"}));

    // The depth is read when filed: a later change does not move the entry.
    a.getRenderState().setDepth(100);
    // A now claims depth 100 but still sits where its depth of 5 put it, so far stays first.
    EXPECT_EQ(drawingOrder(registry, 0).front(), "far");

    // One clearLayers call empties both the render and the light layer.
    registry.clearLayers();
    EXPECT_TRUE(registry.getLayer(RenderState::renderLayer).empty());
    EXPECT_TRUE(registry.getLayer(RenderState::lightLayer).empty());
}

// Entries filed after the layer was read, and a depth that is not a number
// (a level may give one), still come out in depth order, equal depths in
// the order filed; and a layer filled again after clearing holds only the
// new frame.
TEST(RenderLayerRegistry, KeepsDepthOrderWhenFiledAfterReadingAndForNaN) {
    RenderLayerRegistry registry;
    // odd gets a NaN depth, which compares false against every number under a plain less-than.
    LoggingRenderable a("A", 5, 0, nullptr), b("B", 1, 0, nullptr), c("C", 5, 0, nullptr),
        odd("odd", std::nan(""), 0, nullptr), d("D", 3, 0, nullptr);
    a.submitIfVisible(registry.getInterface());
    b.submitIfVisible(registry.getInterface());
    EXPECT_EQ(drawingOrder(registry, 0), (std::vector<std::string>{"A", "B"}));
    for (LoggingRenderable* r : {&odd, &c, &d}) r->submitIfVisible(registry.getInterface());
    // After the second batch the stored order is B(1), D(3), A(5), C(5), odd(NaN). The NaN entry
    // ends up as the deepest, and C, filed after A at the same depth, is stored after it.
    EXPECT_EQ(drawingOrder(registry, 0), (std::vector<std::string>{"odd", "C", "A", "D", "B"}));
    const RenderLayerRegistry::Layer& layer = registry.getLayer(RenderState::renderLayer);
    // upperBound(3) points past the entries with depth at most 3, B and D, at offset 2.
    // lowerBound(5) finds the first entry not below 5, which is A, also at offset 2.
    EXPECT_EQ(RenderLayerRegistry::upperBound(layer, 3) - layer.begin(), 2);
    EXPECT_EQ(RenderLayerRegistry::lowerBound(layer, 5) - layer.begin(), 2);

    registry.clearLayers();
    // D is filed before B, yet the stored order is B then D, and nothing from the earlier frame is
    // left.
    d.submitIfVisible(registry.getInterface());
    b.submitIfVisible(registry.getInterface());
    EXPECT_EQ(drawingOrder(registry, 0), (std::vector<std::string>{"D", "B"}));
}

// Whatever order a frame files its depths in, the layer is ordered as a
// stable sort by depth would order it.
TEST(RenderLayerRegistry, OrdersAnyFilingLikeAStableSortByDepth) {
    // The filings are descending, clustered repeats, interleaved, all equal, and mixed. For the
    // all-2 filing the expected drawing order is 5, 4, 3, 2, 1, 0.
    const std::vector<std::vector<double>> filings = {
        {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
        {5, 5, 5, 3, 3, 3, 5, 5, 1, 1, 9, 9, 3},
        {1, 9, 2, 8, 3, 7, 4, 6, 5, 5},
        {2, 2, 2, 2, 2, 2},
        {4, 1, 4, 1, 4, 1, 0, 7, 0, 7, 2},
    };
    for (const std::vector<double>& depths : filings) {
        std::vector<std::unique_ptr<LoggingRenderable>> renderables;
        RenderLayerRegistry registry;
        for (std::size_t i = 0; i < depths.size(); ++i) {
            renderables.push_back(std::make_unique<LoggingRenderable>(std::to_string(i), depths[i], 0, nullptr));
        }
        // Twice: the second frame reuses what the first one grew.
        for (int frame = 0; frame < 2; ++frame) {
            // Clearing at the start of each frame means the second pass fills a registry that
            // already held these entries.
            registry.clearLayers();
            for (const auto& renderable : renderables) renderable->submitIfVisible(registry.getInterface());
            std::vector<std::size_t> expected(depths.size());
            for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = i;
            // The expected stored order is the indices stably sorted ascending by depth. Reversing
            // that order below matches drawingOrder's deepest-first read.
            std::stable_sort(expected.begin(), expected.end(),
                             [&](std::size_t a, std::size_t b) { return depths[a] < depths[b]; });
            std::vector<std::string> expectedOrder;
            for (auto it = expected.rbegin(); it != expected.rend(); ++it) expectedOrder.push_back(std::to_string(*it));
            EXPECT_EQ(drawingOrder(registry, 0), expectedOrder);
        }
    }
}

TEST(RenderLayerRegistry, HiddenAndUndrawnLayersAreNotFiled) {
    RenderLayerRegistry registry;
    // other asks for layer 2, which is neither the render layer nor the light layer. Neither it
    // nor the hidden one may show up in any of the three layers checked.
    LoggingRenderable hidden("hidden", 0, 0, nullptr), other("other", 0, 2, nullptr);
    hidden.getRenderState().setVisible(false);
    hidden.submitIfVisible(registry.getInterface());
    other.submitIfVisible(registry.getInterface());
    EXPECT_TRUE(registry.getLayer(RenderState::renderLayer).empty());
    EXPECT_TRUE(registry.getLayer(RenderState::lightLayer).empty());
    EXPECT_TRUE(registry.getLayer(RenderState::noPassLayer).empty());
}

TEST(RenderLayerRegistry, SharedEntriesKeepTheirRenderableUntilCleared) {
    RenderLayerRegistry registry;
    auto shared = std::make_shared<LoggingRenderable>("shared", 1, 0, nullptr);
    std::weak_ptr<LoggingRenderable> watch = shared;
    // The registry receives its own shared_ptr, so resetting the test's pointer next leaves the
    // renderable alive through the registry alone.
    registry.add(std::shared_ptr<BaseRenderable>(shared), RenderState::renderLayer);
    shared.reset();
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(registry.getLayer(RenderState::renderLayer).begin()->second.get(), watch.lock().get());
    registry.clearLayers();
    // Clearing drops the registry's reference, the last one left, and the weak_ptr sees it expire.
    EXPECT_TRUE(watch.expired());
}

TEST(RenderLayerRegistry, LayerObjectsAreSharedByBothLayers) {
    RenderLayerRegistry registry;
    EXPECT_FALSE(registry.hasLayerObject(RenderState::renderLayer));
    auto camera = std::make_shared<Camera2D>();
    // One call installs the same camera for the render and the light layer. The camera can be read
    // both from the registry and through its interface, but it is not set for noPassLayer.
    registry.setLayerObjects(camera);
    EXPECT_EQ(registry.getLayerObject(RenderState::renderLayer), camera);
    EXPECT_EQ(registry.getInterface().getLayerObject(RenderState::lightLayer), camera);
    EXPECT_FALSE(registry.hasLayerObject(RenderState::noPassLayer));
    registry.clearLayerObjects();
    EXPECT_FALSE(registry.getInterface().hasLayerObject(RenderState::renderLayer));
    EXPECT_FALSE(registry.hasLayerObject(RenderState::lightLayer));
}

TEST(RenderState, LightLayerBlendsAdditivelyAndKeepsItWhenMovedBack) {
    RenderState state;
    EXPECT_EQ(state.getBlendSource(), GL_SRC_ALPHA);
    EXPECT_EQ(state.getBlendDestination(), GL_ONE_MINUS_SRC_ALPHA);
    // Moving to the light layer changes both blend factors. Moving back to the render layer keeps
    // the light layer's destination factor until setNormalBlend changes it again.
    state.setLayer(RenderState::lightLayer);
    EXPECT_EQ(state.getBlendSource(), 770);
    EXPECT_EQ(state.getBlendDestination(), 1);
    state.setLayer(RenderState::renderLayer);
    EXPECT_EQ(state.getLayer(), 0);
    EXPECT_EQ(state.getBlendDestination(), 1);
    state.setNormalBlend();
    EXPECT_EQ(state.getBlendDestination(), 771);
}

TEST(RenderState, ColorOverrideReplacesEarlierOnesAndWinsOverThePack) {
    RenderState state;
    // A fresh state has an opaque black glow and an effective colour equal to a default Color.
    EXPECT_EQ(state.getGlowColor(), Color(0, 0, 0, 1));
    EXPECT_EQ(state.getEffectiveColor(), Color());
    // The second override replaces the first. Setting the pack's main colour afterwards does not
    // displace it.
    state.setColorOverride(Color(1, 0, 0, 1));
    state.setColorOverride(Color(0, 0, 1, 0.5f));
    state.getColorPack().setMainColor(Color(0, 1, 0, 1));
    EXPECT_EQ(state.getEffectiveColor(), Color(0, 0, 1, 0.5f));

    // Copies own their override.
    RenderState copy(state);
    // The copy was taken before this new override, so it still reports the half-transparent blue.
    state.setColorOverride(Color(1, 1, 0, 1));
    EXPECT_EQ(copy.getEffectiveColor(), Color(0, 0, 1, 0.5f));
}

TEST(RenderLayerNames, OnlyTheExactNamesAreLayers) {
    const struct {
        const char* name;
        int index;
    } cases[] = {{"render", 0}, {"light", 1}, {"Light", 2}, {"", 2}, {"render ", 2}};
    for (const auto& c : cases) EXPECT_EQ(renderPassFromName(c.name), c.index) << c.name;
    EXPECT_EQ(renderPassName(0), "render");
    EXPECT_EQ(renderPassName(1), "light");
    EXPECT_EQ(renderPassName(2), "");
    EXPECT_EQ(renderPassName(-1), "");
}

TEST(RenderView, MarginExpandsCopiesAndFollowsTheCamera) {
    RenderLayerRegistry registry;
    Viewport viewport(10, 20, 100, 50);
    Camera2D camera;
    camera.setSize(100, 50);
    RenderView view;
    // The view counts as complete only once the registry, viewport and camera are all set; two of
    // the three are not enough.
    EXPECT_FALSE(view.isComplete());
    EXPECT_EQ(view.getAmbientLight(), Color(0, 0, 0, 1));
    EXPECT_EQ(view.getSpecularTint(), Color());
    view.setRegistry(&registry);
    view.setViewport(&viewport);
    EXPECT_FALSE(view.isComplete());
    view.setCamera(&camera);
    EXPECT_TRUE(view.isComplete());

    // No margin: the objects themselves.
    EXPECT_EQ(view.getEffectiveCamera(), &camera);
    EXPECT_EQ(view.getEffectiveViewport(), &viewport);

    // A margin of 10 by 5 grows each side: 100 + 2 × 10 = 120 wide and 50 + 2 × 5 = 60 high. This
    // holds for the expanded camera and for the viewport, whose corner stays at (10, 20).
    view.setMargin(10, 5);
    const Camera2D* expanded = view.getEffectiveCamera();
    ASSERT_NE(expanded, &camera);
    EXPECT_DOUBLE_EQ(expanded->getViewWidth(), 120);
    EXPECT_DOUBLE_EQ(expanded->getViewHeight(), 60);
    const Viewport* wide = view.getEffectiveViewport();
    EXPECT_EQ(wide->getX(), 10);
    EXPECT_EQ(wide->getY(), 20);
    EXPECT_EQ(wide->getWidth(), 120);
    EXPECT_EQ(wide->getHeight(), 60);

    // The camera moves after it was handed over; the expansion moves with it.
    camera.setCenter(Project::Math::Vector2(300, -40));
    EXPECT_EQ(view.getEffectiveCamera()->getCenter(), Project::Math::Vector2(300, -40));
}

}  // namespace
