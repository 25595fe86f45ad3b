/*
 * Reads a player's mapping file and adds each binding it names to an input mapper. applyTo opens
 * the file and passes it to applyStream with a problem report. applyStream walks the text id by id
 * and parses each binding. It gives joystick bindings the joystick, then binds each one to the
 * action, or else the axis, that its id names.
 */
#include "foundation/input/FileInputMapping.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/input/GameAction.h"
#include "foundation/input/InputActionText.h"
#include "foundation/input/InputMapper.h"
#include "foundation/input/WeakJoystickUser.h"
#include "foundation/misc/FileProblemReport.h"
#include "foundation/misc/ReadableFile.h"
#include "foundation/misc/TextHelpers.h"

namespace Project {
namespace Input {

FileInputMapping::FileInputMapping(const std::string& path) : path(path) {}

std::string FileInputMapping::getName() const { return Misc::fileNameOfPath(path); }

bool FileInputMapping::applyTo(InputMapper& mapper, const std::shared_ptr<Joystick>& joystick) const {
    Misc::FileProblemReport report(path);
    std::ifstream in;
    if (!Misc::openReadableFile(in, path)) {
        const std::string reason = Misc::unreadableReason(path);
        // A missing file fails silently. Any other reason for failing to open is reported.
        if (reason != "missing") report.add(std::string(), "cannot be read: " + reason);
        return false;
    }
    applyStream(in, mapper, joystick, &report);
    return true;
}

namespace {

// Names a binding in the report by its line, so that a player finds it.
class LineCounter {
public:
    explicit LineCounter(const std::string& text) : text(text), counted(0), line(1) {}
    // The line of the character at offset (offsets only grow).
    std::size_t lineAt(std::size_t offset) {
        // Counting resumes where the last call stopped, so one scan over the whole file counts
        // each newline only once.
        for (; counted < offset && counted < text.size(); ++counted) line += text[counted] == '\n';
        return line;
    }

private:
    const std::string& text;
    std::size_t counted;
    std::size_t line;
};

}  // namespace

void FileInputMapping::applyStream(std::istream& source, InputMapper& mapper,
                                   const std::shared_ptr<Joystick>& joystick, Misc::FileProblemReport* report) {
    std::ostringstream whole;
    // The whole text is kept so that stream offsets can be turned into line numbers.
    whole << source.rdbuf();
    const std::string text = whole.str();
    std::istringstream in(text);
    LineCounter lines(text);
    std::string id;
    // Every pass reads at least the id word, so the loop ends with the text.
    while (in >> id) {
        if (id[0] == '#') {
            Misc::skipLine(in);
            continue;
        }
        const std::streamoff end = in.tellg();
        // tellg points just past the id, so subtracting its length gives the word's start: an id
        // "jump" read up to offset 12 starts at 8. A failed tellg (-1) counts as the end of the
        // text.
        const std::size_t start = end < 0 ? text.size() : static_cast<std::size_t>(end) - id.size();
        const std::string item = "line " + std::to_string(lines.lineAt(start)) + ": " + id;
        std::shared_ptr<InputAction> binding = parseInputAction(in);
        // A failure together with end of text is a table cut short by the end. It falls through:
        // it is bound if a binding was built, and dropped unreported otherwise.
        if (in.fail() && !in.eof()) {
            // One mistyped value costs its own binding, not the rest of the file.
            if (report) report->add(item, "its binding cannot be read");
            in.clear();
            Misc::skipToChar(in, '>', true);
            continue;
        }
        if (!binding) {
            if (report && !in.eof()) report->add(item, "no input it could be bound to");
            continue;
        }
        if (joystick) {
            WeakJoystickUser* user = dynamic_cast<WeakJoystickUser*>(binding.get());
            if (user) user->setJoystick(joystick);
        }
        // Action ids are tried before axis ids.
        const int action = gameActionFromId(id);
        if (isGameAction(action)) {
            mapper.bindAction(action, *binding);
            continue;
        }
        const int axis = gameAxisFromId(id);
        if (isGameAxis(axis)) {
            mapper.bindAxis(axis, *binding);
        } else if (report) {
            report->add(item, "no such action or axis");
        }
    }
}

}  // namespace Input
}  // namespace Project
