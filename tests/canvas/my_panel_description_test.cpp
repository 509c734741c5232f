// What the panel tells a screen reader: a picture named after the area it is, described by the
// shear and where the rectangle's corners land relative to the panel's centre, as the painting
// puts them (the pictures themselves are checked in my_panel_picture_test; the wording in both
// languages in my_panel_summary_test).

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
    const char* corners;  // those that move, clockwise from the top right
};
constexpr DescriptionCase kDescriptions[] = {
    {"unsheared", 0.0f, 0.0f, "x becomes x plus 0.00 times y, and y becomes y plus 0.00 times x.",
        "the top right corner lands 130 right, the bottom right corner 130 right and 100 down, and the bottom "
        "left corner 100 down"},
    {"x 1: the bottom edge moves 100 right", 1.0f, 0.0f,
        "x becomes x plus 1.00 times y, and y becomes y plus 0.00 times x.",
        "the top right corner lands 130 right, the bottom right corner 230 right and 100 down, and the bottom "
        "left corner 100 right and 100 down"},
    {"y -0.5: the right edge moves 65 up", 0.0f, -0.5f,
        "x becomes x plus 0.00 times y, and y becomes y minus 0.50 times x.",
        "the top right corner lands 130 right and 65 up, the bottom right corner 130 right and 35 down, and the "
        "bottom left corner 100 down"},
    {"one step each: tenths of a pixel", 0.01f, 0.01f,
        "x becomes x plus 0.01 times y, and y becomes y plus 0.01 times x.",
        "the top right corner lands 130 right and 1.3 down, the bottom right corner 131 right and 101.3 down, and "
        "the bottom left corner 1 right and 100 down"},
    {"both ends of the range", -3.0f, 3.0f, "x becomes x minus 3.00 times y, and y becomes y plus 3.00 times x.",
        "the top right corner lands 130 right and 390 down, the bottom right corner 170 left and 490 down, and "
        "the bottom left corner 300 left and 100 down"},
};

TEST(MyPanelDescription, IsANamedPictureDescribedByItsShearAndCorners)
{
    std::unique_ptr<TForm> form = vcl::test::ShowForm(354, 326);
    auto* panel = new TMyPanel(form.get());
    panel->SetParent(form.get());
    EXPECT_EQ(panel->AccessibleRole(), arGraphic);
    EXPECT_EQ(ReadAccessible(*panel).name, u"parallelogram drawing area") << "English, as the test's environment says";
    for (const DescriptionCase& c : kDescriptions) {
        SCOPED_TRACE(c.name);
        panel->SetXAddValue(c.x);
        panel->SetYAddValue(c.y);
        vcl::test::Settle();  // the paint that says whether the word is drawn
        const UnicodeString expected = vcl::FromUtf8(std::string(c.shear) + " The top left corner stays at the centre, "
            + c.corners + ". The word KAVRIN is drawn.");
        EXPECT_EQ(panel->AccessibleDescription(), expected);
        // What a screen reader reads: the description as the last factor write left it, once
        // the writes settle.
        vcl::test::SettleDescriptions();
        EXPECT_EQ(ReadAccessible(*panel).description, expected);
    }
}

}  // namespace
