#pragma once

// The Qt backend's test helpers (widget_test_helpers.h), and the widgets behind controls.

#include <QAccessibleInterface>
#include <QImage>
#include <QWidget>

#include "widget_test_helpers.h"

namespace vcl::test {

QWidget& WidgetOf(const TControl& control);

// The accessible interface of the control's window: what a screen reader reads of it.
QAccessibleInterface& AccessibleOf(const TControl& control);

// The control's pixels as the window shows them, painted afresh for the grab (which Qt paints
// away from the window's backing store).
QImage Grab(const TControl& control);
// The control's pixels as its window's backing store holds them since the last repaint, in
// device pixels: reading them paints nothing. Null when the platform keeps no such image.
QImage Shown(const TControl& control);

// Saves the image as name.png in $TEST_OUTPUT_DIR (when set), for a person to look at.
void SaveForInspection(const QImage& image, const char* name);

}  // namespace vcl::test
