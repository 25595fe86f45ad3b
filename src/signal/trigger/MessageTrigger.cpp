#include "signal/trigger/MessageTrigger.h"

namespace Project {
namespace TWObject {

MessageTrigger::~MessageTrigger() {}

}  // namespace TWObject
}  // namespace Project
