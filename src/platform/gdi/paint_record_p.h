#pragma once

// The paint record a device context of ours keeps (gdi.h, GdiPaintRecord): where its pixels may
// differ from the background its last fill of the whole buffer left, and whether it was told
// that its pixels hold a record from before (SetDCPaintRecord), so that a fill of that
// background over them need write only there.

#include "gdi.h"

#include <cstdint>

class PaintRecord {
public:
    const GdiPaintRecord& Record() const { return FRecord; }

    // Whether record is one this class could hold for a buffer of this size.
    static bool IsValid(const GdiPaintRecord& record, std::int32_t width, std::int32_t height);
    // The pixels hold what record (a valid one) says.
    void Vouch(const GdiPaintRecord& record);
    // The pixels may hold anything.
    void Forget();
    // Something may have been written inside rect, which lies inside the buffer (it may be
    // empty).
    void Drew(const RECT& rect);

    // Notes a fill of the opaque color over rect, which lies inside a buffer of this size and is
    // not empty, and calls write(part) for each part of rect whose pixels it must write.
    template<class Write>
    void Fill(const RECT& rect, std::int32_t width, std::int32_t height, COLORREF color, Write write)
    {
        const bool whole = rect.left == 0 && rect.top == 0 && rect.right == width && rect.bottom == height;
        if (!whole) {
            write(rect);
            Drew(rect);
            return;
        }
        if (FVouched && FRecord.background == color) {
            for (std::int32_t i = 0; i < FRecord.count; ++i)
                write(FRecord.drawn[i]);
        } else {
            write(rect);
        }
        FRecord.known = true;
        FRecord.background = color;
        FRecord.count = 0;
        FVouched = false;
    }

private:
    GdiPaintRecord FRecord {};
    bool FVouched = false;  // FRecord was handed over, and no whole fill has been made since
};
