/*
 * Splits the player skeleton's nodes into an upper-body and a lower-body list by a breadth-first
 * walk from "torso" or "pelvis", leaving out nodes that the default pose's data names under
 * "portionIgnore:". The lists are cached per skeleton object, and applyBodyPortion copies just
 * those nodes from one pose into another.
 */
#include "player/PlayerBodyPortion.h"

#include <deque>
#include <memory>
#include <set>
#include <sstream>

#include "foundation/property/PropertyList.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/PropertyType.h"
#include "foundation/property/StringProperty.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "graphics/animation/Pose.h"
#include "graphics/animation/Skeleton.h"

namespace Project {
namespace TWPlayer {

namespace {

const char* const playerSkeletonName = "player/default";

// The default pose's data text is read as a property table holding a single string list; an empty
// text, or an item that is not a string, adds nothing.
std::set<std::string> ignoredNodes(const Animation::Skeleton& skeleton) {
    std::set<std::string> ignored;
    const std::string& text = skeleton.getDefaultPose().getData();
    if (text.empty()) return ignored;
    auto list = std::make_shared<Property::PropertyList>("portionIgnore:",
                                                         Property::PropertyType(Property::stringType, ""));
    Property::PropertyTable table;
    table.addProperty(list);
    std::istringstream in(text);
    table.read(in, std::string());
    for (std::uint32_t i = 0; i < list->count(); ++i) {
        std::shared_ptr<Property::StringProperty> item = list->getItemAs<Property::StringProperty>(i);
        if (item) ignored.insert(item->getValue());
    }
    return ignored;
}

// The cached lists and the skeleton they were made from.
struct PortionCache {
    // A weak pointer, so the cache does not keep the skeleton alive, and a reloaded skeleton,
    // being a new object, no longer matches.
    std::weak_ptr<const Animation::Skeleton> skeleton;
    std::vector<std::string> nodes[2];
};

PortionCache& portionCache() {
    static PortionCache cache;
    return cache;
}

}  // namespace

std::vector<std::string> computeBodyPortionNodes(const Animation::Skeleton& skeleton, std::int32_t portion) {
    std::vector<std::string> names;
    if (portion != UpperBody && portion != LowerBody) return names;
    const Animation::Skeleton::Node* start = skeleton.findNode(portion == UpperBody ? "torso" : "pelvis");
    // The lower body needs the torso to know where it ends.
    if (!start || !skeleton.findNode("torso")) return names;
    const std::set<std::string> ignored = ignoredNodes(skeleton);
    std::deque<const Animation::Skeleton::Node*> open(1, start);
    while (!open.empty()) {
        const Animation::Skeleton::Node* node = open.front();
        open.pop_front();
        // Stopping at the torso before its children are queued keeps the whole upper body out of
        // the lower list, even where the torso hangs below the pelvis.
        if (portion == LowerBody && node->getName() == "torso") continue;
        // An ignored node is left out of the list, but its children are still walked.
        if (!ignored.count(node->getName())) names.push_back(node->getName());
        const Animation::Skeleton::Node::ChildSet& children = node->getChildren();
        for (auto it = children.begin(); it != children.end(); ++it) open.push_back(*it);
    }
    return names;
}

const std::vector<std::string>& getBodyPortionNodes(std::int32_t portion) {
    static const std::vector<std::string> none;
    if (portion != UpperBody && portion != LowerBody) return none;
    PortionCache& cache = portionCache();
    std::shared_ptr<const Animation::Skeleton> skeleton =
        Resource::findResourceAs<Animation::Skeleton>(Resource::skeletonType, playerSkeletonName);
    if (!skeleton) return none;
    // An empty list is rebuilt on every call, so a skeleton without a torso pays for the walk each
    // time.
    if (cache.skeleton.lock() != skeleton || cache.nodes[UpperBody].empty() || cache.nodes[LowerBody].empty()) {
        cache.skeleton = skeleton;
        cache.nodes[UpperBody] = computeBodyPortionNodes(*skeleton, UpperBody);
        cache.nodes[LowerBody] = computeBodyPortionNodes(*skeleton, LowerBody);
    }
    // The returned reference changes contents when the lists are rebuilt.
    return cache.nodes[portion];
}

void applyBodyPortion(const Animation::Pose& source, Animation::Pose& target, std::int32_t portion) {
    const std::vector<std::string>& names = getBodyPortionNodes(portion);
    // Nodes outside the portion keep whatever the target already held.
    for (const std::string& name : names) target.copyNodeFrom(source, name);
}

}  // namespace TWPlayer
}  // namespace Project
