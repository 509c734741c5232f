/*
 * Paints a caption into the parent's window, since the label has none. The setters store their
 * value and invalidate the label's rectangle there; the parent's next paint reaches Paint through
 * its GraphicChildren list. While there is no host, they only store.
 */
#include "label_peer.h"

#include "control_peer.h"
#include "font.h"
#include "font_handles.h"
#include "graphic_children.h"

namespace vcl::win32 {

LabelPeer::~LabelPeer()
{
    Invalidate();
    if (FHost)
        FHost->Remove(this);
}

void LabelPeer::SetParent(ControlPeer* parent)
{
    // FHost is still the old parent here, which has to repaint the place the label leaves.
    Invalidate();
    if (FHost)
        FHost->Remove(this);
    Win32Peer* parentPeer = parent ? Win32PeerOf(parent) : nullptr;
    FHost = parentPeer ? parentPeer->Graphics() : nullptr;
    if (FHost)
        FHost->Add(this);
    Invalidate();
}

void LabelPeer::SetBounds(int left, int top, int width, int height)
{
    // Invalidated before and after the change, so that the parent repaints both the place left and
    // the place taken.
    Invalidate();
    FBounds = {left, top, left + width, top + height};
    Invalidate();
}

void LabelPeer::SetVisible(bool visible)
{
    FVisible = visible;
    Invalidate();
}

void LabelPeer::SetEnabled(bool enabled)
{
    FEnabled = enabled;
    Invalidate();
}

void LabelPeer::SetCaption(const UnicodeString& caption)
{
    FCaption = caption;
    Invalidate();
}

void LabelPeer::SetFont(const TFont& font)
{
    FFont = FontHandle(font);
    FTextColor = ColorToRGB(font.Color());
    Invalidate();
}

void LabelPeer::Invalidate()
{
    if (FHost)
        InvalidateRect(FHost->Host(), &FBounds, TRUE);
}

void LabelPeer::Paint(HDC dc) const
{
    if (!FVisible || FCaption.empty())
        return;
    HGDIOBJ previousFont = SelectObject(dc, Font());
    COLORREF previousColor = SetTextColor(dc, FEnabled ? FTextColor : GetSysColor(COLOR_GRAYTEXT));
    int previousMode = SetBkMode(dc, TRANSPARENT);
    // DrawTextW takes a pointer to a rectangle it may change, so it gets a copy.
    RECT area = FBounds;
    // Captions are text as written: an '&' marks no access key.
    DrawTextW(dc, Wide(FCaption), int(FCaption.size()), &area, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SetBkMode(dc, previousMode);
    SetTextColor(dc, previousColor);
    SelectObject(dc, previousFont);
}

}  // namespace vcl::win32
