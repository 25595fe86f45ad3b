// The player's figure as the game loads it at start-up (data/config.ini and
// the lists it names, read by the engine's own readers): every pose and
// animation of the player's tables is there and moves only nodes of the
// skeleton, the nodes the animation code looks up hang where the aiming needs
// them, every node shows a sprite whose picture exists, and the maps and data
// texts read as the code reads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/math/Angle.h"
#include "foundation/property/BoolProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/StringProperty.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourcePathMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "graphics/animation/AnimationResourceTypes.h"
#include "graphics/animation/Pose.h"
#include "graphics/animation/Skeleton.h"
#include "graphics/animation/SkeletonAnimation.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/SpriteResourceMap.h"
#include "support/GameFolderTest.h"

using namespace Project;

namespace {

const char* const poseTable[] = {
    "player/stand/default", "player/stand/side", "player/hold/hold", "player/hold/throw", "player/hold/zap",
    "player/hold/holdSide", "player/hold/throwSide", "player/hold/zapSide", "player/activate/default",
    "player/activate/side", "player/zapper/aimForward", "player/zapper/aimDown", "player/zapper/aimUp",
    "player/zapper/aimForwardSide", "player/zapper/aimDownSide", "player/zapper/aimUpSide",
    "player/zapper/zapForward", "player/zapper/zapDown", "player/zapper/zapUp", "player/zapper/zapForwardSide",
    "player/zapper/zapDownSide", "player/zapper/zapUpSide", "player/weapon/aimForward", "player/weapon/aimDown",
    "player/weapon/aimUp", "player/weapon/aimStraightUp", "player/weapon/aimForwardSide",
    "player/weapon/aimDownSide", "player/weapon/aimUpSide", "player/weapon/aimStraightUpSide",
    "player/stand/weaponHold", "player/stand/weaponHoldSide", "player/weapon/switchEnd",
    "player/weapon/switchEndSide", "player/weapon/exchangeWeapon", "player/weapon/pickUpWeapon",
    "player/grapple/default"};

const char* const animationTable[] = {
    "player/run/forward", "player/run/forwardHoldWeapon", "player/run/backward", "player/run/backwardHoldWeapon",
    "player/walk/forward", "player/walk/forwardHoldWeapon", "player/walk/backward",
    "player/walk/backwardHoldWeapon", "player/jump/default", "player/jump/holdWeapon", "player/crossbow/reload"};

// Nodes the game draws something else on (the weapons) or nothing at all.
const std::set<std::string> nodesWithoutSprite = {"root", "weapon", "weaponBack", "laserSight"};

// Fixture for the tests below: SetUp reads config.ini, loads the start-up lists into a resource
// manager it also installs as the global instance, then fetches the "player/default" skeleton that
// every test checks against.
class PlayerFigureDataTest : public GameFolderTest {
protected:
    PlayerFigureDataTest() : GameFolderTest("player-figure-data") {}

    void SetUp() override {
        GameFolderTest::SetUp();
        // The animation and sprite-map resource types are registered before loadStartupLists runs
        // further down, so both are in place when the lists are read.
        Animation::registerAnimationResourceTypes();
        Texture::SpriteResourceMap::registerResourceType();
        settings = std::make_shared<Setting::SettingManager>("config.ini");
        resources = std::make_shared<Resource::GlobalResourceManager>();
        // The manager is made the global instance before anything is loaded, so code that reaches
        // the manager through the global instance finds this one.
        Resource::GlobalResourceManager::setInstance(resources);
        resources->loadStartupLists(*settings);
        skeleton = get<Animation::Skeleton>(Resource::skeletonType, "player/default");
        // A fatal failure here ends SetUp, and Google Test then skips the test body, so no test
        // runs with a null skeleton.
        ASSERT_TRUE(skeleton);
    }

    template <typename T>
    std::shared_ptr<const T> get(int type, const std::string& name) const {
        // dynamic_pointer_cast returns null both when nothing is loaded under that name and when
        // the resource is of another class, so callers only test the pointer.
        return std::dynamic_pointer_cast<const T>(resources->getResource(type, name));
    }

    std::shared_ptr<const Texture::Sprite> slotSprite(const std::string& slot) const {
        auto sprite = get<Texture::Sprite>(Resource::spriteType, "player/color/" + slot);
        // The "player/color/" sprite wins; the "player/effect/" one is tried only when there is
        // none, and the result is null if neither exists.
        return sprite ? sprite : get<Texture::Sprite>(Resource::spriteType, "player/effect/" + slot);
    }

    bool isAncestor(const std::string& ancestor, const std::string& name) const {
        const Animation::Skeleton::Node* node = skeleton->findNode(name);
        // The walk starts at the node's parent, so a node is never its own ancestor, and an
        // unknown name gives false. For example, isAncestor("upperArmL", "wristL") goes wristL to
        // forearmL to upperArmL and returns true.
        for (node = node ? node->getParent() : nullptr; node; node = node->getParent()) {
            if (node->getName() == ancestor) return true;
        }
        return false;
    }

    // A pose's or an animation's data text read as the animation code reads
    // it: a table of the seven info keys, each key in the text among them.
    static void expectDataTextReads(const std::string& text, const std::string& owner) {
        // A pose or animation without data text has nothing to check.
        if (text.empty()) return;
        Property::PropertyTable table;
        for (const char* key : {"headTrack:", "foregrip:", "facingSide:"})
            table.addProperty(std::make_shared<Property::BoolProperty>(key, false));
        for (const char* key : {"headTrackScale:", "animSpeed:"})
            table.addProperty(std::make_shared<Property::DoubleProperty>(key, 1.0));
        for (const char* key : {"zapperPivot:", "weaponPivot:"})
            table.addProperty(std::make_shared<Property::StringProperty>(key, ""));
        std::istringstream in(text);
        Property::PropertyTable::NameSet namesRead;
        // namesRead collects the table names the text actually set; it is compared with the key
        // count below.
        table.read(in, std::string(), &namesRead);
        EXPECT_FALSE(in.fail()) << owner;
        std::istringstream words(text);
        uint32_t keys = 0;
        // Counts the whitespace-separated words ending in ':'. For "headTrack: 1 animSpeed: 0.5"
        // that is 2, so a key outside the seven would leave namesRead one short and fail the
        // check.
        for (std::string word; words >> word;) keys += word.back() == ':' ? 1 : 0;
        EXPECT_EQ(namesRead.size(), keys) << owner << ": " << text;
    }

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Resource::GlobalResourceManager> resources;
    std::shared_ptr<const Animation::Skeleton> skeleton;
};

TEST_F(PlayerFigureDataTest, PosesAndAnimationsMoveOnlyTheSkeletonsNodes) {
    for (const char* name : poseTable) {
        auto pose = get<Animation::Pose>(Resource::poseType, name);
        ASSERT_TRUE(pose) << name;
        EXPECT_GT(pose->getNodeCount(), 0u) << name;
        for (Iterator::Iterator<std::string> nodes = pose->getNodeNames(); nodes.hasNext();) {
            const std::string node = nodes.next();
            EXPECT_TRUE(skeleton->findNode(node)) << name << ": " << node;
            // The slot comes from the pose's own entry for the node; an empty slot means the pose
            // names no sprite there.
            const std::string& slot = pose->findNode(node)->slot;
            if (!slot.empty()) {
                EXPECT_TRUE(slotSprite(slot)) << name << ": slot " << slot;
            }
        }
        expectDataTextReads(pose->getData(), name);
    }
    for (const char* name : animationTable) {
        auto animation = get<Animation::SkeletonAnimation>(Resource::skeletonAnimType, name);
        ASSERT_TRUE(animation) << name;
        // Compares pointers, so the animation must be bound to the very skeleton object the
        // manager handed out, not just an equal one.
        EXPECT_EQ(animation->getSkeleton(), skeleton) << name;
        uint32_t animated = 0;
        // animated is bumped in the loop's increment, so it ends as the number of node names; an
        // animation that moves no node fails the check below.
        for (Iterator::Iterator<std::string> nodes = animation->getNodeNames(); nodes.hasNext(); ++animated) {
            const std::string node = nodes.next();
            EXPECT_TRUE(skeleton->findNode(node)) << name << ": " << node;
        }
        EXPECT_GT(animated, 0u) << name;
        expectDataTextReads(animation->getExtraText(), name);
    }
}

TEST_F(PlayerFigureDataTest, TheLookedUpNodesHangWhereTheAimingNeedsThem) {
    // The skeleton's default pose is checked as well, because each looked-up node must have an
    // entry in it too.
    const Animation::Pose& rest = skeleton->getDefaultPose();
    for (const char* node : {"root", "torso", "pelvis", "head", "ponytail", "upperArmL", "forearmL", "wristL",
                             "wristR", "forearmR", "zapper", "weapon", "weaponBack", "barrier"}) {
        EXPECT_TRUE(skeleton->findNode(node)) << node;
        EXPECT_TRUE(rest.findNode(node)) << node;  // the base pose starts from the rest pose
    }
    // The two animation channels split the body at the torso; the default
    // pivots turn the arm that carries each tool; the foregrip moves the left
    // arm's joints in order.
    EXPECT_TRUE(isAncestor("pelvis", "torso"));
    // Both feet must hang under the pelvis; with the torso check above, the lower body stays on
    // the pelvis side of the split.
    EXPECT_TRUE(isAncestor("pelvis", "footL") && isAncestor("pelvis", "footR"));
    for (const char* node : {"head", "ponytail", "upperArmL", "upperArmR", "weaponBack"})
        EXPECT_TRUE(isAncestor("torso", node)) << node;
    // zapper under upperArmL and weapon under forearmR: each tool turns with the arm that carries
    // it.
    EXPECT_TRUE(isAncestor("upperArmL", "zapper"));
    EXPECT_TRUE(isAncestor("forearmR", "weapon"));
    EXPECT_TRUE(isAncestor("upperArmL", "forearmL") && isAncestor("forearmL", "wristL"));
    EXPECT_FALSE(rest.findNode("barrier")->enabled);  // shown only in danger
}

TEST_F(PlayerFigureDataTest, EveryNodeShowsASpriteWhosePictureExists) {
    // "wristPistolGrip" is not taken from the skeleton, but it still needs a sprite, so the list
    // starts with it.
    std::vector<std::string> slots = {"wristPistolGrip"};
    // Depth-first walk with an explicit stack. Each child is pushed once, so every node of the
    // tree is visited exactly once, and the root itself is skipped as a slot by
    // nodesWithoutSprite.
    std::vector<const Animation::Skeleton::Node*> open = {skeleton->getRoot()};
    while (!open.empty()) {
        const Animation::Skeleton::Node* node = open.back();
        open.pop_back();
        if (!nodesWithoutSprite.count(node->getName())) slots.push_back(node->getName());
        for (auto it = node->getChildren().begin(); it != node->getChildren().end(); ++it) open.push_back(*it);
    }
    for (const std::string& slot : slots) {
        auto sprite = slotSprite(slot);
        ASSERT_TRUE(sprite) << slot;
        std::error_code error;
        // The error_code overload reports a missing or unreadable file as false instead of
        // throwing.
        EXPECT_TRUE(std::filesystem::is_regular_file(sprite->getLayerFile(Texture::Sprite::colorLayer), error))
            << slot;
        // A positive width rules out a sprite whose picture loaded with no size.
        EXPECT_GT(sprite->getWidth(), 0.0) << slot;
    }
}

TEST_F(PlayerFigureDataTest, MapsNameNodesOfTheSkeleton) {
    auto stretch = get<Resource::ResourcePathMap>(Resource::pathMapType, "player/stretchTargetMap");
    auto avoid = get<Resource::ResourcePathMap>(Resource::pathMapType, "player/avoidAngleMap");
    auto preserve = get<Resource::ResourcePathArray>(Resource::pathArrayType, "player/weaponSwitchPreserveNodes");
    ASSERT_TRUE(stretch && avoid && preserve);
    // An empty map or array would make the loops below pass vacuously, so emptiness itself fails
    // here.
    ASSERT_FALSE(stretch->isEmpty() || avoid->isEmpty() || preserve->isEmpty());

    // A stretched slot reaches from its node to the target node, a child of
    // it, and its sprite says which point reaches it.
    for (auto it = stretch->begin(); it != stretch->end(); ++it) {
        // Each entry maps a slot name to its target node; the target must exist and have a parent,
        // and that parent must be the slot's own node.
        const Animation::Skeleton::Node* target = skeleton->findNode(it->second);
        ASSERT_TRUE(target && target->getParent()) << it->second;
        EXPECT_EQ(target->getParent()->getName(), it->first);
        bool found = false;
        auto sprite = slotSprite(it->first);
        ASSERT_TRUE(sprite) << it->first;
        // Only the found flag is used; the anchor's position is discarded.
        sprite->getAnchor("stretchTarget", &found);
        EXPECT_TRUE(found) << it->first;
    }
    for (auto it = avoid->begin(); it != avoid->end(); ++it) {
        EXPECT_TRUE(skeleton->findNode(it->first)) << it->first;
        std::istringstream text(it->second);
        Math::Angle angle;
        // The value must read as an angle with nothing but whitespace after it. "30 deg" would
        // leave "deg" unread and fail, whatever readAngle makes of "30".
        EXPECT_TRUE(Math::readAngle(text, angle) && (text >> std::ws).eof()) << it->first << ": " << it->second;
    }
    // On failure the index of the bad entry is printed, since the name may not be a node at all.
    for (uint32_t i = 0; i < preserve->size(); ++i) EXPECT_TRUE(skeleton->findNode(preserve->get(i))) << i;
}

}  // namespace
