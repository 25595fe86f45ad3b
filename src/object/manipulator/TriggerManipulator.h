#pragma once

#include "object/manipulator/Manipulator.h"

namespace Project {
namespace TWObject {

// A manipulator that fires once per rising edge of its input, seen in world
// phase 2 of the step it happens in (an input on at the first step fires
// then); an input that stays on fires once.
class TriggerManipulator : public Manipulator {
public:
    TriggerManipulator();
    ~TriggerManipulator() override;

    bool inPhase2() const override;
    void updatePhase2(World::PhaseContext& context) override;

private:
    bool lastSignal;
};

}  // namespace TWObject
}  // namespace Project
