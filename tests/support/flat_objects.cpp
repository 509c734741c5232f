/*
 * Makes a set of GDI+ objects through the flat API and releases them, a null member meaning there
 * is nothing to release. A Create that fails part way leaves the objects it did make, so Delete is
 * needed then too.
 */
#include "flat_objects.h"

#include <initializer_list>

namespace test_support {

GpStatus FlatObjects::Create(HDC dc)
{
    // The braced list is evaluated whole and in order before the loop looks at a status, so a
    // failure does not stop the later calls. The rectangle must follow the path it is added to.
    for (GpStatus status : {
             GdipCreateFromHDC(dc, &graphics),
             GdipCreatePen1(kInkBlue, 1.0f, UnitWorld, &pen),
             GdipCreateHatchBrush(HatchStyle30Percent, 0xFFFFFFFF, kInkBlue, &hatch),
             // WCHAR is the system's wchar_t on Windows: the same 16-bit code units.
             GdipCreateFontFamilyFromName(reinterpret_cast<const WCHAR*>(u"Arial Black"), nullptr, &family),
             GdipCreateStringFormat(0, 0, &format),
             GdipCreatePath(FillModeAlternate, &path),
             GdipAddPathRectangleI(path, 0, 0, 12, 10),
             GdipCreateMatrix2(1, 0.5f, 0.25f, 1, 2, 3, &matrix),
         }) {
        if (status != Ok)
            return status;
    }
    return Ok;
}

std::vector<GpStatus> FlatObjects::Delete()
{
    std::vector<GpStatus> statuses;
    // Takes the handle by reference to null it, so a second Delete finds nothing and returns an
    // empty list.
    auto release = [&statuses](auto*& handle, auto deleter) {
        if (handle)
            statuses.push_back(deleter(handle));
        handle = nullptr;
    };
    release(graphics, GdipDeleteGraphics);
    release(hatch, [](GpHatch* h) { return GdipDeleteBrush(reinterpret_cast<GpBrush*>(h)); });
    release(family, GdipDeleteFontFamily);
    release(format, GdipDeleteStringFormat);
    release(path, GdipDeletePath);
    release(matrix, GdipDeleteMatrix);
    release(pen, GdipDeletePen);
    return statuses;
}

}  // namespace test_support
