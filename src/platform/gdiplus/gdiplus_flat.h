#pragma once

// The flat GDI+-style drawing API: plain functions over opaque handles, each returning a
// GpStatus. The names, argument orders, enum values and status values are GDI+'s, and the
// binary conventions too (16-bit WCHAR, 32-bit INT, float REAL, pointer-sized handles, one
// calling-convention macro), so that this header fronts either our engine (Linux) or the
// system's gdiplus.dll (Windows), which then implements every function declared here.
//
// Rules every function of our engine follows (the system's library keeps its own, which agree
// on what the program relies on):
// - Before GdiplusStartup and after the last GdiplusShutdown it returns GdiplusNotInitialized
//   and does nothing, except that the Gdip*Delete* functions still release the object they are
//   given (so nothing leaks when objects outlive the session) and then report
//   GdiplusNotInitialized.
// - Null pointers, unknown enum values, non-finite numbers and negative sizes give
//   InvalidParameter, except where a function below says otherwise: there Windows' GDI+
//   answers a degenerate argument differently, and callers may rely on its answer. A call that
//   fails leaves its objects unchanged; a creation function that fails, for whatever reason,
//   sets the output handle it was given to null.
// - No exception leaves a function; running out of memory gives OutOfMemory.
// - Deleting one object never invalidates another: objects hold no references to each other.
// - Everything runs on one thread; no function is safe to call concurrently with another.
//
// Index: basic types, enums, geometry, handles, start-up, graphics, pens, brushes, font
// families, string formats, paths, matrices.

#include <gdi.h>

#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define WINGDIPAPI __stdcall
#else
#define WINGDIPAPI
#endif

// ---------------------------------------------------------------------------------------------
// Basic types
// ---------------------------------------------------------------------------------------------

#ifdef _WIN32
// The system's own (from <windows.h>, through gdi.h): INT, UINT, UINT16, UINT32, BOOL, BYTE,
// LANGID, ULONG_PTR, LF_FACESIZE, and WCHAR, a wchar_t there, which is one UTF-16 code unit.
static_assert(sizeof(WCHAR) == 2 && sizeof(INT) == 4 && sizeof(ULONG_PTR) == sizeof(void*));
#else
using INT = std::int32_t;
using UINT = std::uint32_t;
using UINT16 = std::uint16_t;
using UINT32 = std::uint32_t;
using BOOL = std::int32_t;
using BYTE = std::uint8_t;
using WCHAR = char16_t;  // one UTF-16 code unit
using LANGID = std::uint16_t;
using ULONG_PTR = std::uintptr_t;

// The length of a font family name buffer, terminating zero included.
inline constexpr INT LF_FACESIZE = 32;
#endif
using REAL = float;
using ARGB = std::uint32_t;  // 0xAARRGGBB, not premultiplied

// ---------------------------------------------------------------------------------------------
// Enums (fixed underlying type, so any value a caller casts in is well defined and can be
// refused)
// ---------------------------------------------------------------------------------------------

enum Status : INT {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
    FontFamilyNotFound = 14,
    FontStyleNotFound = 15,
    NotTrueTypeFont = 16,
    UnsupportedGdiplusVersion = 17,
    GdiplusNotInitialized = 18,
    PropertyNotFound = 19,
    PropertyNotSupported = 20,
    ProfileNotFound = 21,
};
using GpStatus = Status;

enum FillMode : INT {
    FillModeAlternate = 0,  // even-odd over all figures of the path together
    FillModeWinding = 1,  // non-zero winding
};
using GpFillMode = FillMode;

enum Unit : INT {
    UnitWorld = 0,
    UnitDisplay = 1,
    UnitPixel = 2,
    UnitPoint = 3,
    UnitInch = 4,
    UnitDocument = 5,
    UnitMillimeter = 6,
};
using GpUnit = Unit;

enum MatrixOrder : INT {
    MatrixOrderPrepend = 0,  // the new transform is applied first
    MatrixOrderAppend = 1,  // the new transform is applied last
};
using GpMatrixOrder = MatrixOrder;

enum DashStyle : INT {
    DashStyleSolid = 0,
    DashStyleDash = 1,
    DashStyleDot = 2,
    DashStyleDashDot = 3,
    DashStyleDashDotDot = 4,
    DashStyleCustom = 5,
};
using GpDashStyle = DashStyle;

enum HatchStyle : INT {
    HatchStyleHorizontal = 0,
    HatchStyleVertical = 1,
    HatchStyleForwardDiagonal = 2,
    HatchStyleBackwardDiagonal = 3,
    HatchStyleCross = 4,
    HatchStyleDiagonalCross = 5,
    HatchStyle05Percent = 6,
    HatchStyle10Percent = 7,
    HatchStyle20Percent = 8,
    HatchStyle25Percent = 9,
    HatchStyle30Percent = 10,
    HatchStyle40Percent = 11,
    HatchStyle50Percent = 12,
    HatchStyle60Percent = 13,
    HatchStyle70Percent = 14,
    HatchStyle75Percent = 15,
    HatchStyle80Percent = 16,
    HatchStyle90Percent = 17,
    HatchStyleLightDownwardDiagonal = 18,
    HatchStyleLightUpwardDiagonal = 19,
    HatchStyleDarkDownwardDiagonal = 20,
    HatchStyleDarkUpwardDiagonal = 21,
    HatchStyleWideDownwardDiagonal = 22,
    HatchStyleWideUpwardDiagonal = 23,
    HatchStyleLightVertical = 24,
    HatchStyleLightHorizontal = 25,
    HatchStyleNarrowVertical = 26,
    HatchStyleNarrowHorizontal = 27,
    HatchStyleDarkVertical = 28,
    HatchStyleDarkHorizontal = 29,
    HatchStyleDashedDownwardDiagonal = 30,
    HatchStyleDashedUpwardDiagonal = 31,
    HatchStyleDashedHorizontal = 32,
    HatchStyleDashedVertical = 33,
    HatchStyleSmallConfetti = 34,
    HatchStyleLargeConfetti = 35,
    HatchStyleZigZag = 36,
    HatchStyleWave = 37,
    HatchStyleDiagonalBrick = 38,
    HatchStyleHorizontalBrick = 39,
    HatchStyleWeave = 40,
    HatchStylePlaid = 41,
    HatchStyleDivot = 42,
    HatchStyleDottedGrid = 43,
    HatchStyleDottedDiamond = 44,
    HatchStyleShingle = 45,
    HatchStyleTrellis = 46,
    HatchStyleSphere = 47,
    HatchStyleSmallGrid = 48,
    HatchStyleSmallCheckerBoard = 49,
    HatchStyleLargeCheckerBoard = 50,
    HatchStyleOutlinedDiamond = 51,
    HatchStyleSolidDiamond = 52,
    HatchStyleTotal = 53,
    HatchStyleLargeGrid = HatchStyleCross,
    HatchStyleMin = HatchStyleHorizontal,
    HatchStyleMax = HatchStyleTotal - 1,
};
using GpHatchStyle = HatchStyle;

enum StringAlignment : INT {
    StringAlignmentNear = 0,
    StringAlignmentCenter = 1,
    StringAlignmentFar = 2,
};

enum FontStyle : INT {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = 3,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8,
};

enum PathPointType : BYTE {
    PathPointTypeStart = 0x00,
    PathPointTypeLine = 0x01,
    PathPointTypeBezier = 0x03,
    PathPointTypePathTypeMask = 0x07,
    PathPointTypeDashMode = 0x10,
    PathPointTypePathMarker = 0x20,
    PathPointTypeCloseSubpath = 0x80,
    PathPointTypeBezier3 = 0x03,
};

enum StringFormatFlags : INT {
    StringFormatFlagsDirectionRightToLeft = 0x0001,
    StringFormatFlagsDirectionVertical = 0x0002,
    StringFormatFlagsNoFitBlackBox = 0x0004,
    StringFormatFlagsDisplayFormatControl = 0x0020,
    StringFormatFlagsNoFontFallback = 0x0400,
    StringFormatFlagsMeasureTrailingSpaces = 0x0800,
    StringFormatFlagsNoWrap = 0x1000,
    StringFormatFlagsLineLimit = 0x2000,
    StringFormatFlagsNoClip = 0x4000,
};

// ---------------------------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------------------------

struct GpPoint {
    INT X;
    INT Y;
};

struct GpPointF {
    REAL X;
    REAL Y;
};

struct GpRect {
    INT X;
    INT Y;
    INT Width;
    INT Height;
};

struct GpRectF {
    REAL X;
    REAL Y;
    REAL Width;
    REAL Height;
};

// ---------------------------------------------------------------------------------------------
// Handles (opaque; created and released only through the functions below)
// ---------------------------------------------------------------------------------------------

struct GpGraphics;
struct GpPen;
struct GpBrush;
struct GpHatch;  // a hatch brush; a GpHatch* is a GpBrush* (reinterpret_cast) for GdipFillPath and GdipDeleteBrush
struct GpFontFamily;
struct GpFontCollection;  // no collection can be created; only null is accepted
struct GpStringFormat;
struct GpPath;
struct GpMatrix;

// ---------------------------------------------------------------------------------------------
// Start-up and shutdown
// ---------------------------------------------------------------------------------------------

enum DebugEventLevel : INT {
    DebugEventLevelFatal = 0,
    DebugEventLevelWarning = 1,
};
using DebugEventProc = void(WINGDIPAPI*)(DebugEventLevel level, char* message);
using NotificationHookProc = Status(WINGDIPAPI*)(ULONG_PTR* token);
using NotificationUnhookProc = void(WINGDIPAPI*)(ULONG_PTR token);

struct GdiplusStartupInput {
    UINT32 GdiplusVersion = 1;  // only version 1 is provided
    DebugEventProc DebugEventCallback = nullptr;  // kept, never called: nothing here has debug events
    BOOL SuppressBackgroundThread = 0;  // when set, the output's hooks must be called instead
    BOOL SuppressExternalCodecs = 0;  // there are no codecs; accepted and ignored
};

struct GdiplusStartupOutput {
    NotificationHookProc NotificationHook;
    NotificationUnhookProc NotificationUnhook;
};

extern "C" {

// Starts the drawing layer, or counts one more start when it already runs, and hands out a
// token for GdiplusShutdown. InvalidParameter for a null token or input, or a null output when
// SuppressBackgroundThread is set; UnsupportedGdiplusVersion for a version other than 1;
// OutOfMemory or GenericError when the layer's state cannot be built.
Status WINGDIPAPI GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);

// Ends the start that handed out token; the last one releases the layer's state. An unknown
// token is ignored.
void WINGDIPAPI GdiplusShutdown(ULONG_PTR token);

// ---------------------------------------------------------------------------------------------
// Graphics: draws into a device context's buffer. Defaults as GDI+'s: identity world
// transform, no smoothing (aliased), pixel centres on integer coordinates.
// ---------------------------------------------------------------------------------------------

// InvalidParameter for a null out pointer; OutOfMemory for a null device context (as Windows
// answers it). The graphics object reads the device context's buffer now and does not use the
// device context again.
GpStatus WINGDIPAPI GdipCreateFromHDC(HDC hdc, GpGraphics** graphics);
GpStatus WINGDIPAPI GdipDeleteGraphics(GpGraphics* graphics);

// ValueOverflow when the resulting transform would not be finite.
GpStatus WINGDIPAPI GdipTranslateWorldTransform(GpGraphics* graphics, REAL dx, REAL dy, GpMatrixOrder order);
// InvalidParameter for a matrix that cannot be inverted.
GpStatus WINGDIPAPI GdipSetWorldTransform(GpGraphics* graphics, GpMatrix* matrix);
GpStatus WINGDIPAPI GdipGetWorldTransform(GpGraphics* graphics, GpMatrix* matrix);
GpStatus WINGDIPAPI GdipResetWorldTransform(GpGraphics* graphics);

// Fills the inside of every figure of the path, together, under the path's fill mode. Open
// figures are closed for the fill; nothing is stroked.
GpStatus WINGDIPAPI GdipFillPath(GpGraphics* graphics, GpBrush* brush, GpPath* path);
// Outlines every figure of the path. A pen that is at most one device pixel wide draws a
// one-pixel staircase that includes both end points; a wider pen strokes a band (ValueOverflow
// when such a band would reach beyond about a million pixels from the origin, GenericError on a
// buffer more than 32767 pixels wide or high).
GpStatus WINGDIPAPI GdipDrawPath(GpGraphics* graphics, GpPen* pen, GpPath* path);
GpStatus WINGDIPAPI GdipDrawLine(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
GpStatus WINGDIPAPI GdipDrawLineI(GpGraphics* graphics, GpPen* pen, INT x1, INT y1, INT x2, INT y2);

// ---------------------------------------------------------------------------------------------
// Pens
// ---------------------------------------------------------------------------------------------

// width >= 0 (0 draws the thinnest line). Units: UnitWorld (the width follows the world
// transform) and UnitPixel (device pixels); InvalidParameter for UnitDisplay, NotImplemented
// for the physical units.
GpStatus WINGDIPAPI GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen** pen);
GpStatus WINGDIPAPI GdipDeletePen(GpPen* pen);
GpStatus WINGDIPAPI GdipSetPenColor(GpPen* pen, ARGB argb);
GpStatus WINGDIPAPI GdipGetPenColor(GpPen* pen, ARGB* argb);
GpStatus WINGDIPAPI GdipSetPenWidth(GpPen* pen, REAL width);
GpStatus WINGDIPAPI GdipGetPenWidth(GpPen* pen, REAL* width);
GpStatus WINGDIPAPI GdipGetPenUnit(GpPen* pen, GpUnit* unit);
// Dash, dot and their mixes repeat from the first point of each figure: dash 3, dot and gap 1,
// in pen widths (in pixels for a one-pixel pen). NotImplemented for DashStyleCustom, which
// needs a dash array this layer does not offer.
GpStatus WINGDIPAPI GdipSetPenDashStyle(GpPen* pen, GpDashStyle dashStyle);
GpStatus WINGDIPAPI GdipGetPenDashStyle(GpPen* pen, GpDashStyle* dashStyle);

// ---------------------------------------------------------------------------------------------
// Brushes. A hatch is an 8 x 8 pattern fixed to the device: pixel (x, y) takes the colour of
// the pattern's cell (x mod 8, y mod 8), whatever the world or path transform.
// ---------------------------------------------------------------------------------------------

GpStatus WINGDIPAPI GdipCreateHatchBrush(GpHatchStyle hatchStyle, ARGB foreColor, ARGB backColor, GpHatch** brush);
GpStatus WINGDIPAPI GdipDeleteBrush(GpBrush* brush);
GpStatus WINGDIPAPI GdipGetHatchStyle(GpHatch* brush, GpHatchStyle* hatchStyle);
GpStatus WINGDIPAPI GdipGetHatchForegroundColor(GpHatch* brush, ARGB* foreColor);
GpStatus WINGDIPAPI GdipGetHatchBackgroundColor(GpHatch* brush, ARGB* backColor);

// ---------------------------------------------------------------------------------------------
// Font families: installed families only, found by exact family name (case-insensitive), with
// no fallback and no substitution.
// ---------------------------------------------------------------------------------------------

// FontFamilyNotFound, and no object, when no installed family has that name (an empty name
// included); InvalidParameter for a null name or any collection (none can be created here).
GpStatus WINGDIPAPI GdipCreateFontFamilyFromName(
    const WCHAR* name, GpFontCollection* fontCollection, GpFontFamily** fontFamily);
GpStatus WINGDIPAPI GdipDeleteFontFamily(GpFontFamily* fontFamily);
// Writes the name as installed, cut to LF_FACESIZE - 1 units and terminated by a zero. A null
// name buffer is Ok, and nothing is written.
GpStatus WINGDIPAPI GdipGetFamilyName(const GpFontFamily* family, WCHAR name[LF_FACESIZE], LANGID language);
// Metrics in font design units of the family's face of the given style; FontStyleNotFound when
// the family has no such face. Underline and strikeout bits do not change the face.
GpStatus WINGDIPAPI GdipGetEmHeight(const GpFontFamily* family, INT style, UINT16* emHeight);
GpStatus WINGDIPAPI GdipGetCellAscent(const GpFontFamily* family, INT style, UINT16* cellAscent);
GpStatus WINGDIPAPI GdipGetCellDescent(const GpFontFamily* family, INT style, UINT16* cellDescent);
GpStatus WINGDIPAPI GdipGetLineSpacing(const GpFontFamily* family, INT style, UINT16* lineSpacing);

// ---------------------------------------------------------------------------------------------
// String formats
// ---------------------------------------------------------------------------------------------

// Flags that describe what the layout does anyway are accepted: NoFitBlackBox,
// DisplayFormatControl, NoFontFallback, MeasureTrailingSpaces, NoWrap, LineLimit, NoClip.
// NotImplemented for right-to-left and vertical text; InvalidParameter for unknown bits.
GpStatus WINGDIPAPI GdipCreateStringFormat(INT formatAttributes, LANGID language, GpStringFormat** format);
GpStatus WINGDIPAPI GdipDeleteStringFormat(GpStringFormat* format);
GpStatus WINGDIPAPI GdipSetStringFormatAlign(GpStringFormat* format, StringAlignment align);
GpStatus WINGDIPAPI GdipGetStringFormatAlign(GpStringFormat* format, StringAlignment* align);
GpStatus WINGDIPAPI GdipSetStringFormatLineAlign(GpStringFormat* format, StringAlignment align);
GpStatus WINGDIPAPI GdipGetStringFormatLineAlign(GpStringFormat* format, StringAlignment* align);
GpStatus WINGDIPAPI GdipGetStringFormatFlags(GpStringFormat* format, INT* flags);

// ---------------------------------------------------------------------------------------------
// Paths: points with PathPointType bytes.
// ---------------------------------------------------------------------------------------------

GpStatus WINGDIPAPI GdipCreatePath(GpFillMode fillMode, GpPath** path);
GpStatus WINGDIPAPI GdipDeletePath(GpPath* path);
GpStatus WINGDIPAPI GdipGetPathFillMode(GpPath* path, GpFillMode* fillMode);
GpStatus WINGDIPAPI GdipSetPathFillMode(GpPath* path, GpFillMode fillMode);

// A closed figure of 4 points from the top-left corner, clockwise on screen. A width or height
// of zero or below is Ok, and nothing is added.
GpStatus WINGDIPAPI GdipAddPathRectangleI(GpPath* path, INT x, INT y, INT width, INT height);
// A closed figure of 4 cubic Beziers (13 points) from the right middle, clockwise on screen.
// Any size is Ok: the same 13 points from the signed sizes, so negative ones mirror the
// ellipse and a zero one flattens it.
GpStatus WINGDIPAPI GdipAddPathEllipseI(GpPath* path, INT x, INT y, INT width, INT height);
// The glyph outlines of the string (length -1: up to the terminating zero), emSize world units
// per em, laid out in layoutRect as format says (a null format is the default one); one closed
// figure per glyph contour. InvalidParameter, and nothing added, for a null family or string,
// length < -1, emSize <= 0, a negative layout size or an unknown style; NotImplemented for the
// underline and strikeout styles; FontStyleNotFound when the family has no face of the style.
GpStatus WINGDIPAPI GdipAddPathStringI(GpPath* path, const WCHAR* string, INT length, const GpFontFamily* family,
    INT style, REAL emSize, const GpRect* layoutRect, const GpStringFormat* format);

// Moves every stored point, Bezier control points included. ValueOverflow, path unchanged,
// when a point would leave the float range. A null matrix is Ok and changes nothing.
GpStatus WINGDIPAPI GdipTransformPath(GpPath* path, GpMatrix* matrix);

GpStatus WINGDIPAPI GdipGetPointCount(GpPath* path, INT* count);
// Copy the points or types; InvalidParameter for count <= 0, InsufficientBuffer when count is
// smaller than the path's point count.
GpStatus WINGDIPAPI GdipGetPathPoints(GpPath* path, GpPointF* points, INT count);
GpStatus WINGDIPAPI GdipGetPathTypes(GpPath* path, BYTE* types, INT count);

// ---------------------------------------------------------------------------------------------
// Matrices: (x, y) maps to (m11 x + m21 y + dx, m12 x + m22 y + dy).
// ---------------------------------------------------------------------------------------------

GpStatus WINGDIPAPI GdipCreateMatrix(GpMatrix** matrix);
GpStatus WINGDIPAPI GdipCreateMatrix2(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy, GpMatrix** matrix);
GpStatus WINGDIPAPI GdipDeleteMatrix(GpMatrix* matrix);
GpStatus WINGDIPAPI GdipSetMatrixElements(GpMatrix* matrix, REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
// Writes m11, m12, m21, m22, dx, dy into matrixOut[0..5].
GpStatus WINGDIPAPI GdipGetMatrixElements(const GpMatrix* matrix, REAL* matrixOut);

}  // extern "C"
