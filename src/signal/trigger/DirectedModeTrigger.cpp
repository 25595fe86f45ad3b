#include "signal/trigger/DirectedModeTrigger.h"

namespace Project {
namespace TWObject {

DirectedModeTrigger::~DirectedModeTrigger() {}

}  // namespace TWObject
}  // namespace Project
