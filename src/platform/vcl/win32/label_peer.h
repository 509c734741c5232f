#pragma once

// A label: it has no window of its own here. Its parent's window paints it among its graphic
// children (graphic_children.h).

#include "../control_peer.h"
#include "gdi.h"

namespace vcl::win32 {

class GraphicChildren;

// Its caption, one line in its font and colour at its bounds, in the parent's window.
class LabelPeer final : public ControlPeer {
public:
    LabelPeer() = default;
    ~LabelPeer() override;

    void DetachControl() override { }
    void SetParent(ControlPeer* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetCaption(const UnicodeString& caption) override;
    void SetFont(const TFont& font) override;
    void SetColor(TColor) override { }
    void SetOpaque(bool) override { }
    void SetTabStop(bool) override { }
    void SetTabSuccessor(ControlPeer*) override { }
    // A label without a window is no object of the system's accessibility; the control it
    // names carries its text as its own name.
    void SetAccessibleRole(TAccessibleRole) override { }
    void SetAccessibleName(const UnicodeString&) override { }
    // The system's accessibility gives no descriptions here.
    void SetAccessibleDescriber(std::function<UnicodeString()>) override { }
    void AccessibleDescriptionMayHaveChanged() override { }
    void SetAccessibleLabel(ControlPeer*) override { }
    void Invalidate() override;
    void SetFocus() override { }
    bool Focused() const override { return false; }

    void Paint(HDC dc) const;

private:
    GraphicChildren* FHost = nullptr;
    RECT FBounds {0, 0, 0, 0};
    UnicodeString FCaption;
    HFONT FFont = nullptr;
    COLORREF FTextColor = 0;
    bool FVisible = false;
    bool FEnabled = true;
};

}  // namespace vcl::win32
