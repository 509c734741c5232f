// What the panel tells a screen reader: a picture named after the area it is, described by the
// shear and the corners the rectangle's corners land on, relative to the panel's centre, as
// the painting puts them (the pictures themselves are checked in my_panel_picture_test).

#include <MyPanel.h>
#include <widget_test_support.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using vcl::test::ReadAccessible;

struct DescriptionCase {
    const char* name;
    float x, y;
    const char* shear;
    const char* corners;
};
constexpr DescriptionCase kDescriptions[] = {
    {"unsheared", 0.0f, 0.0f, "x' = x + 0.00 y, y' = 0.00 x + y", "(0, 0), (130, 0), (130, 100), (0, 100)"},
    {"x 1: the bottom edge moves 100 right", 1.0f, 0.0f, "x' = x + 1.00 y, y' = 0.00 x + y",
        "(0, 0), (130, 0), (230, 100), (100, 100)"},
    {"y -0.5: the right edge moves 65 up", 0.0f, -0.5f, "x' = x + 0.00 y, y' = -0.50 x + y",
        "(0, 0), (130, -65), (130, 35), (0, 100)"},
    {"one step each: tenths of a pixel", 0.01f, 0.01f, "x' = x + 0.01 y, y' = 0.01 x + y",
        "(0, 0), (130, 1.3), (131, 101.3), (1, 100)"},
    {"both ends of the range", -3.0f, 3.0f, "x' = x - 3.00 y, y' = 3.00 x + y",
        "(0, 0), (130, 390), (-170, 490), (-300, 100)"},
};

TEST(MyPanelDescription, IsANamedPictureDescribedByItsShearAndCorners)
{
    std::unique_ptr<TForm> form = vcl::test::ShowForm(354, 326);
    auto* panel = new TMyPanel(form.get());
    panel->SetParent(form.get());
    EXPECT_EQ(panel->AccessibleRole(), arGraphic);
    EXPECT_EQ(ReadAccessible(*panel).name, u"平行四辺形の描画領域");
    for (const DescriptionCase& c : kDescriptions) {
        SCOPED_TRACE(c.name);
        panel->SetXAddValue(c.x);
        panel->SetYAddValue(c.y);
        vcl::test::Settle();  // the paint that says whether the word is drawn
        const UnicodeString expected
            = vcl::FromUtf8(std::string(c.shear) + "; corners " + c.corners + "; the word KAVRIN is drawn");
        EXPECT_EQ(panel->AccessibleDescription(), expected);
        // What a screen reader reads: the description as the last factor write left it, once
        // the writes settle.
        vcl::test::SettleDescriptions();
        EXPECT_EQ(ReadAccessible(*panel).description, expected);
    }
}

}  // namespace
