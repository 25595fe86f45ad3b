#pragma once

#include "foundation/signal/SignalReceiver.h"
#include "level/parser/SelfParsingObject.h"

namespace Project {
namespace TWRender {

// A level object that only shows a signal: its receiver is the signal shown.
// Not a world object: it has no update, and its input is read when it is
// drawn. Its parse registers it as its map object's input.
class SignalDisplay : public TWSignal::SignalReceiver, public TWMap::SelfParsingObject {
public:
    SignalDisplay();
    ~SignalDisplay() override;

    void parse(TWMap::ParseContext& context) override;
};

}  // namespace TWRender
}  // namespace Project
