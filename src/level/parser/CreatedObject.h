#pragma once

#include <memory>

namespace Project {
namespace TWSignal {
class SignalReceiver;
class SignalSender;
class SignalSlotListener;
}  // namespace TWSignal

namespace TWMap {

class SelfParsingObject;

// What an object factory hands the level loader: one new level object seen
// through each interface the loader deals with. Every pointer that is set
// shares ownership of the one object (aliases made by the factory, which
// knows the object's class); the loader learns nothing else about it.
// An empty object means "nothing made".
struct CreatedObject {
    std::shared_ptr<SelfParsingObject> object;
    // Set when the object sends signals.
    std::shared_ptr<TWSignal::SignalSender> sender;
    // Set when the object has its own signal input (signal components).
    std::shared_ptr<TWSignal::SignalReceiver> receiver;
    // Set when the object has named signal slots.
    std::shared_ptr<TWSignal::SignalSlotListener> slotListener;
};

// The record of a new object, each interface pointer set when the object's
// class has that base; empty for an empty pointer. Factories of objects that
// register their own signals in parse can use it for any class.
CreatedObject makeCreatedObject(const std::shared_ptr<SelfParsingObject>& object);

}  // namespace TWMap
}  // namespace Project
