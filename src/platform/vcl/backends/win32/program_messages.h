#pragma once

// Windows only: problems go to a message box there, to stderr alone on Linux (qt/process_name.h
// gives the name only).
//
// The program's name and its problems, as Windows programs tell them.

#include <string>
#include <string_view>

namespace vcl::win32 {

// The executable's file name without its folder and extension ("shearview").
std::string ProgramName();
// A message box with the program's name as its title; it returns once the user closes it.
void ShowProblem(std::string_view message);

}  // namespace vcl::win32
