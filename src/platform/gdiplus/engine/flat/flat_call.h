#pragma once

// The frame of every flat function: no exception crosses the API, and nothing runs while the
// engine is stopped.

#include "engine_state.h"
#include "gdiplus_flat.h"

#include <new>

namespace gdiplus_engine {

// Runs body(engine) when the engine runs; GdiplusNotInitialized otherwise.
template<class Body>
Status FlatCall(Body&& body) noexcept
{
    try {
        EngineState* engine = RunningEngine();
        if (!engine)
            return GdiplusNotInitialized;
        return body(*engine);
    } catch (const std::bad_alloc&) {
        return OutOfMemory;
    } catch (...) {
        return GenericError;
    }
}

// Releases an object whether or not the engine runs (objects may outlive a session and must
// not leak); GdiplusNotInitialized tells the caller the engine was not running.
template<class Handle, class Release>
Status FlatDelete(Handle* handle, Release release) noexcept
{
    if (!handle)
        return RunningEngine() ? InvalidParameter : GdiplusNotInitialized;
    release(handle);
    return RunningEngine() ? Ok : GdiplusNotInitialized;
}

template<class Handle>
Status FlatDelete(Handle* handle) noexcept
{
    return FlatDelete(handle, [](Handle* h) { delete h; });
}

// A creation function's output is null unless the call succeeds.
template<class Handle>
void ClearOutput(Handle** out)
{
    if (out)
        *out = nullptr;
}

}  // namespace gdiplus_engine
