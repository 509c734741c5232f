// Bounds in the parent's client area and anchors as the parent is resized.

#include <gtest/gtest.h>

#include <QWidget>

#include "panel.h"
#include "widget_test_support.h"

namespace {

using vcl::test::Settle;
using vcl::test::WidgetOf;

// Resizes a panel or the form itself and compares where the anchored children end up with
// placements worked out by hand. The fixture shows a form with a parent panel in it, and AddChild
// places and anchors a child there; tests then resize the parent and read the child back through
// PlacementOf. The expected numbers hold only if the parent has its starting size when the child
// is placed, because the margins come from that moment. Some tests also compare the Qt widget's
// geometry.
struct Placement {
    int left, top, width, height;
    bool operator==(const Placement&) const = default;
};

Placement PlacementOf(const TControl& control)
{
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// Found by GoogleTest through the namespace of Placement, so a failed EXPECT_EQ prints readable
// numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Placement& p)
{
    return out << "(" << p.left << ", " << p.top << ", " << p.width << " x " << p.height << ")";
}

const TAnchors kLeftTop = TAnchors() << akLeft << akTop;
const TAnchors kAllSides = TAnchors() << akLeft << akTop << akRight << akBottom;

// A child at (10, 20, 100 x 50) in a 300 x 200 parent: 190 from the right, 130 from the bottom.
struct AnchorCase {
    const char* name;
    TAnchors anchors;
    int parentWidth, parentHeight;
    Placement expected;
};

// An anchored edge keeps its distance to the parent's edge. Left and bottom at height 100: top =
// 100 - 130 - 50 = -80, with no stop at 0. With no anchors the centre (60, 45) lies at 0.2 and
// 0.225 of the parent, so in 600 x 400 it moves to (120, 90), which gives left 70 and top 65.
const AnchorCase kAnchorCases[] = {
    {"left and top: stays put", kLeftTop, 400, 300, {10, 20, 100, 50}},
    {"top and right: follows the right edge", TAnchors() << akTop << akRight, 400, 300, {110, 20, 100, 50}},
    {"left and right: stretches", kLeftTop << akRight, 400, 300, {10, 20, 200, 50}},
    {"all four: stretches both ways", kAllSides, 400, 300, {10, 20, 200, 150}},
    {"all four, shrunk: keeps the margins", kAllSides, 250, 180, {10, 20, 50, 30}},
    {"all four, shrunk below the margins: sizes stop at 0", kAllSides, 100, 100, {10, 20, 0, 0}},
    {"left and bottom, shrunk: moves up past the top", TAnchors() << akLeft << akBottom, 300, 100, {10, -80, 100, 50}},
    {"right and bottom: follows the corner", TAnchors() << akRight << akBottom, 350, 260, {60, 80, 100, 50}},
    {"none: keeps its centre at the same fraction", TAnchors(), 600, 400, {70, 65, 100, 50}},
};

class AnchorsTest : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = vcl::test::ShowForm(500, 400);
        FParent = new TPanel(FForm.get());
        FParent->SetParent(FForm.get());
        FParent->SetBounds(0, 0, 300, 200);
    }

    // Call it while FParent is 300 x 200; at another size the margins would differ from the 190
    // and 130 the table counts on.
    TPanel* AddChild(TAnchors anchors)
    {
        auto* child = new TPanel(FForm.get());
        child->SetParent(FParent);
        child->SetBounds(10, 20, 100, 50);
        child->SetAnchors(anchors);
        return child;
    }

    std::unique_ptr<TForm> FForm;
    TPanel* FParent = nullptr;
};

TEST_F(AnchorsTest, ResizingTheParentMovesAndSizesAnchoredChildren)
{
    for (const AnchorCase& c : kAnchorCases) {
        SCOPED_TRACE(c.name);
        TPanel* child = AddChild(c.anchors);
        FParent->SetBounds(0, 0, c.parentWidth, c.parentHeight);
        EXPECT_EQ(PlacementOf(*child), c.expected);
        // The window shows what the control says.
        Settle();
        EXPECT_EQ(
            WidgetOf(*child).geometry(), QRect(c.expected.left, c.expected.top, c.expected.width, c.expected.height));
        // Back to the starting size before the next row's AddChild, so that each row measures the
        // same margins.
        FParent->SetBounds(0, 0, 300, 200);
        delete child;
    }
}

TEST_F(AnchorsTest, AChildShrunkBelowItsMarginsGetsItsSizeBackWhenTheParentGrows)
{
    TPanel* child = AddChild(kAllSides);
    FParent->SetBounds(0, 0, 50, 40);
    // The parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(PlacementOf(*child), (Placement {10, 20, 0, 0}));
    FParent->SetBounds(0, 0, 300, 200);
    // The margins survive the clamping: 300 - 10 - 190 gives 100 again. Had they been measured
    // anew from the child at size 0, the old size would be lost.
    EXPECT_EQ(PlacementOf(*child), (Placement {10, 20, 100, 50}));
}

TEST_F(AnchorsTest, PlacingAChildByCodeBecomesTheNewOriginOfItsAnchors)
{
    TPanel* child = AddChild(kAllSides);
    FParent->SetBounds(0, 0, 400, 300);
    child->SetBounds(30, 40, 100, 100);  // now 270 from the right, 160 from the bottom
    FParent->SetBounds(0, 0, 500, 300);
    // The width is 500 - 30 - 270 = 200; the old right margin of 190 would have given 280. The
    // parent's height is unchanged, so the child's stays 100.
    EXPECT_EQ(PlacementOf(*child), (Placement {30, 40, 200, 100}));
}

TEST_F(AnchorsTest, AnchoredChildrenOfAnAnchoredChildFollowInTurn)
{
    TPanel* middle = AddChild(kAllSides);
    auto* inner = new TPanel(FForm.get());
    inner->SetParent(middle);
    inner->SetBounds(5, 5, 90, 40);
    inner->SetAnchors(kAllSides);
    FParent->SetBounds(0, 0, 400, 300);
    EXPECT_EQ(PlacementOf(*middle), (Placement {10, 20, 200, 150}));
    // The inner panel's margins are 5 on every side of the 100 x 50 middle one, so at 200 x 150 it
    // becomes 190 x 140.
    EXPECT_EQ(PlacementOf(*inner), (Placement {5, 5, 190, 140}));
}

TEST_F(AnchorsTest, ResizingTheWindowResizesThePanelThatFillsItToItsMargins)
{
    // The shear window's panel: 5 from the left, right and bottom, 70 from the top.
    FForm->SetClientWidth(354);
    FForm->SetClientHeight(326);
    auto* panel = new TPanel(FForm.get());
    panel->SetParent(FForm.get());
    panel->SetBounds(5, 70, FForm->ClientWidth() - 10, FForm->ClientHeight() - 75);
    panel->SetAnchors(kAllSides);
    EXPECT_EQ(PlacementOf(*panel), (Placement {5, 70, 344, 251}));

    // As the user would: the window is resized by the window system, not by the form.
    WidgetOf(*FForm).resize(500, 400);
    Settle();
    EXPECT_EQ(FForm->ClientWidth(), 500);
    EXPECT_EQ(FForm->ClientHeight(), 400);
    EXPECT_EQ(PlacementOf(*panel), (Placement {5, 70, 490, 325}));
    EXPECT_EQ(WidgetOf(*panel).geometry(), QRect(5, 70, 490, 325));
}

TEST(Bounds, SizesNeverGoBelowZero)
{
    TPanel panel(nullptr);
    panel.SetBounds(3, 4, -5, -7);
    EXPECT_EQ(PlacementOf(panel), (Placement {3, 4, 0, 0}));
    panel.SetWidth(12);
    panel.SetHeight(-1);
    // Each setter clamps only its own size: the width of 12 stays when the height is refused.
    EXPECT_EQ(PlacementOf(panel), (Placement {3, 4, 12, 0}));
    TForm form(nullptr);
    form.SetClientWidth(-20);
    EXPECT_EQ(form.ClientWidth(), 0);
}

}  // namespace
