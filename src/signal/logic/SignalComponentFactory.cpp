/*
 * Maps a map object type name to a new logic component by a linear search of a fixed table, where
 * each entry pairs an exact name with a function that makes one shared instance of its class. The
 * first matching entry wins. An unknown name yields an empty pointer, so callers must check the
 * result before using it.
 */
#include "signal/logic/SignalComponentFactory.h"

#include "signal/logic/ReceiverSwitch.h"
#include "signal/logic/SenderSwitch.h"
#include "signal/logic/SignalANDGate.h"
#include "signal/logic/SignalBit.h"
#include "signal/logic/SignalDelay.h"
#include "signal/logic/SignalNOTGate.h"
#include "signal/logic/SignalORGate.h"
#include "signal/logic/SignalOscillator.h"
#include "signal/logic/SignalTimer.h"
#include "signal/logic/SignalTriggerDelay.h"
#include "signal/logic/SignalXORGate.h"

namespace Project {
namespace TWSignal {

namespace {

// One instantiation per component class, so each table entry can hold a plain function pointer
// that returns the common base.
template <typename T>
std::shared_ptr<SignalComponent> make() {
    return std::make_shared<T>();
}

struct ComponentKind {
    const char* typeName;
    std::shared_ptr<SignalComponent> (*create)();
};

const ComponentKind componentKinds[] = {
    {"ANDGate", make<SignalANDGate>},
    {"NOTGate", make<SignalNOTGate>},
    {"ORGate", make<SignalORGate>},
    {"ReceiverSwitch", make<ReceiverSwitch>},
    {"SignalBit", make<SignalBit>},
    {"SignalDelay", make<SignalDelay>},
    {"SignalOscillator", make<SignalOscillator>},
    {"SignalTimer", make<SignalTimer>},
    {"SignalTriggerDelay", make<SignalTriggerDelay>},
    {"SenderSwitch", make<SenderSwitch>},
    {"XORGate", make<SignalXORGate>},
};

}  // namespace

std::shared_ptr<SignalComponent> createSignalComponent(const std::string& typeName) {
    for (const ComponentKind& kind : componentKinds) {
        // Exact, case-sensitive comparison, so "andgate" or "ANDGate " matches nothing.
        if (typeName == kind.typeName) return kind.create();
    }
    return std::shared_ptr<SignalComponent>();
}

}  // namespace TWSignal
}  // namespace Project
