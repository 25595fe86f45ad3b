/*
 * Stores the resource's fixed name; the virtual destructor lets derived resources be destroyed
 * through this base.
 */
#include "foundation/resource/AbstractResource.h"

namespace Project {
namespace Resource {

AbstractResource::AbstractResource(const std::string& name) : name(name) {}

AbstractResource::~AbstractResource() {}

}  // namespace Resource
}  // namespace Project
