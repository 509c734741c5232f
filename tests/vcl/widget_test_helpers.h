#pragma once

// The helpers every backend's tests give the widget layer's neutral tests, each backend in its
// own widget_test_support.cpp (tests/vcl for Qt, tests/win32, tests/null): a shown form, handling
// what waits, and what the user does through the window system. A backend's
// widget_test_support.h includes this and adds what only it has.

#include <memory>

#include "form.h"
#include "test_keys.h"

namespace vcl::test {

// A form of the given client size (owned by the test, not by the application), shown.
std::unique_ptr<TForm> ShowForm(int clientWidth, int clientHeight);

// Shows the form and waits until the window system has let its windows paint.
void ShowAndExpose(TForm& form);

// Handles every waiting event, repaints included.
void Settle();
// Handles events until the controls' changes have settled for assistive technology (see
// TControl::AccessibleDescription), so that what it is told of their descriptions is worked
// out afresh.
void SettleDescriptions();

// Presses and releases the key on the control's window, as the keyboard would.
void PressKey(const TControl& control, Key key);

// The user gives the form's window this client size.
void ResizeByUser(TForm& form, int clientWidth, int clientHeight);
// The user presses the form's close box; true when the window closed.
bool RequestClose(TForm& form);

// Saves the pixels in $TEST_OUTPUT_DIR (when set) under name, for a person to look at.
void SaveForInspection(const GdiPixelBuffer& pixels, const char* name);

}  // namespace vcl::test
