// GDI+ start-up and shutdown through the flat API alone. This program links no wrapper class,
// so nothing starts GDI+ for it: before GdiplusStartup and after the last GdiplusShutdown every
// function answers GdiplusNotInitialized, and objects that outlive the session can still be
// released without leaking (the sanitizer build checks that).

#include "flat_objects.h"

#include <gdiplus_flat.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct Call {
    const char* name;
    std::function<GpStatus()> call;
};

// Creates an object with create and releases it again when that worked.
template<class Handle, class Create, class Release>
GpStatus CreateAndRelease(Create create, Release release)
{
    Handle* handle = nullptr;
    GpStatus status = create(&handle);
    if (handle)
        release(handle);
    return status;
}

// One creation of each kind, with arguments that are fine while GDI+ runs.
std::vector<Call> EveryKindOfCall()
{
    return {
        {"create graphics",
            [] {
                HDC dc = CreateMemoryDC(4, 4);
                GpStatus status = CreateAndRelease<GpGraphics>(
                    [dc](GpGraphics** g) { return GdipCreateFromHDC(dc, g); }, GdipDeleteGraphics);
                DeleteMemoryDC(dc);
                return status;
            }},
        {"create pen",
            [] {
                return CreateAndRelease<GpPen>(
                    [](GpPen** p) { return GdipCreatePen1(0xFF000000, 1.0f, UnitWorld, p); }, GdipDeletePen);
            }},
        {"create hatch",
            [] {
                return CreateAndRelease<GpHatch>(
                    [](GpHatch** b) { return GdipCreateHatchBrush(HatchStyle30Percent, 0xFFFFFFFF, 0xFF000000, b); },
                    [](GpHatch* b) { GdipDeleteBrush(reinterpret_cast<GpBrush*>(b)); });
            }},
        {"create family",
            [] {
                return CreateAndRelease<GpFontFamily>(
                    [](GpFontFamily** f) { return GdipCreateFontFamilyFromName(u"Arial Black", nullptr, f); },
                    GdipDeleteFontFamily);
            }},
        {"create format",
            [] {
                return CreateAndRelease<GpStringFormat>(
                    [](GpStringFormat** f) { return GdipCreateStringFormat(0, 0, f); }, GdipDeleteStringFormat);
            }},
        {"create path",
            [] {
                return CreateAndRelease<GpPath>(
                    [](GpPath** p) { return GdipCreatePath(FillModeAlternate, p); }, GdipDeletePath);
            }},
        {"create matrix", [] { return CreateAndRelease<GpMatrix>(GdipCreateMatrix, GdipDeleteMatrix); }},
    };
}

GdiplusStartupInput VersionOne() { return GdiplusStartupInput {}; }

TEST(SessionLifecycle, NothingRunsBeforeStartup)
{
    for (const Call& c : EveryKindOfCall()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), GdiplusNotInitialized);
    }
    GpMatrix* matrix = reinterpret_cast<GpMatrix*>(0x1);
    EXPECT_EQ(GdipCreateMatrix(&matrix), GdiplusNotInitialized);
    EXPECT_EQ(matrix, nullptr);
}

TEST(SessionLifecycle, StartupChecksItsArguments)
{
    ULONG_PTR token = 0;
    GdiplusStartupInput input = VersionOne();
    EXPECT_EQ(GdiplusStartup(nullptr, &input, nullptr), InvalidParameter);
    EXPECT_EQ(GdiplusStartup(&token, nullptr, nullptr), InvalidParameter);
    input.GdiplusVersion = 2;
    EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), UnsupportedGdiplusVersion);
    input = VersionOne();
    input.SuppressBackgroundThread = 1;
    EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), InvalidParameter);
    // None of these started anything.
    EXPECT_EQ(EveryKindOfCall().front().call(), GdiplusNotInitialized);

    // With the background thread suppressed, the caller gets the hooks to run instead.
    GdiplusStartupOutput output {};
    ASSERT_EQ(GdiplusStartup(&token, &input, &output), Ok);
    ASSERT_NE(output.NotificationHook, nullptr);
    ASSERT_NE(output.NotificationUnhook, nullptr);
    ULONG_PTR hookToken = 0;
    EXPECT_EQ(output.NotificationHook(&hookToken), Ok);
    output.NotificationUnhook(hookToken);
    GdiplusShutdown(token);
}

TEST(SessionLifecycle, StartsAreCountedAndTheLastShutdownEndsTheSession)
{
    GdiplusStartupInput input = VersionOne();
    ULONG_PTR first = 0, second = 0;
    ASSERT_EQ(GdiplusStartup(&first, &input, nullptr), Ok);
    ASSERT_EQ(GdiplusStartup(&second, &input, nullptr), Ok);
    EXPECT_NE(first, second);
    GdiplusShutdown(first);
    GdiplusShutdown(first);  // a token already shut down is ignored
    GdiplusShutdown(12345);  // so is one never handed out
    for (const Call& c : EveryKindOfCall()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), Ok);
    }
    GdiplusShutdown(second);
    for (const Call& c : EveryKindOfCall()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), GdiplusNotInitialized);
    }
}

TEST(SessionLifecycle, ObjectsThatOutliveTheSessionAreReleasedAndRefused)
{
    GdiplusStartupInput input = VersionOne();
    ULONG_PTR token = 0;
    ASSERT_EQ(GdiplusStartup(&token, &input, nullptr), Ok);
    HDC dc = CreateMemoryDC(4, 4);
    test_support::FlatObjects objects;
    ASSERT_EQ(objects.Create(dc), Ok);
    GdiplusShutdown(token);

    EXPECT_EQ(GdipFillPath(objects.graphics, objects.Brush(), objects.path), GdiplusNotInitialized);
    EXPECT_EQ(GdipSetPenWidth(objects.pen, 2.0f), GdiplusNotInitialized);
    INT count = 0;
    EXPECT_EQ(GdipGetPointCount(objects.path, &count), GdiplusNotInitialized);

    // A family from an earlier session refers to a font library that is gone.
    ASSERT_EQ(GdiplusStartup(&token, &input, nullptr), Ok);
    UINT16 emHeight = 0;
    EXPECT_EQ(GdipGetEmHeight(objects.family, FontStyleRegular, &emHeight), InvalidParameter);
    EXPECT_EQ(GdipDeleteFontFamily(objects.family), Ok);
    objects.family = nullptr;
    GdiplusShutdown(token);

    // Deleting after the shutdown releases each object and says GDI+ was not running.
    EXPECT_EQ(objects.Delete(), std::vector<GpStatus>(6, GdiplusNotInitialized));
    EXPECT_EQ(GdipDeletePen(nullptr), GdiplusNotInitialized);
    DeleteMemoryDC(dc);
}

}  // namespace
