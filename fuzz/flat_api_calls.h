#pragma once

// The calls a fuzz program is made of: each reads its arguments from the input, makes one
// flat-API call (or one of the device-context functions beneath it) and checks its status.
//
// A step of the program is named by one byte of the input: the byte modulo kCallNumbers is the
// number of its call. Each call keeps its number for good, so that the inputs kept under
// regressions/ keep their meaning as calls come and go: a new call takes a free number, and
// the number of a call that is removed is not given to another. A number without a call makes
// the step do nothing.

#include "flat_api_program.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace flat_api_fuzz {

using FlatCall = void (*)(Program&);

inline constexpr std::size_t kCallNumbers = 64;

enum class CallNumber : std::uint8_t {
    // Sessions, graphics objects, device contexts.
    Startup = 0,
    Shutdown = 1,
    CreateFromHDC = 2,
    DeleteGraphics = 3,
    TranslateWorldTransform = 4,
    SetWorldTransform = 5,
    GetWorldTransform = 6,
    ResetWorldTransform = 7,
    FillPath = 8,
    DrawPath = 9,
    DrawLine = 10,
    FillSolidRect = 11,
    GetDCPixelBuffer = 12,
    // Pens and hatch brushes.
    CreatePen1 = 13,
    DeletePen = 14,
    SetPenColor = 15,
    SetPenWidth = 16,
    SetPenDashStyle = 17,
    ReadPen = 18,
    CreateHatchBrush = 19,
    DeleteBrush = 20,
    ReadHatch = 21,
    // Font families, string formats, strings.
    CreateFontFamilyFromName = 22,
    DeleteFontFamily = 23,
    GetFamilyName = 24,
    GetFamilyMetric = 25,
    CreateStringFormat = 26,
    DeleteStringFormat = 27,
    SetStringFormatAlignment = 28,
    ReadStringFormat = 29,
    AddPathString = 30,
    // Paths and matrices.
    CreatePath = 31,
    DeletePath = 32,
    PathFillMode = 33,
    AddPathBox = 34,
    TransformPath = 35,
    GetPointCount = 36,
    GetPathData = 37,
    CreateMatrix = 38,
    DeleteMatrix = 39,
    SetMatrixElements = 40,
    GetMatrixElements = 41,
    // The next free number is 42.
};

struct NumberedCall {
    CallNumber number;
    FlatCall call;
};

// Every call at its number; null where a number has no call.
const std::array<FlatCall, kCallNumbers>& FlatCalls();

}  // namespace flat_api_fuzz
