/*
 * Paints the figure into a device context with its origin moved to the middle of the given area.
 * The shear is applied to the path's points, not to the graphics object, so the pen's width and
 * the axes drawn afterwards are not sheared.
 */
#include "sheared_figure.h"

#include <gdiplus_objects.h>

namespace test_support {

void DrawShearedFigure(HDC dc, int width, int height, float xAddValue, float yAddValue)
{
    RECT client {0, 0, width, height};
    FillSolidRect(dc, &client, RGB(255, 255, 255));

    TGPRect layout(0, 0, 130, 100);
    // Whole-number halves: a width of 355 puts the centre at 177.
    int halfW = width / 2;
    int halfH = height / 2;
    auto* graphics = new TGPGraphics(dc);
    graphics->TranslateTransform(REAL(halfW), REAL(halfH), MatrixOrderPrepend);
    auto* pen = new TGPPen(kFigureColor, 1.0f);
    auto* brush = new TGPHatchBrush(HatchStyle30Percent, 0xFFFFFFFF, kFigureColor);
    auto* family = new TGPFontFamily(u"Arial Black");
    auto* format = new TGPStringFormat(0, 0);
    format->SetAlignment(StringAlignmentCenter);
    format->SetLineAlignment(StringAlignmentCenter);
    auto* path = new TGPGraphicsPath(FillModeAlternate);
    path->AddRectangle(layout);
    path->AddEllipse(layout);
    path->AddString(u"KAVRIN", -1, family, FontStyleRegular, 25.0f, layout, format);
    auto* matrix = new TGPMatrix();
    // A point (x, y) becomes (x + xAddValue * y, yAddValue * x + y). With 0.5 and 0 the corner
    // (130, 100) moves to (180, 100), while the rectangle's top left corner stays at the centre.
    matrix->SetElements(1.0f, yAddValue, xAddValue, 1.0f, 0.0f, 0.0f);
    path->Transform(matrix);
    graphics->FillPath(brush, path);
    graphics->DrawPath(pen, path);
    // The outline is already drawn, so the same pen can now turn black and dashed for the axes.
    pen->SetColor(0xFF000000);
    pen->SetWidth(1.0f);
    pen->SetDashStyle(DashStyleDash);
    graphics->DrawLine(pen, 0, -halfH, 0, halfH);
    graphics->DrawLine(pen, -halfW, 0, halfW, 0);
    delete graphics;
    delete brush;
    delete family;
    delete format;
    delete path;
    delete matrix;
    delete pen;
}

}  // namespace test_support
