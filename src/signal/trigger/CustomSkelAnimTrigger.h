#pragma once

#include <memory>

#include "foundation/container/Vector.h"
#include "signal/trigger/CustomAnimTrigger.h"

namespace Project {
namespace TWObject {

class CustomSkelAnimObject;

// A trigger acting on the skeleton decorations its "Targets" list links;
// linked objects of any other kind are left out.
class CustomSkelAnimTrigger : public CustomAnimTrigger {
public:
    ~CustomSkelAnimTrigger() override;

    bool hasLinksToResolve() const override { return true; }
    void resolveLinks(TWMap::ParseContext& context) override;

    // The live targets, in list order.
    Container::Vector<std::shared_ptr<CustomSkelAnimObject>> getTargets() const;

private:
    Container::Vector<std::weak_ptr<CustomSkelAnimObject>> targets;
};

}  // namespace TWObject
}  // namespace Project
