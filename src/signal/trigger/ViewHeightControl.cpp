#include "signal/trigger/ViewHeightControl.h"

namespace Project {
namespace TWGame {

ViewHeightControl::~ViewHeightControl() {}

}  // namespace TWGame
}  // namespace Project
