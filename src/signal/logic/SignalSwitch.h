#pragma once

#include <cstdint>
#include <string>

#include "foundation/signal/SignalSlotListener.h"
#include "object/PropertySettable.h"
#include "object/Resettable.h"
#include "signal/logic/SignalComponent.h"

namespace Project {
namespace TWSignal {

// The common part of the two switchers: an index that the slots "next" and
// "previous" step forward and back once per rising edge, that a reset puts
// back to 0 and that a property setter sets as "SwitchIndex". The index is
// never wrapped itself; its use selects an entry of the switcher's table
// counted from either end (-1 is the last entry).
class SignalSwitch : public SignalComponent,
                     public SignalSlotListener,
                     public TWObject::Resettable,
                     public TWObject::PropertySettable {
public:
    SignalSwitch();
    ~SignalSwitch() override;

    void onSlotSignal(const std::string& slotName) override;
    void reset() override;
    // "SwitchIndex" in any letter case takes the value's int; other names
    // are ignored.
    void setProperty(const std::string& name, const Setting::SettingHandle& value) override;

    bool inPhase4() const override;
    void updatePhase4(World::PhaseContext& context) override;

    std::int32_t getSwitchIndex() const { return switchIndex; }

protected:
    // The entry the index selects among count entries: ((k mod c) + c) mod c.
    // A table without entries selects nothing; callers test for it first.
    std::uint32_t selectedPosition(std::uint32_t count) const;

private:
    void setSwitchIndex(std::int32_t value);

    std::int32_t switchIndex;
};

}  // namespace TWSignal
}  // namespace Project
