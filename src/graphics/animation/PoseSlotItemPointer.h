#pragma once

#include <memory>
#include <string>

#include "foundation/container/Map.h"
#include "graphics/animation/PoseSlotItem.h"

namespace Project {
namespace Animation {

// How a figure's owner registers a slot item: weakly, for items that may go
// while the figure lives (a sprite resource, a weapon), or by plain pointer,
// for parts the owner itself keeps for as long as it draws.
class PoseSlotItemPointer {
public:
    PoseSlotItemPointer();
    // The plain pointer stays empty.
    explicit PoseSlotItemPointer(const std::weak_ptr<const PoseSlotItem>& item);
    explicit PoseSlotItemPointer(const PoseSlotItem* item);

    // The weak target while it lives; once it has expired (or when none was
    // given), the plain pointer, which may be null.
    const PoseSlotItem* get() const;

private:
    std::weak_ptr<const PoseSlotItem> weakItem;
    const PoseSlotItem* plainItem;
};

// Slot name to the item drawn there; the owner of a figure keeps one.
typedef Container::Map<std::string, PoseSlotItemPointer> PoseSlotItemMap;

}  // namespace Animation
}  // namespace Project
