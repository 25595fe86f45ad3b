#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/misc/FileProblemReport.h"

using Project::Misc::FileProblemReport;

namespace {

// One line per problem, at most a few a file and then a count of the rest;
// texts from the file reach the terminal without control characters and cut
// short; a file without problems says nothing.
TEST(FileProblemReport, BoundedPrintableLinesPerFile) {
    std::ostringstream clean;
    { FileProblemReport report("clean.ini", clean); }
    EXPECT_EQ("", clean.str());

    std::ostringstream told;
    {
        FileProblemReport report("my\x1b[2Jlevel.fhm", told);
        report.add("", "cannot be read: a folder, not a file");
        report.add("obj: 1", "its id is taken");
        report.add(std::string(100, 'k'), "not a key");
        for (int i = 0; i < 1000; ++i) report.add("more", "problems");
        EXPECT_EQ(1003, report.getProblemCount());
    }
    const std::string file = "my?[2Jlevel.fhm";
    EXPECT_EQ(file + ": cannot be read: a folder, not a file\n" + file + ": obj: 1: its id is taken\n" + file +
                  ": " + std::string(80, 'k') + "...: not a key\n" + file + ": 1000 more problems not shown\n",
              told.str());
}

}  // namespace
