// Sessions, graphics objects and the device contexts beneath them.

#include "flat_api_calls_p.h"
#include "hostile_values.h"

#include <algorithm>

namespace flat_api_fuzz {

namespace {

// A start with a valid or broken request: null token or input, another version, a suppressed
// background thread with or without somewhere to put the hooks.
void Startup(Program& p)
{
    // One shape is one variation: 1 changes the version, 2 and 3 suppress the background thread
    // with and without an output, 4 drops the token, 5 the request, 6 suppresses codecs, 7 drops
    // the output alone. Shape 0 is the plain request.
    std::size_t shape = p.input.Below(8);
    GdiplusStartupInput request;
    if (shape == 1)
        request.GdiplusVersion = UINT32(HostileInteger(p.input));
    request.SuppressBackgroundThread = shape == 2 || shape == 3;
    request.SuppressExternalCodecs = shape == 6;
    bool nullToken = shape == 4, nullRequest = shape == 5, nullOutput = shape == 3 || shape == 7;
    // Checked after the draws above, so a program at the session limit takes the same amount of
    // input here as one below it.
    if (p.tokens.size() >= kMaxSessions)
        return;
    ULONG_PTR token = 0;
    GdiplusStartupOutput output {};
    GpStatus status = GdiplusStartup(
        nullToken ? nullptr : &token, nullRequest ? nullptr : &request, nullOutput ? nullptr : &output);
    // Worked out from the request rather than the shape, because the integer drawn for shape 1 may
    // happen to be 1. A missing output matters only with a suppressed thread: shape 3 must fail,
    // shape 7 must succeed.
    bool valid = !nullToken && !nullRequest && request.GdiplusVersion == 1
        && !(request.SuppressBackgroundThread && nullOutput);
    if ((status == Ok) != valid)
        Broken("GdiplusStartup", "a start succeeds exactly when its request is valid");
    if (status != Ok)
        return;
    p.tokens.push_back(token);
    // The hooks are tried after a start with an output whether or not the thread was suppressed.
    // The token from the first call goes back to the unhook, so the pair stays balanced.
    if (!nullOutput) {
        ULONG_PTR hookToken = 0;
        if (output.NotificationHook(&hookToken) != Ok || output.NotificationHook(nullptr) != InvalidParameter)
            Broken("NotificationHook", "the hook takes a token and refuses null");
        output.NotificationUnhook(hookToken);
    }
}

// Ends one of the live sessions, or one that ended already, or one that never began.
void Shutdown(Program& p)
{
    std::size_t choice = p.input.Below(4);
    ULONG_PTR token = 0;
    // Choices 0 and 1 aim at a live session and 2 at an ended one. When the wanted list is empty,
    // the last branch draws an arbitrary number instead.
    if (choice < 2 && !p.tokens.empty()) {
        std::size_t index = p.input.Below(p.tokens.size());
        token = p.tokens[index];
        // The token changes lists before the shutdown, so that a later call can end the same
        // session a second time.
        p.tokens.erase(p.tokens.begin() + std::ptrdiff_t(index));
        p.endedTokens.push_back(token);
    } else if (choice == 2 && !p.endedTokens.empty()) {
        token = p.endedTokens[p.input.Below(p.endedTokens.size())];
    } else {
        token = ULONG_PTR(HostileInteger(p.input));
        // An arbitrary number that equals a live token would end that session while p.tokens still
        // lists it, so nothing is called. Matching an ended token is fine.
        if (std::find(p.tokens.begin(), p.tokens.end(), token) != p.tokens.end())
            return;
    }
    GdiplusShutdown(token);
}

// A null device context, with an output to fill, is OutOfMemory (as Windows answers it).
void CreateFromHDC(Program& p)
{
    HDC dc = p.PickContext();
    CreateInto(
        p, p.graphics, "GdipCreateFromHDC",
        [&](GpGraphics** out) {
            GpStatus status = GdipCreateFromHDC(dc, out);
            // The exact status is demanded only while p.Running() holds and there is an output.
            // Otherwise the status just goes back to CreateInto.
            if (p.Running() && out && !dc && status != OutOfMemory)
                Broken("GdipCreateFromHDC", "a null device context gives OutOfMemory");
            return status;
        },
        GdipDeleteGraphics);
}

void DeleteGraphics(Program& p) { DeleteFrom(p, p.graphics, "GdipDeleteGraphics", GdipDeleteGraphics); }

void TranslateWorldTransform(Program& p)
{
    GpGraphics* graphics = p.graphics.Pick(p.input);
    // Values are drawn in statements of their own, here and in the calls below. C++ leaves the
    // order of argument evaluation open, and a saved input must give the same values on replay.
    REAL dx = HostileReal(p.input);
    REAL dy = HostileReal(p.input);
    auto order = MatrixOrder(HostileEnumValue(p.input));
    // Check learns only whether there was a graphics object; an order outside the enumeration is
    // not reported to it.
    p.Check(GdipTranslateWorldTransform(graphics, dx, dy, order), "GdipTranslateWorldTransform", graphics);
}

void SetWorldTransform(Program& p)
{
    GpGraphics* graphics = p.graphics.Pick(p.input);
    GpMatrix* matrix = p.matrices.Pick(p.input);
    p.Check(GdipSetWorldTransform(graphics, matrix), "GdipSetWorldTransform", AllGiven(graphics, matrix));
}

void GetWorldTransform(Program& p)
{
    GpGraphics* graphics = p.graphics.Pick(p.input);
    GpMatrix* matrix = p.matrices.Pick(p.input);
    // The matrix is the destination here: a successful read overwrites one from the shared pool,
    // and later calls that pick it see the graphics object's transform.
    p.Check(GdipGetWorldTransform(graphics, matrix), "GdipGetWorldTransform", AllGiven(graphics, matrix));
}

void ResetWorldTransform(Program& p)
{
    GpGraphics* graphics = p.graphics.Pick(p.input);
    p.Check(GdipResetWorldTransform(graphics), "GdipResetWorldTransform", graphics);
}

void FillPath(Program& p)
{
    GpGraphics* graphics = p.graphics.Pick(p.input);
    // The pool holds hatch brushes as GpHatch pointers, while the fill takes the general GpBrush.
    auto* brush = reinterpret_cast<GpBrush*>(p.brushes.Pick(p.input));
    GpPath* path = p.paths.Pick(p.input);
    p.Check(GdipFillPath(graphics, brush, path), "GdipFillPath", AllGiven(graphics, brush, path));
}

void DrawPath(Program& p)
{
    GpGraphics* graphics = p.graphics.Pick(p.input);
    GpPen* pen = p.pens.Pick(p.input);
    GpPath* path = p.paths.Pick(p.input);
    p.Check(GdipDrawPath(graphics, pen, path), "GdipDrawPath", AllGiven(graphics, pen, path));
}

// A line between end points given as reals or as integers.
void DrawLine(Program& p)
{
    GpGraphics* graphics = p.graphics.Pick(p.input);
    GpPen* pen = p.pens.Pick(p.input);
    // The kind is drawn before the ends because it decides which table the four values come from.
    bool integers = p.input.Below(2) == 0;
    GpStatus status;
    if (integers) {
        INT ends[4];
        for (INT& value : ends)
            value = HostileInteger(p.input);
        status = GdipDrawLineI(graphics, pen, ends[0], ends[1], ends[2], ends[3]);
    } else {
        REAL ends[4];
        for (REAL& value : ends)
            value = HostileReal(p.input);
        status = GdipDrawLine(graphics, pen, ends[0], ends[1], ends[2], ends[3]);
    }
    p.Check(status, integers ? "GdipDrawLineI" : "GdipDrawLine", AllGiven(graphics, pen));
}

void FillSolidRect(Program& p)
{
    HDC dc = p.PickContext();
    bool nullRect = p.input.Below(8) == 0;
    RECT rect {};
    // The sides are drawn even when the rectangle will be null, so the later draws do not shift.
    rect.left = HostileInteger(p.input);
    rect.top = HostileInteger(p.input);
    rect.right = HostileInteger(p.input);
    rect.bottom = HostileInteger(p.input);
    COLORREF color = HostileColor(p.input);
    // The leading :: selects the global function over the one being defined. Sides in reverse
    // order or an empty rectangle do not excuse a failure, and no running session is asked for.
    if (::FillSolidRect(dc, nullRect ? nullptr : &rect, color) != (dc && !nullRect))
        Broken("FillSolidRect", "a fill succeeds exactly when it has a context and a rectangle");
}

void GetDCPixelBuffer(Program& p)
{
    HDC dc = p.PickContext();
    bool nullOut = p.input.Below(4) == 0;
    GdiPixelBuffer buffer {};
    // As with the fill, the expected result depends on the two arguments alone and not on
    // p.Running().
    if (::GetDCPixelBuffer(dc, nullOut ? nullptr : &buffer) != (dc && !nullOut))
        Broken("GetDCPixelBuffer", "the buffer is read exactly when there is a context and somewhere to put it");
}

// Rows pair a number with its function by name. A function added above is not handed out by
// GraphicsCalls() until it has a row here.
constexpr NumberedCall kCalls[] = {
    {CallNumber::Startup, Startup},
    {CallNumber::Shutdown, Shutdown},
    {CallNumber::CreateFromHDC, CreateFromHDC},
    {CallNumber::DeleteGraphics, DeleteGraphics},
    {CallNumber::TranslateWorldTransform, TranslateWorldTransform},
    {CallNumber::SetWorldTransform, SetWorldTransform},
    {CallNumber::GetWorldTransform, GetWorldTransform},
    {CallNumber::ResetWorldTransform, ResetWorldTransform},
    {CallNumber::FillPath, FillPath},
    {CallNumber::DrawPath, DrawPath},
    {CallNumber::DrawLine, DrawLine},
    {CallNumber::FillSolidRect, FillSolidRect},
    {CallNumber::GetDCPixelBuffer, GetDCPixelBuffer},
};

}  // namespace

// The array has static storage, so the span stays valid for the life of the process.
std::span<const NumberedCall> GraphicsCalls() { return kCalls; }

}  // namespace flat_api_fuzz
