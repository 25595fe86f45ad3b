/*
 * Default, empty parse passes. An object that does not override hasLinksToResolve answers false
 * and is never handed to resolveLinks.
 */
#include "level/parser/SelfParsingObject.h"

#include "level/parser/ParseContext.h"

namespace Project {
namespace TWMap {

SelfParsingObject::~SelfParsingObject() {}

void SelfParsingObject::parse(ParseContext&) {}

bool SelfParsingObject::hasLinksToResolve() const { return false; }

void SelfParsingObject::resolveLinks(ParseContext&) {}

}  // namespace TWMap
}  // namespace Project
