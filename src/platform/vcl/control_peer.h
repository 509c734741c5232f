#pragma once

// The toolkit's side of one control: its window. The control owns its peer and tells it every
// change of what the window shows; the peer reports what the user did to the control's own
// hooks (a trackbar's position, a form's close box and size, a repaint request). Only the
// backends (vcl/qt, vcl/win32) implement peers; the classes above never see the toolkit.

#include <functional>

#include "color.h"
#include "control_types.h"
#include "unicode_string.h"

class TFont;

namespace vcl {

class ControlPeer {
public:
    virtual ~ControlPeer() = default;

    // The control is being destroyed: from now on the peer reports nothing to it.
    virtual void DetachControl() = 0;

    // Shows the window inside the parent's window; null takes it out of any window (hidden).
    virtual void SetParent(ControlPeer* parent) = 0;
    // In the parent's client coordinates; a form's window takes its frame's position and size.
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // A form's title or a label's text; controls that paint their caption themselves ignore it.
    virtual void SetCaption(const UnicodeString& caption) = 0;
    virtual void SetFont(const TFont& font) = 0;
    // The background of windows the toolkit paints (forms); painted controls ignore it.
    virtual void SetColor(TColor color) = 0;
    // An opaque window covers every pixel itself, so the toolkit erases nothing beneath it.
    virtual void SetOpaque(bool opaque) = 0;
    virtual void SetTabStop(bool tabStop) = 0;
    // Tab moves from this window to next.
    virtual void SetTabSuccessor(ControlPeer* next) = 0;
    // What assistive technology is told of the window (see TControl::AccessibleName).
    virtual void SetAccessibleRole(TAccessibleRole role) = 0;
    virtual void SetAccessibleName(const UnicodeString& name) = 0;
    // The description is worked out only when assistive technology asks for it or listens for
    // its changes: the peer calls describe then, until DetachControl.
    virtual void SetAccessibleDescriber(std::function<UnicodeString()> describe) = 0;
    // What the control shows may have changed (it asked for a repaint). Where assistive
    // technology listens, the peer works the description out again and announces it when it
    // is not the one last told; otherwise it does nothing.
    virtual void AccessibleDescriptionMayHaveChanged() = 0;
    // The label whose text names this window, or null; the two then point at each other
    // (labelled by, label for).
    virtual void SetAccessibleLabel(ControlPeer* label) = 0;
    // Asks for one repaint; requests made before the toolkit gets to it merge into one.
    virtual void Invalidate() = 0;
    virtual void SetFocus() = 0;
    virtual bool Focused() const = 0;
};

}  // namespace vcl
