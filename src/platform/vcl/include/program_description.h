#pragma once

// What a program says about itself when its command line asks (--help, --version), as the
// system's programs answer theirs. A program describes itself during static initialisation,
// before main. One that does not (a test, a probe) has its command line neither answered nor
// refused; the toolkit still takes its own options from it.

#include <string_view>

namespace vcl {

struct ProgramDescription {
    std::string_view name;  // "shearview", as --version prints it before the version
    std::string_view version;  // "1.0.0"
    std::string_view summary;  // one sentence for --help
};

// Keeps the description (its text must last for the whole program, as literals do) for the
// application object, which answers the command line when it is initialised. Returns true, so
// that a program can describe itself in the initialiser of a constant.
bool DescribeProgram(const ProgramDescription& description);
// The program's description, or null when it gave none.
const ProgramDescription* DescribedProgram();

}  // namespace vcl
