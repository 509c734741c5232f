#pragma once

// Degenerate and null arguments, and the statuses Windows' GDI+ gives them (recorded there):
// sizes of zero or below, a missing matrix or name buffer, no device context. Callers may rely
// on these answers, so the engine's tests and the Windows build's tests (against the system's
// gdiplus.dll) run this one table.

#include "flat_objects.h"

#include <gdiplus_flat.h>

#include <functional>
#include <span>
#include <vector>

namespace test_support {

struct DegenerateCall {
    const char* name;
    std::function<GpStatus(FlatObjects&)> call;
    GpStatus expected;
    int pointsAdded;  // to the objects' path; nothing else changes
    std::vector<GpPointF> firstPointsAdded;  // where known, within 0.01
};

std::span<const DegenerateCall> DegenerateCalls();

// Runs each call against the objects and checks its status and the points it added to the path
// (GoogleTest expectations).
void ExpectWindowsAnswers(FlatObjects& objects);

}  // namespace test_support
