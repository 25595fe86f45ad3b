/*
 * The base pixelsToWorld is an identity and returns the given length as it is.
 */
#include "signal/trigger/ViewHeightControl.h"

namespace Project {
namespace TWGame {

ViewHeightControl::~ViewHeightControl() {}

double ViewHeightControl::pixelsToWorld(double length) const { return length; }

}  // namespace TWGame
}  // namespace Project
