#include "graphics/animation/PoseSlotItemPointer.h"

namespace Project {
namespace Animation {

PoseSlotItemPointer::PoseSlotItemPointer() : plainItem(nullptr) {}

PoseSlotItemPointer::PoseSlotItemPointer(const std::weak_ptr<const PoseSlotItem>& item)
    : weakItem(item), plainItem(nullptr) {}

PoseSlotItemPointer::PoseSlotItemPointer(const PoseSlotItem* item) : plainItem(item) {}

const PoseSlotItem* PoseSlotItemPointer::get() const {
    // A live weak target has an owner besides this pointer, which keeps it
    // for the short use the caller makes of it.
    std::shared_ptr<const PoseSlotItem> live = weakItem.lock();
    return live ? live.get() : plainItem;
}

}  // namespace Animation
}  // namespace Project
