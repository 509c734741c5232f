// Lookups under the test fonts "no-fonts" (no font directory at all) and "without-arial-black"
// (the same fonts as "with-arial-black" with no family renamed). FONTS_CONFIGURATION says which.

#include "font_library.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace gdiplus_engine;

namespace {

constexpr std::string_view kConfiguration = FONTS_CONFIGURATION;

TEST(MissingFonts, ArialBlackIsNotInstalledAndNothingStandsInForIt)
{
    FontLibrary library;
    FontFamilyEntry const* family = nullptr;
    EXPECT_EQ(library.FindFamily(u"Arial Black", &family), FontResult::NotInstalled);
    EXPECT_EQ(family, nullptr);
    EXPECT_EQ(library.FindFamily(u"Arial Black", &family), FontResult::NotInstalled);
}

TEST(MissingFonts, TheOtherFamiliesAreThereOnlyWhenFontsAre)
{
    FontLibrary library;
    FontFamilyEntry const* family = nullptr;
    FontResult const dejaVu = library.FindFamily(u"DejaVu Sans", &family);
    if (kConfiguration == "no-fonts") {
        EXPECT_EQ(dejaVu, FontResult::NotInstalled);
        return;
    }
    ASSERT_EQ(dejaVu, FontResult::Ok);
    // Without the renaming DejaVu Sans Bold is DejaVu Sans's bold again.
    FaceMetrics metrics {};
    EXPECT_EQ(library.Metrics(*family, 1, &metrics), FontResult::Ok);
}

}  // namespace
