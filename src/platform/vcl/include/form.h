#pragma once

// A form: a top-level window whose client area, ClientWidth x ClientHeight, holds its controls.
// Width and Height include the window frame once the window system has told its size (until
// then they equal the client size). The window can be resized; BorderIcons says which boxes its
// caption bar has; Position says where it appears when first shown. When first shown it also
// gives the focus to its first tab stop.
//
// A form made by Application->CreateForm is built in two steps: the constructor, in which a
// derived form publishes its fields and handlers; then its layout is read and OnCreate runs.
// Closing the main form ends the application.

#include "form_types.h"
#include "notify_event.h"
#include "win_control.h"

namespace vcl {
class FormPeer;
}

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // Forms stay top-level windows; a parent is not taken.
    void SetParent(TWinControl* AParent) override;
    TAccessibleRole AccessibleRole() const override { return arWindow; }

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);

    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }

    // Accepted, with no effect: kept so that a layout (or code written for the class library) may
    // set them. Scaled, PixelsPerInch and TextHeight are the design-time density
    // the layout records; the form is laid out in pixels as given, never rescaled to the
    // screen's. OldCreateOrder True asked for OnCreate to run inside the constructor, which C++
    // cannot do before the derived form exists: OnCreate runs after loading either way.
    bool Scaled() const { return FScaled; }
    void SetScaled(bool Value) { FScaled = Value; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int Value) { FTextHeight = Value; }
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }

    const TNotifyEvent& OnCreate() const { return FOnCreate; }
    void SetOnCreate(TNotifyEvent Value) { FOnCreate = std::move(Value); }
    // Runs OnCreate with the form as Sender.
    void DoCreate();

    // Hides the form; closing the main form terminates the application.
    void Close();

protected:
    bool IsTopLevel() const override { return true; }
    void VisibleChanging(bool Showing) override;
    void VisibleChanged() override;

private:
    // The window reports its frame's position and size and its client size.
    void PeerGeometryChanged(const TRect& Frame, TSize Client) override;
    // The user pressed the close box.
    bool PeerCloseRequested() override;
    // The window system settled the frame later than the form was placed.
    void PeerPlaceAgain() override { PlaceByPosition(); }
    // Puts the form where Position says (nowhere new for poDesigned), by its outer size as
    // known now. Done as the form is first shown, and again when the window says so.
    void PlaceByPosition();
    void PlaceOnFirstShow();
    void CentreOn(const TRect& Area);

    vcl::FormPeer* FFormPeer = nullptr;
    int FFrameExtraWidth = 0;  // frame width minus client width, once known
    int FFrameExtraHeight = 0;
    TBorderIcons FBorderIcons = TBorderIcons() << biSystemMenu << biMinimize << biMaximize;
    TPosition FPosition = poDesigned;
    bool FScaled = true;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    bool FOldCreateOrder = false;
    bool FShownBefore = false;
    TNotifyEvent FOnCreate;
};
