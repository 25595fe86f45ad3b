#include "object/Resettable.h"

namespace Project {
namespace TWObject {

Resettable::~Resettable() {}

}  // namespace TWObject
}  // namespace Project
