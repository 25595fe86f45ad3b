#pragma once

// Signal senders the tests drive: a lever switched by the test, and a sender
// scripted step by step from its map object (the "ScriptedSender" type of
// tests/fixtures/signal/bench.mpf).

#include <cstddef>
#include <string>

#include "foundation/signal/SignalSender.h"
#include "level/map/MapObject.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "signal/logic/SignalStatusSender.h"

namespace SignalTest {

// On while the test says so; counts how often it is asked.
class Lever : public Project::TWSignal::SignalSender {
public:
    bool isSignalOn() const override {
        ++asked;
        return on;
    }
    bool on = false;
    mutable int asked = 0;
};

// Follows its "Script", one character per world step ('1' on), set in the
// control phase so that everything updated later in the step sees it.
class ScriptedSender : public Project::TWSignal::SignalStatusSender {
public:
    bool isSignalOn() const override { return on; }
    bool inPhase0() const override { return true; }
    void updatePhase0(Project::World::PhaseContext&) override {
        on = step < script.size() && script[step] == '1';
        ++step;
    }
    void parse(Project::TWMap::ParseContext& context) override {
        Project::TWMap::readMapObjectString(*context.mapObject, "Script", script);
        SignalStatusSender::parse(context);
    }

private:
    std::string script;
    std::size_t step = 0;
    bool on = false;
};

}  // namespace SignalTest
