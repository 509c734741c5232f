#pragma once

// What the program says when it cannot go on: one line on the standard error stream, prefixed
// with the program's name as the widget backend knows it ("shearview: layout TFORM1, line 4:
// ..."), and, where the backend has one, the system's own way of telling the user (a message
// box on Windows); a program built without a backend says the line alone.

#include <string>
#include <string_view>

namespace vcl {

// The name the program was started by, without its directory; empty without a backend.
std::string ProgramName();

void ReportProblem(std::string_view message);

}  // namespace vcl
