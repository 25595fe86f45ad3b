/*
 * Defines the draw info constructor; render sets all four pointers before any item draws.
 */
#include "graphics/animation/PoseSlotDrawInfo.h"

namespace Project {
namespace Animation {

PoseSlotDrawInfo::PoseSlotDrawInfo() : node(nullptr), binder(nullptr), applier(nullptr), pose(nullptr) {}

}  // namespace Animation
}  // namespace Project
