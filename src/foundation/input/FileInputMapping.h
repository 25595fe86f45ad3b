#pragma once

// A mapping file: bindings, each an id word ("jump", "look_x", ...) followed
// by the binding's table, separated by any whitespace (a table may span
// lines). A word beginning with '#' where an id is expected comments out the
// rest of its line. Bindings are added in file order; the same id may come
// any number of times. A binding with a value that cannot be read is
// skipped up to its closing '>' and reading goes on after it.

#include <istream>
#include <string>

#include "foundation/input/InputMapping.h"

namespace Project {
namespace Misc {
class FileProblemReport;
}  // namespace Misc
namespace Input {

class FileInputMapping : public InputMapping {
public:
    explicit FileInputMapping(const std::string& path);

    // The file name without folder and extension.
    std::string getName() const override;
    // False when the file cannot be opened for reading. Bindings that cannot
    // be built, or whose id names neither a game action nor an axis, are
    // skipped, and told on stderr: the mapping is the player's file.
    bool applyTo(InputMapper& mapper, const std::shared_ptr<Joystick>& joystick) const override;

    // The same for mapping text from any stream; what is skipped goes to
    // report when one is given.
    static void applyStream(std::istream& in, InputMapper& mapper, const std::shared_ptr<Joystick>& joystick,
                            Misc::FileProblemReport* report = nullptr);

private:
    std::string path;
};

}  // namespace Input
}  // namespace Project
