// Arbitrary bytes against the input texts: single binding lines, whole
// mapping files and the input record of a replay. The first byte picks the
// reader; the rest is the text.
//
// Besides "no crash, no huge allocation, no endless loop", it checks that
// whatever was read, once written, reads back to the same text. Key bindings
// are left out of that check: without SDL video no key name is known, so a
// key line is written but cannot be read back here.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "foundation/misc/FileProblemReport.h"
#include "foundation/input/FileInputMapping.h"
#include "foundation/input/InputAction.h"
#include "foundation/input/InputActionText.h"
#include "foundation/input/InputMapper.h"
#include "foundation/input/InputStateReplay.h"

using namespace Project;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

std::string lineOf(const Input::InputAction& action) {
    std::ostringstream out;
    Input::writeInputAction(out, action);
    return out.str();
}

// Reads bindings one after another, as a mapping file's reader would without
// the ids, and checks each written line reads back to itself.
void fuzzBindingLines(const std::string& text) {
    std::istringstream in(text);
    for (int tables = 0; tables < 1000 && in.good(); ++tables) {
        std::shared_ptr<Input::InputAction> action = Input::parseInputAction(in);
        if (!action) continue;
        // Every kind gives its values without trouble, whatever was read.
        action->isValid();
        action->isDown();
        action->getValue();
        action->update();
        action->getDisplayName();
        const std::string first = lineOf(*action);
        if (action->getType() == Input::keyActionType) continue;
        std::istringstream back(first);
        std::shared_ptr<Input::InputAction> copy = Input::parseInputAction(back);
        require(copy != nullptr);
        require(copy->getType() == action->getType());
        require(lineOf(*copy) == first);
    }
}

std::string withoutKeyLines(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::string kept;
    while (std::getline(in, line)) {
        if (line.find("type: {key}") == std::string::npos) kept += line + '\n';
    }
    return kept;
}

void fuzzMappingFile(const std::string& text) {
    Input::InputMapper mapper;
    std::istringstream in(text);
    std::ostringstream told;
    {
        Misc::FileProblemReport report("mapping.ini", told);
        Input::FileInputMapping::applyStream(in, mapper, std::shared_ptr<Input::Joystick>(), &report);
    }
    size_t lineCount = 0;
    for (char c : told.str()) lineCount += c == '\n';
    require(lineCount <= static_cast<size_t>(Misc::FileProblemReport::maxLines) + 1);
    mapper.update();

    std::ostringstream first;
    mapper.write(first);
    Input::InputMapper copy;
    std::istringstream back(first.str());
    Input::FileInputMapping::applyStream(back, copy, std::shared_ptr<Input::Joystick>());
    std::ostringstream second;
    copy.write(second);
    require(second.str() == withoutKeyLines(first.str()));
}

void fuzzReplayRecord(const std::string& text) {
    Input::InputStateReplay replay;
    std::istringstream in(text);
    replay.read(in);
    for (int step = 0; step < 256; ++step) {
        replay.playback();
        const Input::GameInputState& state = replay.getState();
        require((state.getDownSet() & ~Input::GameInputState::allActions) == 0);
    }

    std::ostringstream first;
    replay.write(first);
    Input::InputStateReplay copy;
    std::istringstream back(first.str());
    copy.read(back);
    require(!back.fail());
    std::ostringstream second;
    copy.write(second);
    require(second.str() == first.str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: fuzzBindingLines(text); break;
        case 1: fuzzMappingFile(text); break;
        case 2: fuzzReplayRecord(text); break;
    }
    return 0;
}
