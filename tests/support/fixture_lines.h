#pragma once

// The lines of a fixture recorded from Windows, read from the source tree (tests run there),
// one at a time with the line ending of either system taken off; a fault in the file is thrown
// as std::runtime_error naming the file and the line. Each reader decides what a comment or a
// separator is. Header-only, plain C++, so that the Windows build's tests take it too.

#include <fstream>
#include <stdexcept>
#include <string>

namespace test_support {

class FixtureLines {
public:
    explicit FixtureLines(const char* path) : FPath(path), FFile(path)
    {
        if (!FFile)
            throw std::runtime_error(FPath + ": cannot be read (tests run from the source tree)");
    }

    // The next line into text; false at the end of the file.
    bool Next(std::string& text)
    {
        if (!std::getline(FFile, text))
            return false;
        ++FLine;
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        return true;
    }

    // The file is not as its readers expect: what, at the line read last.
    [[noreturn]] void Malformed(const std::string& what) const
    {
        throw std::runtime_error(FPath + ":" + std::to_string(FLine) + ": " + what);
    }

    // The whole file is not: what.
    [[noreturn]] void Fails(const std::string& what) const { throw std::runtime_error(FPath + ": " + what); }

private:
    std::string FPath;
    std::ifstream FFile;
    int FLine = 0;
};

}  // namespace test_support
