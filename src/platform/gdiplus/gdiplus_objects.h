#pragma once

// The GDI+ object classes over the flat API (gdiplus_flat.h), with the method names of GDI+'s
// documented object API. They call nothing but the flat functions.
//
// Status: every method returns the status of its flat call, and each object keeps the last
// failing one (its constructor's included). A successful call never overwrites a kept failure;
// GetLastStatus returns it and resets it to Ok. An object whose construction failed holds no
// native object; its methods then fail with InvalidParameter.
//
// Text is UTF-16 as char16_t on every system, so the program spells its strings one way; on
// Windows the flat API's WCHAR is the system's wchar_t, which holds the same code units.
//
// Objects are neither copied nor moved. Each owns exactly its native object and refers to no
// other, so any of them may be deleted at any time, in any order.
//
// The wrapper module starts GDI+ (version 1) before main's first statement and shuts it down
// after its last, so the classes can be used anywhere in between.

#include "gdiplus_flat.h"

// ---------------------------------------------------------------------------------------------
// TGPRect: an integer rectangle.
// ---------------------------------------------------------------------------------------------

struct TGPRect {
    INT X = 0;
    INT Y = 0;
    INT Width = 0;
    INT Height = 0;

    constexpr TGPRect() = default;
    constexpr TGPRect(INT x, INT y, INT width, INT height) : X(x), Y(y), Width(width), Height(height) { }
};

// ---------------------------------------------------------------------------------------------
// TGPBase: the status every object keeps.
// ---------------------------------------------------------------------------------------------

class TGPBase {
public:
    TGPBase(const TGPBase&) = delete;
    TGPBase& operator=(const TGPBase&) = delete;

    // The last failing status since the last call, or Ok; resets it to Ok.
    GpStatus GetLastStatus();

protected:
    TGPBase() = default;
    ~TGPBase() = default;

    // Keeps status when it is a failure; returns it.
    GpStatus SetStatus(GpStatus status);

    // The value read by read(&value), or fallback when the read fails (the failure is kept).
    template<class Value, class Read>
    Value ReadValue(Value fallback, Read read)
    {
        Value value = fallback;
        SetStatus(read(&value));
        return value;
    }

private:
    GpStatus FLastResult = Ok;
};

class TGPMatrix;
class TGPGraphicsPath;
class TGPPen;
class TGPBrush;
class TGPFontFamily;
class TGPStringFormat;

// ---------------------------------------------------------------------------------------------
// TGPMatrix: a 3 x 2 affine matrix; (x, y) maps to (m11 x + m21 y + dx, m12 x + m22 y + dy).
// ---------------------------------------------------------------------------------------------

class TGPMatrix : public TGPBase {
public:
    TGPMatrix();  // identity
    TGPMatrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
    ~TGPMatrix();

    GpStatus SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
    // Writes m11, m12, m21, m22, dx, dy into m[0..5].
    GpStatus GetElements(REAL* m);

private:
    friend class TGPGraphics;
    friend class TGPGraphicsPath;
    GpMatrix* FNativeMatrix = nullptr;
};

// ---------------------------------------------------------------------------------------------
// TGPPen
// ---------------------------------------------------------------------------------------------

class TGPPen : public TGPBase {
public:
    explicit TGPPen(ARGB color, REAL width = 1.0f, Unit unit = UnitWorld);
    ~TGPPen();

    GpStatus SetColor(ARGB color);
    GpStatus GetColor(ARGB* color);
    GpStatus SetWidth(REAL width);
    REAL GetWidth();  // 0 when it cannot be read (the failure is kept)
    GpStatus SetDashStyle(DashStyle dashStyle);
    DashStyle GetDashStyle();  // DashStyleSolid when it cannot be read (the failure is kept)

private:
    friend class TGPGraphics;
    GpPen* FNativePen = nullptr;
};

// ---------------------------------------------------------------------------------------------
// TGPBrush and TGPHatchBrush
// ---------------------------------------------------------------------------------------------

class TGPBrush : public TGPBase {
public:
    virtual ~TGPBrush();

protected:
    TGPBrush() = default;
    GpBrush* FNativeBrush = nullptr;

private:
    friend class TGPGraphics;
};

class TGPHatchBrush : public TGPBrush {
public:
    TGPHatchBrush(HatchStyle hatchStyle, ARGB foreColor, ARGB backColor = 0xFF000000);

    HatchStyle GetHatchStyle();  // HatchStyleHorizontal when it cannot be read (the failure is kept)
    GpStatus GetForegroundColor(ARGB* color);
    GpStatus GetBackgroundColor(ARGB* color);

private:
    GpHatch* FNativeHatch = nullptr;  // the same object as FNativeBrush
};

// ---------------------------------------------------------------------------------------------
// TGPFontFamily: an installed family, found by name.
// ---------------------------------------------------------------------------------------------

class TGPFontFamily : public TGPBase {
public:
    // Only the installed fonts can be searched: any collection is refused.
    explicit TGPFontFamily(const char16_t* name, GpFontCollection* fontCollection = nullptr);
    ~TGPFontFamily();

    // Whether the family was found.
    bool IsAvailable() const;
    GpStatus GetFamilyName(char16_t name[LF_FACESIZE], LANGID language = 0);
    // Metrics in font design units; 0 when they cannot be read (the failure is kept).
    UINT16 GetEmHeight(INT style);
    UINT16 GetCellAscent(INT style);
    UINT16 GetCellDescent(INT style);
    UINT16 GetLineSpacing(INT style);

private:
    friend class TGPGraphicsPath;
    GpFontFamily* FNativeFamily = nullptr;
};

// ---------------------------------------------------------------------------------------------
// TGPStringFormat
// ---------------------------------------------------------------------------------------------

class TGPStringFormat : public TGPBase {
public:
    explicit TGPStringFormat(INT formatFlags = 0, LANGID language = 0);
    ~TGPStringFormat();

    GpStatus SetAlignment(StringAlignment align);
    StringAlignment GetAlignment();  // StringAlignmentNear when it cannot be read (the failure is kept)
    GpStatus SetLineAlignment(StringAlignment align);
    StringAlignment GetLineAlignment();

private:
    friend class TGPGraphicsPath;
    GpStringFormat* FNativeFormat = nullptr;
};

// ---------------------------------------------------------------------------------------------
// TGPGraphicsPath
// ---------------------------------------------------------------------------------------------

class TGPGraphicsPath : public TGPBase {
public:
    explicit TGPGraphicsPath(FillMode fillMode = FillModeAlternate);
    ~TGPGraphicsPath();

    FillMode GetFillMode();  // FillModeAlternate when it cannot be read (the failure is kept)
    GpStatus SetFillMode(FillMode fillMode);

    GpStatus AddRectangle(const TGPRect& rect);
    GpStatus AddEllipse(const TGPRect& rect);
    GpStatus AddEllipse(INT x, INT y, INT width, INT height);
    // A null family or format is passed on as null: no family is InvalidParameter, no format
    // the default one.
    GpStatus AddString(const char16_t* string, INT length, const TGPFontFamily* family, INT style, REAL emSize,
        const TGPRect& layoutRect, const TGPStringFormat* format);

    GpStatus Transform(const TGPMatrix* matrix);

    INT GetPointCount();  // 0 when it cannot be read (the failure is kept)
    GpStatus GetPathPoints(GpPointF* points, INT count);
    GpStatus GetPathTypes(BYTE* types, INT count);

private:
    friend class TGPGraphics;
    GpPath* FNativePath = nullptr;
};

// ---------------------------------------------------------------------------------------------
// TGPGraphics: draws into a device context.
// ---------------------------------------------------------------------------------------------

class TGPGraphics : public TGPBase {
public:
    explicit TGPGraphics(HDC hdc);
    ~TGPGraphics();

    GpStatus TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
    GpStatus SetTransform(const TGPMatrix* matrix);
    GpStatus GetTransform(TGPMatrix* matrix);
    GpStatus ResetTransform();

    GpStatus FillPath(const TGPBrush* brush, const TGPGraphicsPath* path);
    GpStatus DrawPath(const TGPPen* pen, const TGPGraphicsPath* path);
    GpStatus DrawLine(const TGPPen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
    GpStatus DrawLine(const TGPPen* pen, INT x1, INT y1, INT x2, INT y2);

private:
    GpGraphics* FNativeGraphics = nullptr;
};
