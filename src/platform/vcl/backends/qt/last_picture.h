#pragma once

// Qt only (a window of Windows keeps its memory device context and copies it whole): what a
// painted widget's last paint left in the window's backing store, so that the next paint can
// start from it. A paint straight into the backing store leaves its picture there, and the
// device context it painted through knows where that picture drew over its background (gdi.h,
// GdiPaintRecord); a fill of the same background over the whole view then need write only
// there. That holds only while nothing else has written those pixels, which is the widget's to
// judge: the next view must be over the same pixels (ViewedPixels: the same address, stride,
// image size, place and display scale), both paints must hold the widget's whole picture and
// last (BackingStoreView::Lasting: no paint clipped to a part, no image that Qt clears), no
// other widget may paint over it (no child shown in it, no widget shown over it), and no widget
// of the application may have been shown, hidden, moved, resized, restacked or reparented in
// between (widget_changes.h). Anything else, and the paint fills its whole background as a
// first paint does.

#include <QWidget>

#include <cstdint>

#include "backing_store_view.h"
#include "gdi.h"

namespace vcl::qt {

class LastPicture {
public:
    // Before a paint of the widget through view: tells the view's device context what its pixels
    // hold when they hold the last paint's picture.
    void Offer(const BackingStoreView& view) const;
    // After that paint: keeps what it left, when the next paint may start from it.
    void Keep(const BackingStoreView& view, const QWidget& widget);
    // After a paint that went elsewhere or left something else.
    void Forget() { FRecord.known = false; }

private:
    ViewedPixels FPixels;
    std::uint64_t FChanges = 0;  // WidgetChanges() when it was kept
    GdiPaintRecord FRecord {};
};

}  // namespace vcl::qt
