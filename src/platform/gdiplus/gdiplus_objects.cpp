// The wrapper classes: each method is one flat call whose status the object keeps.

#include "gdiplus_objects.h"

namespace {

// The flat API's WCHAR is char16_t here and wchar_t on Windows; both are UTF-16 code units.
static_assert(sizeof(WCHAR) == sizeof(char16_t));
// Converts nothing and allocates nothing: the result points at the caller's own text, so that text
// must live as long as the flat call reads it. Null stays null. The size check above is what makes
// the cast sound, since each char16_t is read as exactly one WCHAR.
const WCHAR* FlatText(const char16_t* text) { return reinterpret_cast<const WCHAR*>(text); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TGPMatrix
// ---------------------------------------------------------------------------------------------

TGPMatrix::TGPMatrix() { SetStatus(GdipCreateMatrix(&FNativeMatrix)); }

// The six values are two rows of the linear part, then the offset. With (2, 0, 0, 3, 10, 20) the
// point (1, 1) maps to (2 + 0 + 10, 0 + 3 + 20) = (12, 23).
TGPMatrix::TGPMatrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy)
{
    SetStatus(GdipCreateMatrix2(m11, m12, m21, m22, dx, dy, &FNativeMatrix));
}

TGPMatrix::~TGPMatrix()
{
    // The field starts as null, so a matrix that was never created skips the delete. The delete's
    // status is dropped because the object that would keep it is going away.
    if (FNativeMatrix)
        GdipDeleteMatrix(FNativeMatrix);
}

GpStatus TGPMatrix::SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy)
{
    // Overwrites all six values inside the existing native matrix; the handle itself does not
    // change.
    return SetStatus(GdipSetMatrixElements(FNativeMatrix, m11, m12, m21, m22, dx, dy));
}

// No length goes to the flat call, so m must have room for six REALs.
GpStatus TGPMatrix::GetElements(REAL* m) { return SetStatus(GdipGetMatrixElements(FNativeMatrix, m)); }

// ---------------------------------------------------------------------------------------------
// TGPPen
// ---------------------------------------------------------------------------------------------

TGPPen::TGPPen(ARGB color, REAL width, Unit unit) { SetStatus(GdipCreatePen1(color, width, unit, &FNativePen)); }

TGPPen::~TGPPen()
{
    if (FNativePen)
        GdipDeletePen(FNativePen);
}

GpStatus TGPPen::SetColor(ARGB color) { return SetStatus(GdipSetPenColor(FNativePen, color)); }

GpStatus TGPPen::GetColor(ARGB* color) { return SetStatus(GdipGetPenColor(FNativePen, color)); }

GpStatus TGPPen::SetWidth(REAL width) { return SetStatus(GdipSetPenWidth(FNativePen, width)); }

REAL TGPPen::GetWidth()
{
    // ReadValue hands the lambda the address of a local that already holds the fallback. A result
    // of 0 alone therefore does not prove a failure. To tell, call GetLastStatus once beforehand
    // to clear older failures and again afterwards.
    return ReadValue(0.0f, [this](REAL* width) { return GdipGetPenWidth(FNativePen, width); });
}

GpStatus TGPPen::SetDashStyle(DashStyle dashStyle) { return SetStatus(GdipSetPenDashStyle(FNativePen, dashStyle)); }

DashStyle TGPPen::GetDashStyle()
{
    return ReadValue(DashStyleSolid, [this](DashStyle* style) { return GdipGetPenDashStyle(FNativePen, style); });
}

// ---------------------------------------------------------------------------------------------
// TGPBrush and TGPHatchBrush
// ---------------------------------------------------------------------------------------------

TGPBrush::~TGPBrush()
{
    // This is the one place where a brush is freed, whatever its kind. A derived class must store
    // its handle in FNativeBrush and must not delete it itself, or it would be freed twice.
    if (FNativeBrush)
        GdipDeleteBrush(FNativeBrush);
}

TGPHatchBrush::TGPHatchBrush(HatchStyle hatchStyle, ARGB foreColor, ARGB backColor)
{
    // The create function writes a GpHatch pointer, so the typed field receives it first and the
    // base's field is filled from it afterwards.
    SetStatus(GdipCreateHatchBrush(hatchStyle, foreColor, backColor, &FNativeHatch));
    // Both fields now hold the same address, and ownership lies with the base. Without this line
    // the base destructor would free nothing and TGPGraphics::FillPath would pass a null brush.
    FNativeBrush = reinterpret_cast<GpBrush*>(FNativeHatch);
}

HatchStyle TGPHatchBrush::GetHatchStyle()
{
    return ReadValue(
        HatchStyleHorizontal, [this](HatchStyle* style) { return GdipGetHatchStyle(FNativeHatch, style); });
}

GpStatus TGPHatchBrush::GetForegroundColor(ARGB* color)
{
    return SetStatus(GdipGetHatchForegroundColor(FNativeHatch, color));
}

GpStatus TGPHatchBrush::GetBackgroundColor(ARGB* color)
{
    return SetStatus(GdipGetHatchBackgroundColor(FNativeHatch, color));
}

// ---------------------------------------------------------------------------------------------
// TGPFontFamily
// ---------------------------------------------------------------------------------------------

TGPFontFamily::TGPFontFamily(const char16_t* name, GpFontCollection* fontCollection)
{
    // An unknown name is not an exception: the failure is kept as the status and IsAvailable
    // reports it.
    SetStatus(GdipCreateFontFamilyFromName(FlatText(name), fontCollection, &FNativeFamily));
}

TGPFontFamily::~TGPFontFamily()
{
    if (FNativeFamily)
        GdipDeleteFontFamily(FNativeFamily);
}

// Looks only at the handle and leaves the kept status alone, so the constructor's failure can
// still be fetched with GetLastStatus afterwards.
bool TGPFontFamily::IsAvailable() const { return FNativeFamily != nullptr; }

GpStatus TGPFontFamily::GetFamilyName(char16_t name[LF_FACESIZE], LANGID language)
{
    // The array parameter is really a pointer, so the compiler does not check its size; the caller
    // must supply LF_FACESIZE code units.
    return SetStatus(GdipGetFamilyName(FNativeFamily, reinterpret_cast<WCHAR*>(name), language));
}

UINT16 TGPFontFamily::GetEmHeight(INT style)
{
    // The em height is the divisor that scales the other metrics: with an em of 2048, an ascent of
    // 1536 at size 16 is 1536 * 16 / 2048 = 12. Check for 0 before dividing, as a failed read
    // returns it. UINT16(0) also fixes ReadValue's type; a plain 0 would make it int, and the
    // lambda could not take an int pointer.
    return ReadValue(UINT16(0), [this, style](UINT16* value) { return GdipGetEmHeight(FNativeFamily, style, value); });
}

UINT16 TGPFontFamily::GetCellAscent(INT style)
{
    return ReadValue(
        UINT16(0), [this, style](UINT16* value) { return GdipGetCellAscent(FNativeFamily, style, value); });
}

UINT16 TGPFontFamily::GetCellDescent(INT style)
{
    return ReadValue(
        UINT16(0), [this, style](UINT16* value) { return GdipGetCellDescent(FNativeFamily, style, value); });
}

UINT16 TGPFontFamily::GetLineSpacing(INT style)
{
    return ReadValue(
        UINT16(0), [this, style](UINT16* value) { return GdipGetLineSpacing(FNativeFamily, style, value); });
}

// ---------------------------------------------------------------------------------------------
// TGPStringFormat
// ---------------------------------------------------------------------------------------------

TGPStringFormat::TGPStringFormat(INT formatFlags, LANGID language)
{
    SetStatus(GdipCreateStringFormat(formatFlags, language, &FNativeFormat));
}

TGPStringFormat::~TGPStringFormat()
{
    if (FNativeFormat)
        GdipDeleteStringFormat(FNativeFormat);
}

GpStatus TGPStringFormat::SetAlignment(StringAlignment align)
{
    return SetStatus(GdipSetStringFormatAlign(FNativeFormat, align));
}

StringAlignment TGPStringFormat::GetAlignment()
{
    return ReadValue(
        StringAlignmentNear, [this](StringAlignment* align) { return GdipGetStringFormatAlign(FNativeFormat, align); });
}

GpStatus TGPStringFormat::SetLineAlignment(StringAlignment align)
{
    // Line alignment places the text across the line direction, top to bottom for horizontal text,
    // while SetAlignment works along the line.
    return SetStatus(GdipSetStringFormatLineAlign(FNativeFormat, align));
}

StringAlignment TGPStringFormat::GetLineAlignment()
{
    return ReadValue(StringAlignmentNear,
        [this](StringAlignment* align) { return GdipGetStringFormatLineAlign(FNativeFormat, align); });
}

// ---------------------------------------------------------------------------------------------
// TGPGraphicsPath
// ---------------------------------------------------------------------------------------------

TGPGraphicsPath::TGPGraphicsPath(FillMode fillMode) { SetStatus(GdipCreatePath(fillMode, &FNativePath)); }

TGPGraphicsPath::~TGPGraphicsPath()
{
    if (FNativePath)
        GdipDeletePath(FNativePath);
}

FillMode TGPGraphicsPath::GetFillMode()
{
    return ReadValue(FillModeAlternate, [this](FillMode* mode) { return GdipGetPathFillMode(FNativePath, mode); });
}

GpStatus TGPGraphicsPath::SetFillMode(FillMode fillMode)
{
    return SetStatus(GdipSetPathFillMode(FNativePath, fillMode));
}

GpStatus TGPGraphicsPath::AddRectangle(const TGPRect& rect)
{
    return SetStatus(GdipAddPathRectangleI(FNativePath, rect.X, rect.Y, rect.Width, rect.Height));
}

GpStatus TGPGraphicsPath::AddEllipse(const TGPRect& rect)
{
    // The other overload records the status, so it is not recorded again here.
    return AddEllipse(rect.X, rect.Y, rect.Width, rect.Height);
}

GpStatus TGPGraphicsPath::AddEllipse(INT x, INT y, INT width, INT height)
{
    return SetStatus(GdipAddPathEllipseI(FNativePath, x, y, width, height));
}

GpStatus TGPGraphicsPath::AddString(const char16_t* string, INT length, const TGPFontFamily* family, INT style,
    REAL emSize, const TGPRect& layoutRect, const TGPStringFormat* format)
{
    // The flat call takes a pointer to its own rectangle type, so the fields are copied into a
    // local that lives until the call returns.
    GpRect rect {layoutRect.X, layoutRect.Y, layoutRect.Width, layoutRect.Height};
    // The length counts UTF-16 code units, so a surrogate pair counts as two; -1 means the text
    // ends at its terminator. A family whose construction failed passes null just as a null
    // pointer does.
    return SetStatus(GdipAddPathStringI(FNativePath, FlatText(string), length, family ? family->FNativeFamily : nullptr,
        style, emSize, &rect, format ? format->FNativeFormat : nullptr));
}

GpStatus TGPGraphicsPath::Transform(const TGPMatrix* matrix)
{
    // A failure is kept by the path, not by the matrix. The same holds wherever one object is
    // passed to another's method.
    return SetStatus(GdipTransformPath(FNativePath, matrix ? matrix->FNativeMatrix : nullptr));
}

INT TGPGraphicsPath::GetPointCount()
{
    // Call this first to size the arrays for GetPathPoints and GetPathTypes, whose entries
    // correspond index by index.
    return ReadValue(INT(0), [this](INT* count) { return GdipGetPointCount(FNativePath, count); });
}

GpStatus TGPGraphicsPath::GetPathPoints(GpPointF* points, INT count)
{
    return SetStatus(GdipGetPathPoints(FNativePath, points, count));
}

GpStatus TGPGraphicsPath::GetPathTypes(BYTE* types, INT count)
{
    return SetStatus(GdipGetPathTypes(FNativePath, types, count));
}

// ---------------------------------------------------------------------------------------------
// TGPGraphics
// ---------------------------------------------------------------------------------------------

TGPGraphics::TGPGraphics(HDC hdc) { SetStatus(GdipCreateFromHDC(hdc, &FNativeGraphics)); }

TGPGraphics::~TGPGraphics()
{
    // Frees the graphics object only; the device context remains the caller's to release.
    if (FNativeGraphics)
        GdipDeleteGraphics(FNativeGraphics);
}

GpStatus TGPGraphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder order)
{
    // The order matters once a transform is set. With a scale of 2, translating by (10, 0) sends
    // (1, 0) to (22, 0) when prepended, because the shift is scaled too, and to (12, 0) when
    // appended.
    return SetStatus(GdipTranslateWorldTransform(FNativeGraphics, dx, dy, order));
}

GpStatus TGPGraphics::SetTransform(const TGPMatrix* matrix)
{
    return SetStatus(GdipSetWorldTransform(FNativeGraphics, matrix ? matrix->FNativeMatrix : nullptr));
}

GpStatus TGPGraphics::GetTransform(TGPMatrix* matrix)
{
    // Fills the caller's existing native matrix in place, so the matrix must have been constructed
    // successfully.
    return SetStatus(GdipGetWorldTransform(FNativeGraphics, matrix ? matrix->FNativeMatrix : nullptr));
}

GpStatus TGPGraphics::ResetTransform() { return SetStatus(GdipResetWorldTransform(FNativeGraphics)); }

GpStatus TGPGraphics::FillPath(const TGPBrush* brush, const TGPGraphicsPath* path)
{
    // The brush goes in through the base's handle, so this call needs no knowledge of its kind.
    return SetStatus(
        GdipFillPath(FNativeGraphics, brush ? brush->FNativeBrush : nullptr, path ? path->FNativePath : nullptr));
}

GpStatus TGPGraphics::DrawPath(const TGPPen* pen, const TGPGraphicsPath* path)
{
    return SetStatus(
        GdipDrawPath(FNativeGraphics, pen ? pen->FNativePen : nullptr, path ? path->FNativePath : nullptr));
}

GpStatus TGPGraphics::DrawLine(const TGPPen* pen, REAL x1, REAL y1, REAL x2, REAL y2)
{
    // Overload choice follows the coordinate types: four REALs come here and four INTs go to the
    // integer version. A call that mixes the two is ambiguous and does not compile.
    return SetStatus(GdipDrawLine(FNativeGraphics, pen ? pen->FNativePen : nullptr, x1, y1, x2, y2));
}

GpStatus TGPGraphics::DrawLine(const TGPPen* pen, INT x1, INT y1, INT x2, INT y2)
{
    return SetStatus(GdipDrawLineI(FNativeGraphics, pen ? pen->FNativePen : nullptr, x1, y1, x2, y2));
}
