// The word: drawn when the "Arial Black" family is installed, left out cleanly (with everything
// else still drawn) when it is not or gives no outline, and the panel's description says which.
// Built three times, once under each of those test font configurations.

#include "panel_picture.h"

#include <MyPanel.h>
#include <widget_test_support.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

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
    if (WORD_EXPECTED) {
        EXPECT_GT(letterPixels, 300);
    } else {
        EXPECT_EQ(letterPixels, 0);
        // Where the word would be, the ellipse's inside is all white without it.
        EXPECT_EQ(picture.Count(20, 35, 110, 65, kWhite), 91 * 31);
    }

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

// The description says what the last paint did with the word, which the family lookup alone
// cannot tell: under italic-arial-black the family is installed and still gives no outline
// for a regular string.
TEST(MyPanelWord, DescriptionSaysWhatThePaintDidWithTheWord)
{
    std::unique_ptr<TForm> form = vcl::test::ShowForm(354, 326);
    TMyPanel unpainted(form.get());
    EXPECT_TRUE(unpainted.AccessibleDescription().ends_with(u" The picture is not painted yet."));

    PanelPicture picture(344, 251, 0.0f, 0.0f);
    const UnicodeString description = picture.Panel().AccessibleDescription();
    const UnicodeString expected = vcl::FromUtf8(" " WORD_CLAUSE);
    EXPECT_TRUE(description.ends_with(expected)) << std::string(description.begin(), description.end());
}

}  // namespace
