// The status every wrapper object keeps, and the GDI+ session of the program.
//
// The session object lives here, in the translation unit that every wrapper class needs (each
// constructor records its status through TGPBase::SetStatus), so that linking any wrapper pulls
// it in and the linker cannot drop it.

#include "gdiplus_objects.h"

#include <utility>

GpStatus TGPBase::GetLastStatus() { return std::exchange(FLastResult, Ok); }

GpStatus TGPBase::SetStatus(GpStatus status)
{
    if (status != Ok)
        FLastResult = status;
    return status;
}

namespace {

// Starts GDI+ (version 1, no debug callback, background thread and external codecs not
// suppressed) during static initialisation, before main runs, and shuts it down during static
// destruction, after main returns.
class GdiplusSession {
public:
    GdiplusSession()
    {
        GdiplusStartupInput input;
        input.GdiplusVersion = 1;
        input.DebugEventCallback = nullptr;
        input.SuppressBackgroundThread = 0;
        input.SuppressExternalCodecs = 0;
        FStarted = GdiplusStartup(&FToken, &input, nullptr) == Ok;
    }

    ~GdiplusSession()
    {
        if (FStarted)
            GdiplusShutdown(FToken);
    }

    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

private:
    ULONG_PTR FToken = 0;
    bool FStarted = false;
};

GdiplusSession gSession;

}  // namespace
