#include "object/Teleportable.h"

namespace Project {
namespace TWObject {

Teleportable::~Teleportable() {}

}  // namespace TWObject
}  // namespace Project
