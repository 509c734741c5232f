#pragma once

// A windowed control: it has a window of its own and holds child controls, in the order they
// were given this parent (their layout order). Its windowed children take part in the tab order
// and can hold the keyboard focus.

#include <vector>

#include "control.h"

namespace vcl {
class WinControlPeer;
}

class TWinControl : public TControl {
public:
    // A plain container window.
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int ControlCount() const { return int(FControls.size()); }
    TControl* Controls(int Index) const;

    // Accepted, with no effect: kept so that a layout (or code written for the class library) may
    // set them. A custom control always paints into an off-screen image that is then copied to
    // the screen (TCustomControl: on Qt the window's backing store, on Windows a memory device
    // context), whatever DoubleBuffered says.
    bool DoubleBuffered() const { return FDoubleBuffered; }
    void SetDoubleBuffered(bool Value) { FDoubleBuffered = Value; }
    // True: the parent's background shows where the control does not paint (csParentBackground).
    bool ParentBackground() const { return ControlStyle().Contains(csParentBackground); }
    void SetParentBackground(bool Value);

    // The position among the parent's windowed children when Tab moves the focus; -1 without a
    // parent. A value out of range puts the control last.
    int TabOrder() const;
    void SetTabOrder(int Value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);

    bool CanFocus() const;
    void SetFocus();
    bool Focused() const;
    // The first control, in tab order and depth first, that can take the focus by Tab.
    TWinControl* FirstTabStop() const;

protected:
    // For the classes above that make a window of another kind.
    struct NoWindow { };
    TWinControl(TComponent* AOwner, NoWindow);
    // Gives the control its window (see TControl::AttachPeer).
    void AttachWindow(std::unique_ptr<vcl::WinControlPeer> APeer);

    void ClientSizeChanged() override;
    void FontChanged() override;

private:
    friend class TControl;

    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    void UpdateTabChain();
    // Finds for each child the label that stands before it on its row, and tells every child's
    // window its accessible name again (a label's caption may have changed).
    void UpdateRowLabels();
    TControl* RowLabelOf(const TControl& AControl) const;

    vcl::WinControlPeer* FWindow = nullptr;  // the peer, as a window
    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FTabList;
    bool FDoubleBuffered = false;
    bool FTabStop = false;
    int FPendingTabOrder = -1;  // asked for before the control had a parent
};
