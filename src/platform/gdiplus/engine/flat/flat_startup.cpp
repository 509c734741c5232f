// GdiplusStartup and GdiplusShutdown.

#include "engine_state.h"
#include "gdiplus_flat.h"

#include <new>

using namespace gdiplus_engine;

namespace {

// With SuppressBackgroundThread the caller runs these instead of a background thread. There is
// no background work here, so they only keep the documented contract.
Status WINGDIPAPI NotificationHook(ULONG_PTR* token)
{
    if (!token)
        return InvalidParameter;
    *token = 0;
    return Ok;
}

void WINGDIPAPI NotificationUnhook(ULONG_PTR) { }

}  // namespace

Status WINGDIPAPI GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output)
{
    try {
        if (!token || !input)
            return InvalidParameter;
        if (input->GdiplusVersion != 1)
            return UnsupportedGdiplusVersion;
        if (input->SuppressBackgroundThread && !output)
            return InvalidParameter;
        Status status = StartEngine(token);
        if (status == Ok && output)
            *output = {NotificationHook, NotificationUnhook};
        return status;
    } catch (const std::bad_alloc&) {
        return OutOfMemory;
    } catch (...) {
        return GenericError;
    }
}

void WINGDIPAPI GdiplusShutdown(ULONG_PTR token) { StopEngine(token); }
