#include "graphics/animation/PoseBlendOptions.h"

#include "graphics/animation/NodeProperties.h"
#include "graphics/animation/Pose.h"

namespace Project {
namespace Animation {

namespace {

RotationAvoid avoidFor(const PoseBlendOptions& options, const std::string& name) {
    const Math::Angle* angle = options.avoidAngles.getPointer(name);
    return angle ? RotationAvoid(*angle, true) : RotationAvoid();
}

const NodeProperties* baseNode(const Pose* base, const std::string& name) {
    return base ? base->findNode(name) : nullptr;
}

}  // namespace

PoseBlendOptions::PoseBlendOptions() : mode(blendBoth) {}

PoseBlendOptions::~PoseBlendOptions() {}

void blendPoses(const Pose& first, const Pose& second, double x, Pose& out, const Pose* base,
                const PoseBlendOptions& options) {
    if (x == 0.0) {
        out.mergeFrom(first);
        return;
    }
    if (x == 1.0) {
        out.mergeFrom(second);
        return;
    }
    // Taken before anything is written: out may be second.
    const uint32_t secondCount = second.getNodeCount();
    // out may be first or second, whose maps the loops walk while setNode
    // writes into out; setNode only ever overwrites a node that exists or
    // adds one that the walked map does not hold yet, and the records are
    // copied before each call.
    const Pose::NodeMap& firstNodes = first.getNodes();
    uint32_t matched = 0;
    for (Pose::NodeMap::ConstPosition it = firstNodes.begin(); it != firstNodes.end(); ++it) {
        const std::string& name = it->first;
        const NodeProperties from = it->second;
        const RotationAvoid avoid = avoidFor(options, name);
        const NodeProperties* to = second.findNode(name);
        if (to) {
            NodeProperties blended = out.getNodeOrDefault(name);
            interpolateNodeProperties(from, *to, x, blended, avoid);
            out.setNode(name, blended);
            ++matched;
            continue;
        }
        const NodeProperties* fallback = baseNode(base, name);
        if (options.mode == PoseBlendOptions::keepFirst || !fallback) {
            if (&out != &first) out.setNode(name, from);
        } else {
            NodeProperties blended = out.getNodeOrDefault(name);
            interpolateNodeProperties(from, *fallback, x, blended, avoid);
            out.setNode(name, blended);
        }
    }
    if (options.mode == PoseBlendOptions::firstOnly) return;
    if (options.mode == PoseBlendOptions::blendBoth && matched == secondCount) return;

    const Pose::NodeMap& secondNodes = second.getNodes();
    for (Pose::NodeMap::ConstPosition it = secondNodes.begin(); it != secondNodes.end(); ++it) {
        const std::string& name = it->first;
        if (first.findNode(name)) continue;
        const NodeProperties to = it->second;
        const NodeProperties* fallback = baseNode(base, name);
        if (fallback) {
            NodeProperties blended = out.getNodeOrDefault(name);
            interpolateNodeProperties(*fallback, to, x, blended, avoidFor(options, name));
            out.setNode(name, blended);
        } else if (&out != &first) {
            out.setNode(name, to);
        }
    }
}

}  // namespace Animation
}  // namespace Project
