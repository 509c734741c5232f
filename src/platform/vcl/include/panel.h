#pragma once

// A panel: a painted container with an optional bevel and a centred caption. Its own Paint
// fills the client area with Color (unless the parent's background shows through), draws the
// outer bevel, then the inner one, then the caption in the panel's font.
//
// Defaults: 185 x 41, raised outer bevel of width 1, no inner bevel, clBtnFace, the parent's
// background showing (ParentBackground) and, as under a desktop theme, not opaque.

#include "custom_control.h"

enum TBevelCut {
    bvNone,
    bvLowered,
    bvRaised
};

class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* AOwner);

    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    int BevelWidth() const { return FBevelWidth; }
    // At least 1.
    void SetBevelWidth(int Value);

protected:
    void Paint() override;

private:
    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
};
