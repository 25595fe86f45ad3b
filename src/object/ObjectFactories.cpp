#include "object/ObjectFactories.h"

#include "level/parser/ObjectFactoryRegistry.h"
#include "object/fixture/CustomSkelAnimObject.h"

namespace Project {
namespace TWObject {

void registerObjectFactories(TWMap::ObjectFactoryRegistry& registry) {
    registry.setFactory("CustomAnimObject", &createCustomSkelAnimObject);
}

}  // namespace TWObject
}  // namespace Project
