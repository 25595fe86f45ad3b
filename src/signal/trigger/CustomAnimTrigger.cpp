#include "signal/trigger/CustomAnimTrigger.h"

namespace Project {
namespace TWObject {

CustomAnimTrigger::~CustomAnimTrigger() {}

}  // namespace TWObject
}  // namespace Project
