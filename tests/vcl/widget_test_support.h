#pragma once

// Helpers for tests that drive real widgets: a shown form, waiting for the window system, and
// the widgets behind controls.

#include <QAccessibleInterface>
#include <QImage>
#include <QWidget>

#include <memory>

#include "form.h"
#include "test_keys.h"

namespace vcl::test {

// A form of the given client size (owned by the test, not by the application), shown and
// exposed.
std::unique_ptr<TForm> ShowForm(int clientWidth, int clientHeight);

// Shows the form and waits until the window system has exposed its window.
void ShowAndExpose(TForm& form);

// Handles every waiting event, repaints included.
void Settle();

// Presses and releases the key on the control's window, as the keyboard would.
void PressKey(const TControl& control, Key key);

QWidget& WidgetOf(const TControl& control);

// The accessible interface of the control's window: what a screen reader reads of it.
QAccessibleInterface& AccessibleOf(const TControl& control);

// The control's pixels as the window shows them.
QImage Grab(const TControl& control);

// Saves the image as name.png in $TEST_OUTPUT_DIR (when set), for a person to look at.
void SaveForInspection(const QImage& image, const char* name);
// The same for the pixels of a device context.
void SaveForInspection(const GdiPixelBuffer& pixels, const char* name);

}  // namespace vcl::test
