/*
 * Reports whether a message sink singleton is currently registered.
 */
#include "signal/trigger/MessageSink.h"

namespace Project {
namespace TWGame {

MessageSink::~MessageSink() {}

bool messageManagerExists() { return MessageSink::hasInstance(); }

}  // namespace TWGame
}  // namespace Project
