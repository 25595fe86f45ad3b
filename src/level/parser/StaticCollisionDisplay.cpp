#include "level/parser/StaticCollisionDisplay.h"

namespace Project {
namespace TWMap {

StaticCollisionDisplay::~StaticCollisionDisplay() {}

}  // namespace TWMap
}  // namespace Project
