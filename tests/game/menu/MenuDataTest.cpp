// The menu's own data as the game loads it: the sprite, shape and sound lists
// name files that exist, the pictures (the end sequence's slides too) are the
// size the sprites declare, the tower has one floor shape per story floor,
// the credits' music is there and every view area has a name.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/audio/Sound.h"
#include "foundation/audio/SoundProfile.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/SpriteResourceMap.h"

using namespace Project;

namespace {

const std::string dataDir = PROJECT_DATA_DIR;

// Width and height from a PNG file's header; 0 x 0 when it is none.
std::pair<uint32_t, uint32_t> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof(header));
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    auto be32 = [&](int at) {
        return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) | (uint32_t(header[at + 2]) << 8) |
               uint32_t(header[at + 3]);
    };
    return {be32(16), be32(20)};
}

TEST(MenuDataTest, ListsNameExistingFilesOfTheDeclaredSizes) {
    Spatial::ShapeList::registerResourceType();
    Texture::SpriteResourceMap::registerResourceType();
    auto resources = std::make_shared<Resource::GlobalResourceManager>();
    Resource::GlobalResourceManager::setInstance(resources);
    ASSERT_TRUE(resources->getResourceMap(Resource::spriteType)->loadList(dataDir + "/sprites.spd", false));
    ASSERT_TRUE(resources->getResourceMap(Resource::shapeListType)->loadList(dataDir + "/shapes.shd", false));
    ASSERT_TRUE(resources->getResourceMap(Resource::pathArrayType)->loadList(dataDir + "/level/paths.par", false));
    ASSERT_TRUE(resources->getResourceMap(Resource::soundType)->loadList(dataDir + "/sound/sounds.snd", false));

    // The title pictures and the end sequence's slides, which the path array
    // "menu/endSequenceSlides" names.
    auto slides = std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
        resources->getResource(Resource::pathArrayType, "menu/endSequenceSlides"));
    ASSERT_TRUE(slides && !slides->isEmpty());
    std::vector<std::string> pictures = {"menu/background", "menu/logo"};
    for (uint32_t i = 0; i < slides->size(); ++i) pictures.push_back(slides->get(i));
    for (const std::string& name : pictures) {
        auto sprite = std::dynamic_pointer_cast<const Texture::Sprite>(resources->getResource(Resource::spriteType, name));
        ASSERT_TRUE(sprite) << name;
        const std::pair<uint32_t, uint32_t> size = pngSize(sprite->getLayerFile(Texture::Sprite::colorLayer));
        EXPECT_EQ(sprite->getTextureWidth(), size.first) << name;
        EXPECT_EQ(sprite->getTextureHeight(), size.second) << name;
    }

    auto floors = std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
        resources->getResource(Resource::pathArrayType, "level/storyFloorPaths"));
    auto shapes = std::dynamic_pointer_cast<const Spatial::ShapeList>(
        resources->getResource(Resource::shapeListType, "menu/floorSelect"));
    ASSERT_TRUE(floors && shapes);
    EXPECT_EQ(floors->size(), shapes->getEntryCount());

    // The settings page names every view area the game display knows.
    auto viewHeights = std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
        resources->getResource(Resource::pathArrayType, "setting/viewAreaHeights"));
    auto viewNames = std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
        resources->getResource(Resource::pathArrayType, "setting/viewAreaNames"));
    ASSERT_TRUE(viewHeights && viewNames);
    EXPECT_EQ(viewHeights->size(), viewNames->size());

    for (const char* name : {"gui/buttonClick", "gui/dialogTick", "music/clockworkLoop", "music/elevator"}) {
        auto sound = std::dynamic_pointer_cast<const Audio::Sound>(resources->getResource(Resource::soundType, name));
        ASSERT_TRUE(sound) << name;
        std::error_code error;
        EXPECT_TRUE(std::filesystem::is_regular_file(sound->getProfile().getFile(), error)) << name;
    }
    auto randomMusic = std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
        resources->getResource(Resource::pathArrayType, "sound/randomMusic"));
    ASSERT_TRUE(randomMusic && !randomMusic->isEmpty());
    for (uint32_t i = 0; i < randomMusic->size(); ++i)
        EXPECT_TRUE(resources->getResource(Resource::soundType, randomMusic->get(i))) << randomMusic->get(i);
}

}  // namespace
