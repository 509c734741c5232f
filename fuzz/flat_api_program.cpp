#include "flat_api_program.h"

#include "flat_api_calls.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace flat_api_fuzz {

namespace {

// Device contexts the program draws into: empty, a single pixel, small, the panel's size, one
// side as long as the layers take (and one past it), and buffers the caller owns with padded,
// short, unaligned, negative and enormous strides. The pixel count stays small enough that a
// fuzzer can afford a few of them per input.
struct ContextShape {
    enum Kind {
        Owned,
        CallersMemory,
        CallersNullBits
    } kind;
    std::int32_t width, height, stride;
};

constexpr ContextShape kContextShapes[] = {
    {ContextShape::Owned, 0, 0, 0},
    {ContextShape::Owned, 1, 1, 0},
    {ContextShape::Owned, 3, 2, 0},
    {ContextShape::Owned, 16, 16, 0},
    {ContextShape::Owned, 64, 48, 0},
    {ContextShape::Owned, 130, 100, 0},
    {ContextShape::Owned, 344, 251, 0},
    {ContextShape::Owned, 32767, 4, 0},
    {ContextShape::Owned, 3, 32767, 0},
    {ContextShape::Owned, 32768, 1, 0},
    {ContextShape::Owned, 1, 32768, 0},
    {ContextShape::Owned, 32769, 1, 0},
    {ContextShape::Owned, -1, 10, 0},
    {ContextShape::Owned, 10, INT_MIN, 0},
    {ContextShape::Owned, INT_MAX, 0, 0},
    {ContextShape::CallersMemory, 16, 16, 64},
    {ContextShape::CallersMemory, 16, 16, 80},
    {ContextShape::CallersMemory, 16, 16, 60},
    {ContextShape::CallersMemory, 16, 16, 66},
    {ContextShape::CallersMemory, 16, 16, -64},
    {ContextShape::CallersMemory, 2, 1, INT_MAX - 3},
    {ContextShape::CallersMemory, 4, 3, 1 << 20},
    {ContextShape::CallersMemory, 7, 5, INT_MIN},
    {ContextShape::CallersNullBits, 0, 0, 0},
    {ContextShape::CallersNullBits, 5, 0, 20},
    {ContextShape::CallersNullBits, 16, 16, 64},
};

// What gdi.h promises to accept.
bool SizeIsValid(const ContextShape& shape)
{
    return shape.width >= 0 && shape.height >= 0 && shape.width <= kMaxDCSide && shape.height <= kMaxDCSide;
}

bool StrideIsValid(const ContextShape& shape)
{
    return shape.stride >= 0 && shape.stride % 4 == 0 && std::int64_t(shape.stride) >= std::int64_t(shape.width) * 4;
}

DeviceContext MakeContext(FuzzInput& input)
{
    const ContextShape& shape = input.Pick<ContextShape>(kContextShapes);
    DeviceContext context;
    bool empty = shape.width == 0 || shape.height == 0;
    bool valid = SizeIsValid(shape);
    switch (shape.kind) {
    case ContextShape::Owned:
        context.dc = CreateMemoryDC(shape.width, shape.height);
        break;
    case ContextShape::CallersMemory:
        valid = valid && StrideIsValid(shape);
        // The rows a consistent context reaches: all but the last one stride apart, the last
        // one a row of pixels long. An inconsistent one gets a little memory it must not use.
        if (valid && !empty)
            context.memory.resize(
                std::size_t(shape.height - 1) * std::size_t(shape.stride) + std::size_t(shape.width) * 4);
        else
            context.memory.resize(16);
        context.dc = CreateBufferDC(context.memory.data(), shape.width, shape.height, shape.stride);
        break;
    case ContextShape::CallersNullBits:
        valid = valid && StrideIsValid(shape) && empty;
        context.dc = CreateBufferDC(nullptr, shape.width, shape.height, shape.stride);
        break;
    }
    if ((context.dc != nullptr) != valid)
        Broken("CreateMemoryDC/CreateBufferDC", "a context is made exactly when its size and stride are consistent");
    return context;
}

bool IsStatus(GpStatus status) { return status >= Ok && status <= ProfileNotFound; }

template<class Handle, class Delete>
void DeleteAll(Slots<Handle>& slots, Delete release)
{
    for (Handle*& handle : slots.items) {
        if (handle)
            release(handle);
        handle = nullptr;
    }
}

}  // namespace

void Broken(const char* call, const char* rule)
{
    std::fprintf(stderr, "flat API rule broken by %s: %s\n", call, rule);
    std::abort();
}

HDC Program::PickContext()
{
    std::size_t index = input.Below(contexts.size() + 1);
    return index < contexts.size() ? contexts[index].dc : nullptr;
}

void Program::Check(GpStatus status, const char* call, const void* primary)
{
    if (trace)
        trace->Status(call, status);
    if (!IsStatus(status))
        Broken(call, "every status is one of GDI+'s");
    if (!Running() && status != GdiplusNotInitialized)
        Broken(call, "with no session running, every call gives GdiplusNotInitialized");
    if (Running() && status == GdiplusNotInitialized)
        Broken(call, "with a session running, no call gives GdiplusNotInitialized");
    if (Running() && !primary && status != InvalidParameter)
        Broken(call, "a null handle gives InvalidParameter");
}

void Program::CheckCreated(GpStatus status, const char* call, const void* created)
{
    Check(status, call);
    if ((status == Ok) != (created != nullptr))
        Broken(call, "a creation function's output is an object exactly when it returns Ok");
}

void RunProgram(const std::uint8_t* data, std::size_t size, CallTrace* trace)
{
    FuzzInput input(data, size);
    Program program(input, trace);
    for (DeviceContext& context : program.contexts)
        context = MakeContext(input);
    // Most programs run inside a session; the others see what calls do without one.
    if (input.Below(8) != 0) {
        GdiplusStartupInput startup;
        ULONG_PTR token = 0;
        if (GdiplusStartup(&token, &startup, nullptr) != Ok)
            Broken("GdiplusStartup", "version 1 with a token and an input starts");
        program.tokens.push_back(token);
    }

    const std::array<FlatCall, kCallNumbers>& calls = FlatCalls();
    for (int n = 0; n < kMaxCalls && !input.AtEnd(); ++n) {
        std::size_t number = input.Below(kCallNumbers);
        if (trace)
            trace->Call(unsigned(number));
        if (calls[number])
            calls[number](program);
    }

    // Objects are released whether or not a session still runs.
    DeleteAll(program.graphics, GdipDeleteGraphics);
    DeleteAll(program.pens, GdipDeletePen);
    DeleteAll(program.brushes, DeleteHatch);
    DeleteAll(program.families, GdipDeleteFontFamily);
    DeleteAll(program.formats, GdipDeleteStringFormat);
    DeleteAll(program.paths, GdipDeletePath);
    DeleteAll(program.matrices, GdipDeleteMatrix);
    for (ULONG_PTR token : program.tokens)
        GdiplusShutdown(token);
    for (DeviceContext& context : program.contexts)
        if (context.dc)
            DeleteDC(context.dc);
}

}  // namespace flat_api_fuzz
