#include "signal/trigger/DataTrigger.h"

namespace Project {
namespace TWObject {

DataTrigger::~DataTrigger() {}

}  // namespace TWObject
}  // namespace Project
