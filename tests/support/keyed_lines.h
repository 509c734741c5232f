#pragma once

// A file of what a check found for each of its cases, kept in the repository so that a change
// that alters one fails naming it: one line per case, "<case>: <what was found>", in the order
// of the cases' names, after a few comment lines ("#") that say how to write the file again.
// The picture digests (bench/picture_digest.cpp) and the fuzzer's traces (fuzz/replay_main.cpp)
// are kept this way. Header-only, so that the fuzzer's project of its own takes it too.

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace test_support {

using KeyedLines = std::map<std::string, std::string>;

// False, with the line named on standard error, when the file cannot be read or a line is not
// a case and what was found.
inline bool ReadKeyedLines(const char* path, KeyedLines& lines)
{
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos || colon == 0) {
            std::fprintf(stderr, "%s:%d: not \"<case>: <what was found>\": %s\n", path, number, line.c_str());
            return false;
        }
        lines[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return true;
}

// header: the comment lines, each starting with "#" and ending in a line break.
inline bool WriteKeyedLines(const char* path, const char* header, const KeyedLines& lines)
{
    std::ofstream file(path, std::ios::trunc);
    file << header;
    for (const auto& [key, value] : lines)
        file << key << ": " << value << '\n';
    file.close();
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    std::printf("wrote the %zu cases to %s\n", lines.size(), path);
    return true;
}

// Names on standard error every case whose finding changed, every new one and every one gone;
// true when there is none.
inline bool SameKeyedLines(const KeyedLines& kept, const KeyedLines& found, const char* path)
{
    std::size_t differing = 0;
    for (const auto& [key, value] : found) {
        auto was = kept.find(key);
        if (was == kept.end()) {
            std::fprintf(stderr, "%s: new, not in %s\n", key.c_str(), path);
            ++differing;
        } else if (was->second != value) {
            std::fprintf(
                stderr, "%s changed:\n  was: %s\n  now: %s\n", key.c_str(), was->second.c_str(), value.c_str());
            ++differing;
        }
    }
    for (const auto& [key, value] : kept) {
        if (!found.contains(key)) {
            std::fprintf(stderr, "%s: in %s, but no longer found\n", key.c_str(), path);
            ++differing;
        }
    }
    if (differing == 0)
        std::printf("all %zu cases as %s has them\n", found.size(), path);
    else
        std::fprintf(stderr, "%zu of %zu cases differ from %s; if that is meant, its first lines say what to do\n",
            differing, found.size(), path);
    return differing == 0;
}

}  // namespace test_support
