/*
 * Mechanism::parse passes the map context to AbstractReceiveTrigger::parseObject; subclass parses
 * reach it through this call.
 */
#include "object/mechanism/Mechanism.h"

#include "object/AbstractReceiveTrigger.h"

namespace Project {
namespace TWObject {

Mechanism::Mechanism() {}

Mechanism::~Mechanism() {}

void Mechanism::parse(TWMap::ParseContext& context) { AbstractReceiveTrigger::parseObject(context); }

}  // namespace TWObject
}  // namespace Project
