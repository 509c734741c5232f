#pragma once

// Qt only (on Windows a window's paint goes through a memory device context of its own): the
// pixels of a window's backing store that a widget's picture covers, as a device context, so
// that a control paints straight into the image the toolkit flushes to the screen. Qt paints
// every widget of a window into that one image; a picture painted into a buffer of its own
// would be written, and held, twice.
//
// The view lies where QPainter::drawImage puts an image of the widget's device size drawn at
// the widget's origin without smoothing (the transformed top-left corner rounded, then the
// width and height), clipped to what this paint may write (the paint's system clip, the part
// of the window Qt repaints now), so the screen shows the same pixels either way at any
// display scale. There is no view, and the picture takes a buffer of its own, when the paint
// does not go to the window's backing store (a grab renders the widget elsewhere), when that
// is not a raster image in gdi's pixel format, when the paint is transformed other than by the
// picture's display scale, or when the clip leaves out the picture's top or left (its pixel
// (0, 0) would not be the view's), or leaves nothing.

#include <QWidget>

#include "gdi.h"

namespace vcl::qt {

class BackingStoreView {
public:
    // During the widget's paint event: the view for a picture drawn at this display scale.
    BackingStoreView(QWidget& widget, double scale);
    ~BackingStoreView();
    BackingStoreView(const BackingStoreView&) = delete;
    BackingStoreView& operator=(const BackingStoreView&) = delete;

    // Null without a view.
    HDC Handle() const { return FDC; }

private:
    HDC FDC = nullptr;
};

}  // namespace vcl::qt
