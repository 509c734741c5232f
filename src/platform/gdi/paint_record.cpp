/*
 * Keeps the rectangles drawn since the last fill of the whole buffer, so that a later fill of the
 * same colour can write only those. Drawing is noted only while a background is known. When the
 * list is full the record is forgotten, and the next whole fill writes everything.
 */
#include "paint_record_p.h"

namespace {

bool IsEmpty(const RECT& rect) { return rect.left >= rect.right || rect.top >= rect.bottom; }

bool Contains(const RECT& outer, const RECT& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right
        && outer.bottom >= inner.bottom;
}

}  // namespace

bool PaintRecord::IsValid(const GdiPaintRecord& record, std::int32_t width, std::int32_t height)
{
    // The other fields of an unknown record are not looked at, since Vouch drops them.
    if (!record.known)
        return true;
    if (record.count < 0 || record.count > kMaxPaintRecordRects)
        return false;
    const RECT buffer {0, 0, width, height};
    for (std::int32_t i = 0; i < record.count; ++i)
        if (IsEmpty(record.drawn[i]) || !Contains(buffer, record.drawn[i]))
            return false;
    return true;
}

void PaintRecord::Vouch(const GdiPaintRecord& record)
{
    if (!record.known) {
        Forget();
        return;
    }
    FRecord = record;
    FVouched = true;
}

void PaintRecord::Forget()
{
    FRecord = {};
    FVouched = false;
}

void PaintRecord::Drew(const RECT& rect)
{
    if (!FRecord.known || IsEmpty(rect))
        return;
    // A rectangle inside one already noted adds nothing; those inside the new one go.
    for (std::int32_t i = 0; i < FRecord.count; ++i)
        if (Contains(FRecord.drawn[i], rect))
            return;
    std::int32_t kept = 0;
    for (std::int32_t i = 0; i < FRecord.count; ++i)
        if (!Contains(rect, FRecord.drawn[i]))
            FRecord.drawn[kept++] = FRecord.drawn[i];
    FRecord.count = kept;
    // Tested after the pruning, so a full list still takes a rectangle that covers one already
    // noted.
    if (FRecord.count == kMaxPaintRecordRects) {
        Forget();
        return;
    }
    FRecord.drawn[FRecord.count++] = rect;
}
