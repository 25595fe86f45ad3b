#include "object/PropertySettable.h"

namespace Project {
namespace TWObject {

PropertySettable::~PropertySettable() {}

}  // namespace TWObject
}  // namespace Project
