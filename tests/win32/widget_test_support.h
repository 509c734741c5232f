#pragma once

// The Windows side of the helpers that the widget layer's neutral tests share (the Linux side
// is tests/vcl/widget_test_support.h): a shown form, and waiting for the window system.

#include <memory>

#include "form.h"
#include "../vcl/test_keys.h"

namespace vcl::test {

// A form of the given client size (owned by the test, not by the application), shown.
std::unique_ptr<TForm> ShowForm(int clientWidth, int clientHeight);

// Shows the form and lets its window paint.
void ShowAndExpose(TForm& form);

// Handles every waiting message, repaints included.
void Settle();

// Presses and releases the key on the control's window, as the keyboard would, and handles
// what follows.
void PressKey(const TControl& control, Key key);

// Saves the pixels as name.bmp in $TEST_OUTPUT_DIR (when set), for a person to look at.
void SaveForInspection(const GdiPixelBuffer& pixels, const char* name);

}  // namespace vcl::test
