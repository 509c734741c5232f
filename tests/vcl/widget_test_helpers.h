#pragma once

// The helpers every backend's tests give the widget layer's neutral tests, each backend in its
// own widget_test_support.cpp (tests/vcl for Qt, tests/win32, tests/null): a shown form, handling
// what waits, and what the user does through the window system. A backend's
// widget_test_support.h includes this and adds what only it has.

#include <memory>
#include <optional>

#include "form.h"
#include "test_keys.h"
#include "track_bar_types.h"
#include "types.h"
#include "unicode_string.h"

class TLabel;
class TTrackBar;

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

// What the window system shows of a control, read back from its own window (the toolkit's
// widget, the system's window and its messages, the null backend's record), not from the
// control: where the layer and a backend disagree, these say what the user sees.

// A windowed control's window (a form, a trackbar, a panel).
struct ShownWindow {
    TRect bounds;  // a child's in its parent's client area; a form's client area, at (0, 0)
    bool visible = false;  // shown on the screen, its parents with it
    UnicodeString caption;  // the window's text: a form's title
};
ShownWindow ShownWindowOf(const TWinControl& control);

// A label's text as drawn (on Windows by its parent's window, having none of its own).
struct ShownLabel {
    UnicodeString caption;
    UnicodeString fontName;  // the face asked for
    int fontHeight = 0;  // as TFont::Height: below zero, the em height in pixels
};
ShownLabel ShownLabelOf(const TLabel& label);

struct ShownTrackBar {
    int min = 0;
    int max = 0;
    int position = 0;
    int lineSize = 0;
    int pageSize = 0;
    TTrackBarOrientation orientation = trHorizontal;
    bool minFirst = true;  // Min at the left or top end, as on the system trackbar
    std::optional<TTickMark> tickSides;  // none without tick marks
    int tickInterval = 0;  // positions from one tick mark to the next; 0 without tick marks
};
ShownTrackBar ShownTrackBarOf(const TTrackBar& track);

// What a screen reader reads of the control's window through the system's accessibility.
struct AccessibleReading {
    UnicodeString name;
    UnicodeString description;
};
AccessibleReading ReadAccessible(const TControl& control);

// Saves the pixels in $TEST_OUTPUT_DIR (when set) under name, for a person to look at.
void SaveForInspection(const GdiPixelBuffer& pixels, const char* name);

}  // namespace vcl::test
