#include "problem_report.h"

#include <cerrno>
#include <cstdio>

namespace vcl {

std::string ProgramName()
{
    // glibc keeps argv[0]'s last component, so the layer needs no argc/argv of its own.
    const char* name = program_invocation_short_name;
    return name && *name ? name : "program";
}

void ReportProblem(std::string_view message)
{
    std::string line = ProgramName();
    line += ": ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace vcl
