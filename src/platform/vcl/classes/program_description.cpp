#include "program_description.h"

namespace vcl {
namespace {

// Constant-initialised, so that a program describing itself from any file's static initialiser
// finds it ready.
ProgramDescription TheDescription;
bool Described = false;

}  // namespace

bool DescribeProgram(const ProgramDescription& description)
{
    TheDescription = description;
    Described = true;
    return true;
}

const ProgramDescription* DescribedProgram() { return Described ? &TheDescription : nullptr; }

}  // namespace vcl
