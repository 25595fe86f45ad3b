/*
 * Passes the name to AbstractResource; read and write are left to subclasses.
 */
#include "foundation/resource/SerializableResource.h"

namespace Project {
namespace Resource {

SerializableResource::SerializableResource(const std::string& name) : AbstractResource(name) {}

SerializableResource::~SerializableResource() {}

}  // namespace Resource
}  // namespace Project
