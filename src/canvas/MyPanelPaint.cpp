// The panel's picture. Every drawing object lives for this one paint: created in a fixed order
// at its start and freed in a fixed order at its end; nothing drawn is kept between paints.
//
// No drawing status changes what is drawn. Each object keeps its last failure to itself and
// the paint carries on, so a failed step only leaves its element out: without the "Arial Black"
// family, for instance, the word is missing and the rectangle, the ellipse, the fill and the
// axes still appear. The word's statuses are only recorded, so that what screen readers are
// told says what this paint did with it.

#include "MyPanel.h"

#include <gdiplus_objects.h>

#include "MyPanelFigure.h"

#include <cstdint>
#include <memory>

namespace {

// The figure's colour as the widget layer spells colours (0x00BBGGRR).
constexpr TColor kFigureColor = TColor(0x804000);
constexpr ARGB kHatchForeground = 0xFFFFFFFF;
constexpr ARGB kAxisColor = 0xFF000000;
constexpr REAL kPenWidth = 1.0f;
constexpr REAL kWordEmSize = 25.0f;
constexpr LANGID kLanguageNeutral = 0;

// GDI+'s ARGB from a widget-layer colour: red, green and blue from its low, middle and high
// bytes, fully opaque.
constexpr ARGB ArgbFromColor(TColor color)
{
    const auto value = std::uint32_t(color);
    const ARGB red = value & 0xFF;
    const ARGB green = (value >> 8) & 0xFF;
    const ARGB blue = (value >> 16) & 0xFF;
    return (ARGB(0xFF) << 24) | (red << 16) | (green << 8) | blue;
}
static_assert(ArgbFromColor(kFigureColor) == 0xFF004080);

}  // namespace

void TMyPanel::Paint()
{
    // The background: with no bevel, no caption and its own colour this fills the panel white.
    TPanel::Paint();

    const TGPRect R(0, 0, shear::kFigureWidth, shear::kFigureHeight);
    const int halfW = Width() / 2;
    const int halfH = Height() / 2;

    // World point (0, 0) is the panel's centre from here on. No smoothing is set: edges are
    // drawn aliased.
    auto G = std::make_unique<TGPGraphics>(Canvas()->Handle());
    G->TranslateTransform(REAL(halfW), REAL(halfH), MatrixOrderPrepend);

    const ARGB figureColor = ArgbFromColor(kFigureColor);
    auto P = std::make_unique<TGPPen>(figureColor, kPenWidth, UnitWorld);
    auto B = std::make_unique<TGPHatchBrush>(HatchStyle30Percent, kHatchForeground, figureColor);
    auto F = std::make_unique<TGPFontFamily>(shear::kWordFontFamily);
    auto S = std::make_unique<TGPStringFormat>(0, kLanguageNeutral);
    S->SetAlignment(StringAlignmentCenter);
    S->SetLineAlignment(StringAlignmentCenter);

    // One path: the rectangle, the ellipse inscribed in it and the word centred in it, so that
    // the even-odd fill hatches the corners, leaves the ellipse white and hatches the letters
    // again inside it.
    auto H = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    H->AddRectangle(R);
    H->AddEllipse(R);
    const GpStatus wordAdded = H->AddString(shear::kWord, -1, F.get(), FontStyleRegular, kWordEmSize, R, S.get());
    const shear::WordOutcome word = wordAdded == Ok ? shear::WordOutcome::Drawn
        : F->GetLastStatus() != Ok                  ? shear::WordOutcome::FontMissing
                                                    : shear::WordOutcome::NotAdded;
    if (word != FWordOutcome) {
        FWordOutcome = word;
        AccessibleDescriptionChanged();
    }

    // x' = x + FXAddValue * y, y' = FYAddValue * x + y; the points stay sheared in the path and
    // the world translation applies on top when it is drawn.
    auto M = std::make_unique<TGPMatrix>();
    M->SetElements(1.0f, FYAddValue, FXAddValue, 1.0f, 0.0f, 0.0f);
    H->Transform(M.get());

    G->FillPath(B.get(), H.get());
    G->DrawPath(P.get(), H.get());

    // The axes, never sheared, with the outline pen turned black and dashed.
    P->SetColor(kAxisColor);
    P->SetWidth(kPenWidth);
    P->SetDashStyle(DashStyleDash);
    G->DrawLine(P.get(), 0, -halfH, 0, halfH);
    G->DrawLine(P.get(), -halfW, 0, halfW, 0);

    G.reset();
    B.reset();
    F.reset();
    S.reset();
    H.reset();
    M.reset();
    P.reset();
}
