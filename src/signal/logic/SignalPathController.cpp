/*
 * Default answers for the interface: the controller claims the dots but leaves every one unlit.
 */
#include "signal/logic/SignalPathController.h"

namespace Project {
namespace TWRender {

bool SignalPathController::hasPathState() const { return true; }

bool SignalPathController::isPathDotOn(std::uint32_t index, std::uint32_t count) const { return false; }

}  // namespace TWRender
}  // namespace Project
