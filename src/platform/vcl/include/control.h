#pragma once

// A control: a component that shows something inside a parent windowed control. Bounds are
// Left/Top/Width/Height in the parent's client coordinates; sizes never go below 0. Anchors
// keep the distances to the anchored parent edges as the parent is resized.

#include <memory>
#include <optional>
#include <vector>

#include "anchor_layout.h"
#include "color.h"
#include "component.h"
#include "control_types.h"
#include "font.h"
#include "peer_events.h"
#include "types.h"
#include "unicode_string.h"

class TWinControl;

namespace vcl {
class ControlPeer;
class TimerPeer;
}

// The control answers its window's events (vcl::PeerEvents) privately: they are the toolkit's
// business, not the program's.
class TControl : public TComponent, private vcl::PeerEvents {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    // Negative sizes become 0. The control's anchors take the new bounds as their origin.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }

    virtual int ClientWidth() const { return FWidth; }
    virtual int ClientHeight() const { return FHeight; }
    TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TFont* Font() { return &FFont; }
    const TFont* Font() const { return &FFont; }
    void SetFont(const TFont* Value);
    // True: the control takes its parent's font and follows its changes. Changing Font clears it.
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    UnicodeString Caption() const { return FCaption; }
    void SetCaption(const UnicodeString& Value);

    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value);
    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value);

    // Asks for the control to be repainted; requests merge until the toolkit repaints.
    virtual void Invalidate();

    // What assistive technology is told about the control. The name is the caption of the
    // label that names it, if one does, else its own name. A label names the control it is the
    // FocusControl of; a control without a name of its own is also named by the label that
    // stands before it: the nearest control to its left on its row, when that is a label.
    virtual TAccessibleRole AccessibleRole() const { return arClient; }
    UnicodeString AccessibleName() const;
    // The name the control has of its own: its caption.
    virtual UnicodeString OwnAccessibleName() const { return FCaption; }
    // What the control shows, in words; by default the summary of the control set by
    // SetAccessibleDescriptionFrom, else empty. Assistive technology is given the description
    // as it stood when the control's changes last settled: once no key is held down on any
    // control and kAccessibleSettleMilliseconds have passed since the last repaint request
    // (or AccessibleDescriptionChanged), it is worked out afresh, and a listener hears of it
    // where it changed. So a held key announces each value the slider takes (the toolkit's own
    // announcement) and the picture it leaves once, after the key comes up: its first repeat
    // comes only after the keyboard's repeat delay (660 ms by X's default, 500 ms by GNOME's),
    // longer than the settling time. Nothing is worked out while no assistive technology is
    // there.
    virtual UnicodeString AccessibleDescription() const;
    static constexpr int kAccessibleSettleMilliseconds = 500;
    // What the control shows in a few words for the ear rather than the eye (words in place
    // of symbols); empty by default.
    virtual UnicodeString AccessibleSummary() const { return {}; }
    // From now on the control's description is Source's summary (null: its own again). A
    // screen reader speaks the changes of the focused control only, so a control that changes
    // what another one shows (a slider that shears a picture) tells a listener what that one
    // now shows.
    void SetAccessibleDescriptionFrom(TControl* Source);
    // The label that names the control, or null.
    TControl* AccessibleLabel() const;
    // Label is the label whose FocusControl this is (null: none).
    void SetFocusLabel(TControl* Label);

    // The control's window, or null when no toolkit ran when it was made.
    vcl::ControlPeer* Peer() const { return FPeer.get(); }

protected:
    enum class BoundsChange {
        ByCode,  // placed by the program: the anchors' origin follows
        ByAnchors,  // moved by the anchors: the origin stays
        ByWindow,  // the window system moved or resized the window: nothing to tell it, and
            // the caller tells of a new client size (a frame alone can change it)
    };
    void ChangeBounds(int ALeft, int ATop, int AWidth, int AHeight, BoundsChange Change);

    // What the control's window reports to; handed to the toolkit as the window is made.
    vcl::PeerEvents& EventsForPeer() { return *this; }
    // Gives the control its window and tells the window the control's state.
    void AttachPeer(std::unique_ptr<vcl::ControlPeer> APeer);
    // The window stops reporting; the first destructor of a class the window reports to calls it.
    void DetachPeer();
    // Tells the window what assistive technology should know of the control, where it changed
    // since the window was last told.
    void UpdateAccessibility();
    // What the description says may have changed without a repaint request (a paint found out
    // something it tells); it is worked out again once the changes settle.
    void AccessibleDescriptionChanged();

    // A top-level window shows without a parent's window to stand in; any other stays hidden
    // until it has one.
    virtual bool IsTopLevel() const { return false; }

    // Hooks for the classes above.
    virtual void ClientSizeChanged() { }
    virtual void CaptionChanged() { }
    virtual void FontChanged();
    virtual void VisibleChanging(bool /*Showing*/) { }
    virtual void VisibleChanged() { }

private:
    friend class TWinControl;

    UnicodeString PeerAccessibleDescription() override { return SettledAccessibleDescription(); }
    void PeerKeysHeld(bool Held) override;
    // Whether the window shows, with this parent.
    bool WindowShown(const TWinControl* AParent) const;
    void RecordAnchorOrigin();
    void ApplyAnchors(int ParentClientWidth, int ParentClientHeight);
    void TakeParentFont();
    void FontChangedBy(TObject* Sender);
    // The parent looks again for the labels that stand before its controls.
    void AccessibleLayoutChanged();
    // The description the window gives, kept from one settling of the changes to the next.
    UnicodeString SettledAccessibleDescription();
    // The changes have been quiet for the settling time: they have settled, or they settle
    // once the keys held down come up.
    void AccessibleDescriptionQuiet();
    void AccessibleDescriptionSettled();
    // No key is held on the control any more; what waited for the keys settles once none is
    // held on any control.
    void LetGoOfKeys();
    // The control goes: it waits for nothing, and its keys are up.
    void LeaveSettling();
    // Drops the kept description and lets the window announce the new one.
    void RenewAccessibleDescription();
    void ForgetAccessibleDescriptionLinks();

    TWinControl* FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    bool FVisible = true;
    bool FEnabled = true;
    TColor FColor = clWindow;
    TFont FFont;
    bool FParentFont = true;
    bool FTakingParentFont = false;
    UnicodeString FCaption;
    TControl* FFocusLabel = nullptr;
    TControl* FRowLabel = nullptr;  // the label before it on its row, kept by the parent
    struct AccessibleState {
        TAccessibleRole role = arClient;
        UnicodeString name;
        TControl* label = nullptr;
        bool told = false;
    };
    AccessibleState FToldAccessibility;  // what the window was last told
    std::optional<UnicodeString> FSettledDescription;  // none until asked, and after each settling
    std::unique_ptr<vcl::TimerPeer> FDescriptionSettle;  // made at the first change
    bool FKeysHeld = false;  // the user holds a key down on the control's window
    TControl* FDescriptionFrom = nullptr;
    std::vector<TControl*> FDescribed;  // the controls whose description is this one's summary
    TAnchors FAnchors = TAnchors() << akLeft << akTop;
    TControlStyle FControlStyle;
    vcl::AnchorOrigin FAnchorOrigin;
    std::unique_ptr<vcl::ControlPeer> FPeer;
};
