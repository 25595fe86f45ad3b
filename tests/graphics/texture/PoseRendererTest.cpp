// Which slot items a pose renderer asks to draw, in which order, with which
// colours and draw info. Items and colours are recorded, so no GL is needed.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/math/Color.h"
#include "graphics/animation/AppliedPose.h"
#include "graphics/animation/NodeProperties.h"
#include "graphics/animation/PoseRenderer.h"
#include "graphics/animation/PoseSlotDrawInfo.h"
#include "graphics/animation/PoseSlotItemPointer.h"
#include "graphics/animation/SlotLayerMap.h"

using namespace Project;
using Animation::AppliedPose;
using Animation::NodeProperties;
using Animation::PoseRenderer;
using Animation::PoseSlotItemPointer;
using Math::Vector2;

namespace {

// Holds one entry per draw call, copied from the draw info at the moment of drawing.
struct DrawRecord {
    std::string item;
    std::string node;  // the slot of the node drawn, as the info's node tells
    Vector2 position;
    Vector2 translation;
    std::string stretchTargetName;
    Vector2 stretchTargetPosition;
};

class RecordingItem : public Animation::PoseSlotItem {
public:
    RecordingItem(const std::string& name, std::vector<DrawRecord>& log) : name(name), log(log) {}
    void draw(const Animation::PoseSlotDrawInfo& info) const override {
        // An ASSERT in a void function only returns from draw, so a call missing binder, applier
        // or node fails the test and is not logged.
        ASSERT_NE(info.binder, nullptr);
        ASSERT_NE(info.applier, nullptr);
        ASSERT_NE(info.node, nullptr);
        log.push_back(DrawRecord{name, info.node->slot, info.position, info.transform.getTranslation(),
                                 info.stretchTargetName, info.stretchTargetPosition});
    }

private:
    std::string name;
    // Refers to the fixture's log. The fixture declares log before items, so the log is destroyed
    // after the items that point to it.
    std::vector<DrawRecord>& log;
};

// Records every applyColor and only counts lighting calls, so colours can be checked without GL.
class RecordingApplier : public OpenGL::ColorApplier {
public:
    void applyColor(const OpenGL::Color& color) override { colors.push_back(color); }
    void applyLightingColors(const OpenGL::LightingColors&) override { ++lightingCalls; }
    std::vector<OpenGL::Color> colors;
    int lightingCalls = 0;
};

// Leaves every other property at its default. An empty slot makes the node draw the item with its
// own name, as body does in the depth test.
NodeProperties node(double depth, const std::string& slot = "", const Vector2& at = Vector2()) {
    NodeProperties properties;
    properties.depth = depth;
    properties.slot = slot;
    properties.transform.setTranslation(at);
    return properties;
}

class PoseRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer.setColorApplier(&applier);
        // Registers five items under their own names, all writing to one log.
        for (const char* name : {"body", "arm", "sword", "glove", "ring"}) {
            items.push_back(std::make_unique<RecordingItem>(name, log));
            slotItems.set(name, PoseSlotItemPointer(items.back().get()));
        }
    }

    std::vector<std::string> drawn() const {
        std::vector<std::string> names;
        for (const DrawRecord& record : log) names.push_back(record.item);
        return names;
    }

    std::vector<DrawRecord> log;
    std::vector<std::unique_ptr<RecordingItem>> items;
    Animation::PoseSlotItemMap slotItems;
    RecordingApplier applier;
    AppliedPose pose;
    PoseRenderer renderer;
};

// Rendering with only a pose or only slot items draws nothing and sets no colour; both must be
// set.
TEST_F(PoseRendererTest, NothingWithoutAPoseOrItems) {
    pose.setNode("body", node(1));
    renderer.render();
    renderer.setPose(&pose);
    renderer.render();
    renderer.setPose(nullptr);
    renderer.setSlotItems(&slotItems);
    renderer.render();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(applier.colors.empty());
}

TEST_F(PoseRendererTest, DrawsGreatestDepthFirstAndTheItemOfEachNodesSlot) {
    pose.setNode("body", node(1));
    pose.setNode("arm", node(2, "sword"));  // shows the sword, further back
    pose.setNode("nothing", node(0));       // no item of that name
    NodeProperties hidden = node(3);
    hidden.enabled = false;
    pose.setNode("ring", hidden);
    renderer.setPose(&pose);
    renderer.setSlotItems(&slotItems);
    renderer.render();
    // sword, from the arm node at depth 2, comes before body at 1. "nothing" has no item, and the
    // disabled ring draws nothing.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"sword", "body"}));
    // Every node sets its colours, the hidden one and the one without item too.
    EXPECT_EQ(applier.colors.size(), 4u);
    // There is one applyColor and one lighting call for each of the four nodes.
    EXPECT_EQ(applier.lightingCalls, 4);
}

TEST_F(PoseRendererTest, ASlotLayerMapDrawsTheLayersInsteadOfTheSlot) {
    Animation::SlotLayerMap layers("layers");
    std::istringstream text("2 {arm} 2 {ring} {glove} {body} 0");
    layers.read(text, "");
    ASSERT_FALSE(text.fail());
    pose.setNode("arm", node(2));
    pose.setNode("body", node(1));  // listed with no layers: draws nothing
    pose.setNode("sword", node(0));
    renderer.setPose(&pose);
    renderer.setSlotItems(&slotItems);
    renderer.setSlotLayers(&layers);
    renderer.render();
    // The arm node at depth 2 draws its layers ring and glove. body has no layers, and sword,
    // which the map does not list, draws its own item last at depth 0.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"ring", "glove", "sword"}));
}

TEST_F(PoseRendererTest, WeakItemsThatWentDrawTheirPlainPointerOrNothing) {
    auto weakOnly = std::make_shared<RecordingItem>("weak", log);
    auto weakFirst = std::make_shared<RecordingItem>("weak first", log);
    // Registered weakly: once the item goes, so does its slot.
    RecordingItem fallback("fallback", log);
    slotItems.set("weak", PoseSlotItemPointer(std::weak_ptr<const Animation::PoseSlotItem>(weakOnly)));
    slotItems.set("mixed", PoseSlotItemPointer(std::weak_ptr<const Animation::PoseSlotItem>(weakFirst)));
    pose.setNode("weak", node(1));
    pose.setNode("mixed", node(0));
    renderer.setPose(&pose);
    renderer.setSlotItems(&slotItems);
    renderer.render();
    // Both weak items draw while their owners are alive, in depth order.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"weak", "weak first"}));

    log.clear();
    weakOnly.reset();
    weakFirst.reset();
    renderer.render();
    // Once the owners are reset, both slots draw nothing.
    EXPECT_TRUE(log.empty());

    PoseSlotItemPointer plain(&fallback);
    EXPECT_EQ(plain.get(), &fallback);
    EXPECT_EQ(PoseSlotItemPointer().get(), nullptr);
}

TEST_F(PoseRendererTest, HandsOnPlacementTintAndStretchTargets) {
    pose.setNode("arm", node(1, "", Vector2(10, 0)));
    pose.setNode("hand", node(0, "", Vector2(4, 6)));
    pose.setNode("body", node(0.5));
    NodeProperties tinted = *pose.findNode("arm");
    OpenGL::ColorPack red;
    red.setMainColor(OpenGL::Color::fromInts(255, 0, 0, 255));
    tinted.setColor(red);
    pose.setNode("arm", tinted);

    PoseRenderer::StretchTargetMap stretch;
    stretch.set("arm", "hand");
    stretch.set("body", "tail");  // no such node: no target
    Math::Transform2D placement;
    placement.setGlobalScale(Vector2(2, 2));
    placement.setTranslation(Vector2(1, 1));
    OpenGL::ColorPack half;
    half.setMainColor(OpenGL::Color::fromInts(255, 255, 255, 128));

    renderer.setPose(&pose);
    renderer.setSlotItems(&slotItems);
    renderer.setStretchTargets(&stretch);
    renderer.setOffset(Vector2(100, 50));
    renderer.setTransform(placement);
    renderer.setTint(half);
    renderer.render();

    ASSERT_EQ(drawn(), (std::vector<std::string>{"arm", "body"}));
    EXPECT_EQ(log[0].position, Vector2(100, 50));
    // The node's (10,0), scaled by 2, gives (20,0); adding the renderer's (1,1) gives (21,1).
    EXPECT_EQ(log[0].translation, Vector2(21, 1));  // the node's, then the renderer's
    EXPECT_EQ(log[0].stretchTargetName, "hand");
    // hand's (4,6), scaled by 2 and moved by (1,1), gives (9,13), which is added to the offset
    // (100,50).
    EXPECT_EQ(log[0].stretchTargetPosition, Vector2(100 + 9, 50 + 13));
    EXPECT_EQ(log[1].stretchTargetName, "");
    // The red stays 255, and the tint's alpha of 128 times the node's 255 gives 128.
    EXPECT_EQ(applier.colors[0], OpenGL::Color::fromInts(255, 0, 0, 128));  // node colour times tint
}

}  // namespace
