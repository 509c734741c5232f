/*
 * Reports a problem on standard error first, then through the registered backend if it can show
 * one.
 */
#include "problem_report.h"

#include <cstdio>

#include "seam/toolkit.h"

namespace vcl {

std::string ProgramName()
{
    const ToolkitBackend* backend = RegisteredToolkitBackend();
    return backend && backend->programName ? backend->programName() : std::string();
}

void ReportProblem(std::string_view message)
{
    std::string line = ProgramName();
    if (!line.empty())
        line += ": ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    // Flushed before the backend is called, so the line is out even if showing the message waits
    // for the user.
    std::fflush(stderr);
    const ToolkitBackend* backend = RegisteredToolkitBackend();
    if (backend && backend->showProblem)
        backend->showProblem(message);
}

}  // namespace vcl
