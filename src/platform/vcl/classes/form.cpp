#include "form.h"

#include <algorithm>

#include "application.h"
#include "seam/form_peer.h"
#include "seam/toolkit.h"

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, NoWindow {})
{
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
    SetColor(clBtnFace);
    if (vcl::Toolkit* toolkit = vcl::ActiveToolkit()) {
        std::unique_ptr<vcl::FormPeer> peer = toolkit->CreateFormPeer(EventsForPeer(), ClassName());
        FFormPeer = peer.get();
        AttachWindow(std::move(peer));
        FFormPeer->SetBorderIcons(FBorderIcons);
    }
}

TForm::~TForm() { DetachPeer(); }

void TForm::SetParent(TWinControl* /*AParent*/) { }

int TForm::ClientWidth() const { return std::max(0, Width() - FFrameExtraWidth); }

int TForm::ClientHeight() const { return std::max(0, Height() - FFrameExtraHeight); }

void TForm::SetClientWidth(int Value) { SetBounds(Left(), Top(), std::max(0, Value) + FFrameExtraWidth, Height()); }

void TForm::SetClientHeight(int Value) { SetBounds(Left(), Top(), Width(), std::max(0, Value) + FFrameExtraHeight); }

void TForm::SetBorderIcons(TBorderIcons Value)
{
    FBorderIcons = Value;
    if (FFormPeer)
        FFormPeer->SetBorderIcons(Value);
}

void TForm::DoCreate() { FOnCreate(this); }

void TForm::Close()
{
    if (Application && Application->MainForm() == this)
        Application->Terminate();
    Hide();
}

void TForm::PeerGeometryChanged(const TRect& Frame, TSize Client)
{
    int oldClientWidth = ClientWidth();
    int oldClientHeight = ClientHeight();
    FFrameExtraWidth = std::max(0, Frame.Width() - Client.cx);
    FFrameExtraHeight = std::max(0, Frame.Height() - Client.cy);
    ChangeBounds(
        Frame.Left, Frame.Top, Client.cx + FFrameExtraWidth, Client.cy + FFrameExtraHeight, BoundsChange::ByWindow);
    // A frame that appears around an unchanged outer size still changes the client area.
    if (ClientWidth() != oldClientWidth || ClientHeight() != oldClientHeight)
        ClientSizeChanged();
}

bool TForm::PeerCloseRequested()
{
    Close();
    return true;
}

void TForm::VisibleChanging(bool Showing)
{
    if (Showing && !FShownBefore)
        PlaceOnFirstShow();
}

void TForm::VisibleChanged()
{
    if (!Visible() || FShownBefore)
        return;
    FShownBefore = true;
    if (TWinControl* first = FirstTabStop())
        first->SetFocus();
}

void TForm::PlaceOnFirstShow()
{
    const vcl::Toolkit* toolkit = vcl::ActiveToolkit();
    if (!toolkit || !FFormPeer)
        return;
    // Once the window exists its frame is known: the client area keeps its size, the form's
    // outer size takes the frame in, and the frame goes where Left and Top say.
    TSize frame = FFormPeer->CreateFrame();
    int clientWidth = ClientWidth();
    int clientHeight = ClientHeight();
    FFrameExtraWidth = std::max(0, frame.cx);
    FFrameExtraHeight = std::max(0, frame.cy);
    SetBounds(Left(), Top(), clientWidth + FFrameExtraWidth, clientHeight + FFrameExtraHeight);
    // Told again even when unchanged: a position given before the window existed placed its
    // client area, not its frame.
    FFormPeer->SetBounds(Left(), Top(), Width(), Height());
    PlaceByPosition();
}

void TForm::PlaceByPosition()
{
    const vcl::Toolkit* toolkit = vcl::ActiveToolkit();
    if (!toolkit)
        return;
    TForm* mainForm = Application ? Application->MainForm() : nullptr;
    auto* ownerForm = dynamic_cast<TForm*>(Owner());
    switch (FPosition) {
    case poScreenCenter:
        CentreOn(toolkit->ScreenRect());
        break;
    case poMainFormCenter:
        // The main form itself (or a form made before there is one) centres on the screen.
        CentreOn(mainForm && mainForm != this ? mainForm->BoundsRect() : toolkit->ScreenRect());
        break;
    case poOwnerFormCenter:
        CentreOn(ownerForm ? ownerForm->BoundsRect() : toolkit->ScreenRect());
        break;
    case poDesktopCenter:
        CentreOn(toolkit->DesktopRect());
        break;
    default:
        break;
    }
}

void TForm::CentreOn(const TRect& Area)
{
    const vcl::Toolkit* toolkit = vcl::ActiveToolkit();
    TRect desktop = toolkit->DesktopRect();
    // Never above or left of the desktop's own top-left corner, so the caption stays reachable.
    int left = std::max(desktop.Left, Area.Left + (Area.Width() - Width()) / 2);
    int top = std::max(desktop.Top, Area.Top + (Area.Height() - Height()) / 2);
    SetBounds(left, top, Width(), Height());
}
