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

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using Traces = std::map<std::string, std::string>;  // input's file name -> its trace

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

bool ReadTraces(const char* path, Traces& traces)
{
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "cannot read the traces %s\n", path);
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line.front() == '#')
            continue;
        std::size_t space = line.find(' ');
        if (space == std::string::npos || space == 0) {
            std::fprintf(stderr, "%s:%d: not an input's name and its trace: %s\n", path, number, line.c_str());
            return false;
        }
        traces[line.substr(0, space)] = line.substr(space + 1);
    }
    return true;
}

bool WriteTraces(const char* path, const Traces& traces)
{
    std::ofstream file(path, std::ios::trunc);
    file << kTracesHeader;
    for (const auto& [input, trace] : traces)
        file << input << ' ' << trace << '\n';
    file.close();
    if (!file) {
        std::fprintf(stderr, "cannot write the traces %s\n", path);
        return false;
    }
    std::printf("wrote the traces of %zu inputs to %s\n", traces.size(), path);
    return true;
}

// Each input that does other than it did, each new one and each one gone, named.
bool SameTraces(const Traces& expected, const Traces& replayed, const char* path)
{
    bool same = true;
    for (const auto& [input, trace] : replayed) {
        auto kept = expected.find(input);
        if (kept == expected.end()) {
            std::fprintf(stderr, "%s: no trace in %s (a new input: write the traces again)\n", input.c_str(), path);
            same = false;
        } else if (kept->second != trace) {
            std::fprintf(stderr, "%s does something else now:\n  did: %s\n  now: %s\n", input.c_str(),
                kept->second.c_str(), trace.c_str());
            same = false;
        }
    }
    for (const auto& [input, trace] : expected) {
        if (!replayed.contains(input)) {
            std::fprintf(stderr, "%s: traced in %s but not found\n", input.c_str(), path);
            same = false;
        }
    }
    return same;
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
    if (tracesToCheck && !ReadTraces(tracesToCheck, expected))
        return 1;
    Traces replayed;
    for (int i = first; i < argc; ++i)
        for (const std::filesystem::path& input : InputsIn(argv[i]))
            replayed[input.filename().string()] = TraceOf(input);
    std::printf("replayed %zu inputs\n", replayed.size());
    if (replayed.empty())
        return 1;
    if (tracesToWrite)
        return WriteTraces(tracesToWrite, replayed) ? 0 : 1;
    if (tracesToCheck)
        return SameTraces(expected, replayed, tracesToCheck) ? 0 : 1;
    return 0;
}
