#include "object/ObjectFactories.h"

#include "level/parser/ObjectFactoryRegistry.h"
#include "object/fixture/CustomSkelAnimObject.h"
#include "object/fixture/FixtureFactory.h"

namespace Project {
namespace TWObject {

void registerObjectFactories(TWMap::ObjectFactoryRegistry& registry) {
    registry.setFactory("CustomAnimObject", &createCustomSkelAnimObject);
    registry.setFactory("AnchorableFixture", &createFixture);
}

}  // namespace TWObject
}  // namespace Project
