#include "foundation/misc/FileProblemReport.h"

#include <iostream>

namespace Project {
namespace Misc {

namespace {

// Enough to recognise a key or a path; a file may hold texts of any length.
const std::string::size_type maxTextLength = 80;

// Control characters (a level could hold terminal escapes) become '?'.
std::string printable(const std::string& text) {
    std::string shown;
    for (std::string::size_type i = 0; i < text.size() && i < maxTextLength; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        shown += (c < 0x20 || c == 0x7f) ? '?' : text[i];
    }
    if (text.size() > maxTextLength) shown += "...";
    return shown;
}

}  // namespace

FileProblemReport::FileProblemReport(const std::string& file) : FileProblemReport(file, std::cerr) {}

FileProblemReport::FileProblemReport(const std::string& file, std::ostream& out)
    : file(file), out(out), problems(0) {}

FileProblemReport::~FileProblemReport() {
    if (problems > maxLines) {
        const int more = problems - maxLines;
        out << printable(file) << ": " << more << (more == 1 ? " more problem" : " more problems")
            << " not shown" << std::endl;
    }
}

void FileProblemReport::add(const std::string& item, const std::string& reason) {
    ++problems;
    if (problems > maxLines) return;
    out << printable(file) << ": ";
    if (!item.empty()) out << printable(item) << ": ";
    out << reason << std::endl;
}

}  // namespace Misc
}  // namespace Project
