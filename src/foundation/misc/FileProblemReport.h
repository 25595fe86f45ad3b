#pragma once

#include <ostream>
#include <string>

namespace Project {
namespace Misc {

// Tells a level author or a player what of a file they supplied (a custom
// level, the config and preference files, an input mapping, a replay) was
// refused or skipped: one line per problem on stderr,
//   <file>: <item>: <reason>
// so that a mistake can be found. A file with many mistakes gets at most
// maxLines such lines, and one more at the end counting the rest. A file that
// loads cleanly says nothing. Texts taken from the file are cut short and
// stripped of control characters before they reach the terminal.
class FileProblemReport {
public:
    static const int maxLines = 3;

    explicit FileProblemReport(const std::string& file);
    // For tests: the lines go to out instead of stderr.
    FileProblemReport(const std::string& file, std::ostream& out);
    // Writes the closing count when lines were held back.
    ~FileProblemReport();

    FileProblemReport(const FileProblemReport&) = delete;
    FileProblemReport& operator=(const FileProblemReport&) = delete;

    // item names what was skipped (a key, an object, a line); it may be
    // empty when the whole file was refused.
    void add(const std::string& item, const std::string& reason);
    int getProblemCount() const { return problems; }
    const std::string& getFile() const { return file; }

private:
    std::string file;
    std::ostream& out;
    int problems;
};

}  // namespace Misc
}  // namespace Project
