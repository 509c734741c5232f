#pragma once

// What this backend adds to the system's accessibility of its windows: a control's
// description and a trackbar's value as the position divided by the trackbar's divisor.
// Everything else (name from the window text, role, state, location, navigation) stays the
// system's standard object's, which the one given out here wraps.

#include <functional>
#include <memory>
#include <optional>

#include "gdi.h"
#include "seam/accessible_value.h"
#include "unicode_string.h"

namespace vcl::win32 {

// Shared by a window's peer and every accessible object given out for the window; a client
// may hold such an object longer than the window lives.
struct AccessibleFacts {
    HWND window = nullptr;  // null once the window is gone
    std::function<UnicodeString()> describe;  // null once the control is gone
    std::optional<AccessibleValueScale> trackBarScale;  // for trackbars only
    bool clientAsked = false;  // a client asked for the window's accessible object
    UnicodeString toldDescription;  // the description clients last had; at first none
};

// Answers WM_GETOBJECT: for OBJID_CLIENT, the window's standard object with the facts added.
// False for the other objects of the window, which stay the system's.
bool AnswerAccessibleObject(
    const std::shared_ptr<AccessibleFacts>& facts, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Works the description out and announces it when it is not the one clients last had; does
// nothing while no client has asked for the window's object, so that nothing is worked out
// while no screen reader is there.
void AnnounceAccessibleDescription(AccessibleFacts& facts);

}  // namespace vcl::win32
