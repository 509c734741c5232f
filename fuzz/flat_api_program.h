#pragma once

// One fuzz input run as a program of flat-API calls: up to kMaxCalls calls, each named by a
// byte (flat_api_calls.h), over a few device contexts and a few objects of every kind, with
// hostile arguments.
// Besides "no crash, no hang, no leak" the run checks the rules the flat API promises for any
// argument (gdiplus_flat.h) and stops the process on the first one broken:
// - every status is one of GDI+'s;
// - with no session running every call gives GdiplusNotInitialized, and with one running none
//   does;
// - a null handle where an object is expected gives InvalidParameter;
// - a creation function's output is an object exactly when it returns Ok;
// - a device context is made exactly when its size and stride are consistent;
// - degenerate arguments get Windows' answers: a rectangle of a size of zero or below and an
//   ellipse of any size are Ok (the rectangle adds nothing, the ellipse its 13 points), a
//   transform without a matrix is Ok and changes nothing, a family name into no buffer is
//   answered as into one, and a graphics object on no device context is OutOfMemory.
// At the end the program deletes what it made and shuts down every session it started, as a
// careful caller does, so that anything still held is the layer's own leak.

#include "call_trace.h"
#include "fuzz_input.h"

#include <gdi.h>
#include <gdiplus_flat.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace flat_api_fuzz {

inline constexpr int kMaxCalls = 64;
inline constexpr std::size_t kMaxSessions = 8;

// A few objects of one kind; a call picks one of them or a null handle.
template<class Handle>
struct Slots {
    std::array<Handle*, 4> items {};

    // One of the objects (possibly an empty slot) or, one time in five, null.
    Handle* Pick(FuzzInput& input)
    {
        std::size_t index = input.Below(items.size() + 1);
        return index < items.size() ? items[index] : nullptr;
    }
    Handle*& Slot(FuzzInput& input) { return items[input.Below(items.size())]; }
};

struct DeviceContext {
    HDC dc = nullptr;
    std::vector<std::uint8_t> memory;  // what a buffer context draws into
};

struct Program {
    Program(FuzzInput& in, CallTrace* callTrace) : input(in), trace(callTrace) { }

    FuzzInput& input;
    CallTrace* trace;  // null unless the replay keeps what the program did
    std::vector<ULONG_PTR> tokens;  // sessions started and not yet shut down
    std::vector<ULONG_PTR> endedTokens;  // for shutdowns of tokens that are no longer live
    std::array<DeviceContext, 3> contexts;
    Slots<GpGraphics> graphics;
    Slots<GpPen> pens;
    Slots<GpHatch> brushes;
    Slots<GpFontFamily> families;
    Slots<GpStringFormat> formats;
    Slots<GpPath> paths;
    Slots<GpMatrix> matrices;

    bool Running() const { return !tokens.empty(); }
    HDC PickContext();

    // The rules every call's status keeps; primary is the handle the call works on (null
    // when the call was given none).
    void Check(GpStatus status, const char* call, const void* primary = reinterpret_cast<const void*>(1));
    // The rules of a creation function that was given an output, which now holds created.
    void CheckCreated(GpStatus status, const char* call, const void* created);
};

// Hatches are deleted as the brushes they are.
inline GpStatus DeleteHatch(GpHatch* hatch) { return GdipDeleteBrush(reinterpret_cast<GpBrush*>(hatch)); }

// Stops the process with a message naming the rule: the fuzzer records the input.
[[noreturn]] void Broken(const char* call, const char* rule);

// Stands for "every pointer the call needs was given" in Program::Check; null when one of
// pointers is null.
template<class... Pointers>
const void* AllGiven(const Pointers*... pointers)
{
    return ((pointers != nullptr) && ...) ? reinterpret_cast<const void*>(1) : nullptr;
}

// Makes an object into one of the slots, releasing the one there first as a tidy caller does;
// now and then passes a null output, which must be refused. create(out) reads its own
// arguments and returns the call's status.
template<class Handle, class Create, class Release>
void CreateInto(Program& program, Slots<Handle>& slots, const char* call, Create create, Release release)
{
    Handle*& slot = slots.Slot(program.input);
    bool nullOutput = program.input.Below(16) == 0;
    if (slot)
        release(slot);
    slot = nullptr;
    if (nullOutput) {
        program.Check(create(nullptr), call, nullptr);
        return;
    }
    // Not null, so that a failure that forgets to clear the output shows.
    Handle* created = reinterpret_cast<Handle*>(alignof(std::max_align_t));
    GpStatus status = create(&created);
    program.CheckCreated(status, call, created);
    slot = created;
}

// A read-back into a value of the caller's, or, now and then, into a null pointer.
// get(out) makes the call and returns its status.
template<class Value, class Get>
void CheckRead(Program& program, const void* object, const char* call, Get get)
{
    Value value {};
    Value* out = program.input.Below(8) == 0 ? nullptr : &value;
    program.Check(get(out), call, AllGiven(object, out));
}

// Releases one of the objects, or passes a null handle.
template<class Handle, class Release>
void DeleteFrom(Program& program, Slots<Handle>& slots, const char* call, Release release)
{
    std::size_t index = program.input.Below(slots.items.size() + 1);
    Handle* handle = nullptr;
    if (index < slots.items.size())
        std::swap(handle, slots.items[index]);
    program.Check(release(handle), call, handle);
}

// Runs one input; given a trace, records in it what the program did.
void RunProgram(const std::uint8_t* data, std::size_t size, CallTrace* trace = nullptr);

}  // namespace flat_api_fuzz
