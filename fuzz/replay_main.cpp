// Replays saved fuzz inputs, in any build and with any compiler: each file named on the command
// line, and each file in every folder named, in the order of their names. A broken rule or a
// crash stops the process; finding no input at all is a failure too, since it means the inputs
// were not where the test looked.
//
//   flat_api_replay PLACE...                      replays the inputs
//   flat_api_replay --traces FILE PLACE...        and checks that each does what FILE says
//   flat_api_replay --write-traces FILE PLACE...  and writes what each does into FILE
//
// A trace (call_trace.h) is what an input means: which calls it makes and what the layer
// answers. Checking them keeps the saved inputs testing what they were kept for when the call
// or value tables change.

#include "flat_api_program.h"

#include <keyed_lines.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Traces = test_support::KeyedLines;  // input's file name -> its trace

constexpr const char* kTracesHeader
    = "# What each input kept under fuzz/regressions does when it is replayed: the number of each call\n"
      "# it makes, each followed by the flat-API functions it reached and their statuses. One line per\n"
      "# input; fuzz/README.md says when and how to write it again.\n";

std::vector<std::filesystem::path> InputsIn(const std::filesystem::path& place)
{
    std::vector<std::filesystem::path> inputs;
    if (std::filesystem::is_directory(place)) {
        for (const auto& entry : std::filesystem::directory_iterator(place))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
    } else if (std::filesystem::is_regular_file(place)) {
        inputs.push_back(place);
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::string TraceOf(const std::filesystem::path& input)
{
    std::ifstream file(input, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::printf("replaying %s (%zu bytes)\n", input.filename().c_str(), bytes.size());
    std::fflush(stdout);
    flat_api_fuzz::CallTrace trace;
    flat_api_fuzz::RunProgram(bytes.data(), bytes.size(), &trace);
    return trace.Text();
}

}  // namespace

int main(int argc, char** argv)
{
    const char* tracesToCheck = nullptr;
    const char* tracesToWrite = nullptr;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--traces") == 0)
        tracesToCheck = argv[2], first = 3;
    else if (argc > 2 && std::strcmp(argv[1], "--write-traces") == 0)
        tracesToWrite = argv[2], first = 3;

    Traces expected;
    if (tracesToCheck && !test_support::ReadKeyedLines(tracesToCheck, expected))
        return 1;
    Traces replayed;
    for (int i = first; i < argc; ++i)
        for (const std::filesystem::path& input : InputsIn(argv[i]))
            replayed[input.filename().string()] = TraceOf(input);
    std::printf("replayed %zu inputs\n", replayed.size());
    if (replayed.empty())
        return 1;
    if (tracesToWrite)
        return test_support::WriteKeyedLines(tracesToWrite, kTracesHeader, replayed) ? 0 : 1;
    if (tracesToCheck)
        return test_support::SameKeyedLines(expected, replayed, tracesToCheck) ? 0 : 1;
    return 0;
}
