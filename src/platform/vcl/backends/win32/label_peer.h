#pragma once

// A label: it has no window of its own here. Its parent's window paints it among its graphic
// children (graphic_children.h). Being no window, it is no object of the system's
// accessibility either: the control it names carries its text as its own name.

#include "gdi.h"
#include "seam/control_peer.h"

namespace vcl::win32 {

class GraphicChildren;

// Its caption, one line in its font and colour at its bounds, in the parent's window.
class LabelPeer final : public ControlPeer {
public:
    explicit LabelPeer(PeerEvents& events) : ControlPeer(events) { }
    ~LabelPeer() override;

    void SetParent(ControlPeer* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetCaption(const UnicodeString& caption) override;
    void SetFont(const TFont& font) override;
    // Drawn over the parent's background, in its font's colour.
    void SetColor(TColor) override { }
    void SetOpaque(bool) override { }
    void Invalidate() override;
    AccessiblePeer* Accessibility() override { return nullptr; }

    void Paint(HDC dc) const;
    const UnicodeString& Caption() const { return FCaption; }
    // The font it draws its caption with.
    HFONT Font() const { return FFont ? FFont : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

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
