// The word: drawn when the "Arial Black" family is installed, left out cleanly (with everything
// else still drawn) when it is not, and the panel's description says which. Built twice, once
// under each test font configuration.

#include "panel_picture.h"

#include <MyPanel.h>
#include <widget_test_support.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using shear::test::kBlack;
using shear::test::kFigure;
using shear::test::kWhite;
using shear::test::PanelPicture;

TEST(MyPanelWord, WordIsDrawnExactlyWhenItsFontIsInstalled)
{
    PanelPicture picture(344, 251, 0.0f, 0.0f);
    picture.Save(WORD_EXPECTED ? "panel-with-word" : "panel-without-word");
    // The band through the ellipse's middle where the letters sit; without them it is white.
    int letterPixels = picture.Count(20, 40, 110, 60, kFigure);
    if (WORD_EXPECTED)
        EXPECT_GT(letterPixels, 300);
    else
        EXPECT_EQ(letterPixels, 0);

    // Where the word would be, the ellipse's inside is all white without it.
    if (!WORD_EXPECTED)
        EXPECT_EQ(picture.Count(20, 35, 110, 65, kWhite), 91 * 31);

    // Everything else is there either way: the outline's far corner and edges, the hatched
    // corners (the hatch's cells, fixed to the buffer), the axes.
    EXPECT_EQ(picture.At(130, 100), kFigure);
    EXPECT_EQ(picture.At(130, 50), kFigure);
    EXPECT_EQ(picture.At(65, 100), kFigure);
    EXPECT_EQ(picture.HatchMismatches(2, 2, 9, 9), "");
    EXPECT_EQ(picture.At(0, -125), kBlack);
    EXPECT_EQ(picture.At(-172, 0), kBlack);
    EXPECT_EQ(picture.At(-50, -50), kWhite);
}

TEST(MyPanelWord, DescriptionSaysWhetherTheWordIsDrawn)
{
    std::unique_ptr<TForm> form = vcl::test::ShowForm(354, 326);
    auto* panel = new TMyPanel(form.get());
    panel->SetParent(form.get());
    const UnicodeString description = panel->AccessibleDescription();
    const UnicodeString drawn = u"; the word KAVRIN is drawn";
    const UnicodeString leftOut = u"; the word KAVRIN is left out: the font Arial Black is not installed";
    EXPECT_TRUE(description.ends_with(WORD_EXPECTED ? drawn : leftOut));
}

}  // namespace
