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

// Which pixels a view is over: two views are over the same pixels when these are equal. Not the
// image's serial number: at a display scale the image a painter reaches is a new one over the
// same pixels on every paint (the backing store wraps the platform's image for the scale). The
// platform's image is made anew only with a new size, or a new native window, which the widgets
// are told of (widget_changes.h); and whatever image holds the window's pixels, Qt keeps them
// from one paint to the next, since it repaints only the parts of a window that changed.
struct ViewedPixels {
    const uchar* bits = nullptr;
    qsizetype stride = 0;
    QSize image;  // the whole image's, in device pixels
    QRect rect;  // in the image's device pixels
    double scale = 0;

    bool operator==(const ViewedPixels&) const = default;
};

class BackingStoreView {
public:
    // During the widget's paint event: the view for a picture drawn at this display scale.
    BackingStoreView(QWidget& widget, double scale);
    ~BackingStoreView();
    BackingStoreView(const BackingStoreView&) = delete;
    BackingStoreView& operator=(const BackingStoreView&) = delete;

    // Null without a view.
    HDC Handle() const { return FDC; }
    // What the view is over, once there is one.
    const ViewedPixels& Pixels() const { return FPixels; }
    // Whether the pixels still hold this paint's picture when the next paint begins, unless
    // something else paints there: the paint is not clipped to a part of what the image holds
    // of the widget, and the window is not translucent (Qt clears a translucent window's
    // pixels to transparent wherever it repaints).
    bool Lasting() const { return FLasting; }

private:
    HDC FDC = nullptr;
    ViewedPixels FPixels;
    bool FLasting = false;
};

}  // namespace vcl::qt
