#pragma once

// What one program did, step by step: the number of each call it made and, within it, each
// flat-API function it reached with the status it got. The replay keeps this per saved input
// (regression_traces.txt), so that a change to the tables that makes an input do something
// else fails, naming the input, instead of silently testing other calls.

#include <gdiplus_flat.h>

#include <string>

namespace flat_api_fuzz {

class CallTrace {
public:
    // A step of the program begins with the call of this number.
    void Call(unsigned number);
    // The call reached a function of the layer, which answered status.
    void Status(const char* function, GpStatus status);

    const std::string& Text() const { return FText; }

private:
    std::string FText;
};

}  // namespace flat_api_fuzz
