/*
 * Tests for the map from slot names to ordered lists of layer names, kept in a text format: a pair
 * count, then for each pair a braced slot name, a layer count, the braced layers and a blank line.
 * The tests check an empty map, reading (where a later list for the same slot replaces the earlier
 * one and a slot with zero layers still counts), writing back, and input that ends mid-pair.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "graphics/animation/SlotLayerMap.h"

using namespace Project;
using Animation::SlotLayerMap;

namespace {

std::string layersOf(const SlotLayerMap& map, const std::string& slot) {
    std::string text;
    Iterator::Iterator<std::string> layers = map.getLayers(slot);
    while (layers.hasNext()) text += layers.next() + "|";
    return text;
}

TEST(SlotLayerMap, EmptyMapIsACountOfZero) {
    SlotLayerMap map("player/layers");
    std::ostringstream out;
    map.write(out, "");
    EXPECT_EQ(out.str(), "0\n");
    EXPECT_FALSE(map.hasLayers("arm"));
    EXPECT_EQ(map.find("arm"), nullptr);
    EXPECT_EQ(layersOf(map, "arm"), "");
}

TEST(SlotLayerMap, TextRoundTripsInOrder) {
    SlotLayerMap map("player/layers");
    std::istringstream in("3\n{torso}\n2\n{torso back}\n{torso front}\n\n{hidden}\n0\n\n{torso}\n1\n{plate}\n\n");
    map.read(in, "");
    EXPECT_FALSE(in.fail());
    // The later list of a slot listed twice wins.
    EXPECT_EQ(layersOf(map, "torso"), "plate|");
    EXPECT_TRUE(map.hasLayers("hidden"));
    EXPECT_EQ(layersOf(map, "hidden"), "");
    ASSERT_NE(map.find("hidden"), nullptr);
    EXPECT_TRUE(map.find("hidden")->isEmpty());

    std::istringstream ordered("1\n{arm}\n2\n{sleeve}\n{glove}\n\n");
    // A second read leaves only the slots it lists, which is why "torso" is gone.
    map.read(ordered, "");
    EXPECT_FALSE(map.hasLayers("torso"));
    EXPECT_EQ(layersOf(map, "arm"), "sleeve|glove|");

    std::ostringstream out;
    map.write(out, "");
    EXPECT_EQ(out.str(), "1\n{arm}\n2\n{sleeve}\n{glove}\n\n");
}

TEST(SlotLayerMap, PairCutShortEndsTheReading) {
    SlotLayerMap map("player/layers");
    std::istringstream in("3\n{arm}\n1\n{sleeve}\n{leg}\n2\n{boot}\n");
    map.read(in, "");
    // The count says 3, but the text runs out inside the second pair. "arm" is kept, and "leg",
    // which promises 2 layers and lists one, is not.
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(layersOf(map, "arm"), "sleeve|");
    EXPECT_FALSE(map.hasLayers("leg"));
}

}  // namespace
