#pragma once

// What every control's window does alike in the null backend: it keeps what it is told in its
// record (peer_record.h) and shows nothing. Windowed controls add focus and tab order
// (RecordingWinPeer); the kinds of window add their own parts.

#include "font.h"
#include "peer_record.h"
#include "seam/accessible_peer.h"
#include "seam/control_peer.h"
#include "seam/win_control_peer.h"

namespace vcl::null {

// The record behind any peer of this backend, whatever its interface.
class NullPeer {
public:
    virtual ~NullPeer() = default;
    virtual PeerRecord& Record() = 0;
};

inline PeerRecord* RecordOfPeer(ControlPeer* peer)
{
    auto* nullPeer = dynamic_cast<NullPeer*>(peer);
    return nullPeer ? &nullPeer->Record() : nullptr;
}

template<class Interface>
class RecordingPeer : public Interface, public AccessiblePeer, public NullPeer {
public:
    explicit RecordingPeer(PeerEvents& events) : Interface(events) { }

    PeerRecord& Record() override { return FRecord; }

    void SetParent(ControlPeer* parent) override { FRecord.parent = RecordOfPeer(parent); }
    void SetBounds(int left, int top, int width, int height) override
    {
        FRecord.bounds = Bounds(left, top, width, height);
    }
    void SetVisible(bool visible) override { FRecord.visible = visible; }
    void SetEnabled(bool enabled) override { FRecord.enabled = enabled; }
    void SetCaption(const UnicodeString& caption) override { FRecord.caption = caption; }
    void SetFont(const TFont& font) override
    {
        FRecord.fontName = font.Name();
        FRecord.fontHeight = font.Height();
    }
    void SetColor(TColor color) override { FRecord.color = color; }
    void SetOpaque(bool opaque) override { FRecord.opaque = opaque; }
    void Invalidate() override { ++FRecord.invalidations; }

    AccessiblePeer* Accessibility() override { return this; }
    void SetAccessibleRole(TAccessibleRole role) override { FRecord.role = role; }
    void SetAccessibleName(const UnicodeString& name) override { FRecord.accessibleName = name; }
    void AccessibleDescriptionMayHaveChanged() override { ++FRecord.descriptionChecks; }
    void SetAccessibleLabel(ControlPeer* label) override { FRecord.accessibleLabel = RecordOfPeer(label); }

protected:
    PeerRecord FRecord;
};

// The window that has the focus, of the one toolkit there is; null for none.
WinControlPeer*& FocusedWindow();

template<class Interface>
class RecordingWinPeer : public RecordingPeer<Interface> {
public:
    using RecordingPeer<Interface>::RecordingPeer;
    ~RecordingWinPeer() override
    {
        if (FocusedWindow() == this)
            FocusedWindow() = nullptr;
    }

    void SetTabStop(bool tabStop) override { this->FRecord.tabStop = tabStop; }
    void SetTabSuccessor(WinControlPeer* next) override { this->FRecord.tabSuccessor = RecordOfPeer(next); }
    void SetFocus() override { FocusedWindow() = this; }
    bool Focused() const override { return FocusedWindow() == this; }
};

}  // namespace vcl::null
