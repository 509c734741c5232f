// Under the test fonts without a family named "Arial Black": the family is not found and no
// object is made, and a string in that family adds nothing to a path, which keeps what it held.
// (The panel drawn without the word is tested with the panel, in tests/canvas.)

#include <gdiplus_objects.h>

#include <gtest/gtest.h>

namespace {

TEST(MissingFont, FamilyIsNotFoundAndNoObjectIsMade)
{
    auto* stale = reinterpret_cast<GpFontFamily*>(0x1);
    GpFontFamily* family = stale;
    EXPECT_EQ(GdipCreateFontFamilyFromName(u"Arial Black", nullptr, &family), FontFamilyNotFound);
    EXPECT_EQ(family, nullptr);

    TGPFontFamily wrapper(u"Arial Black");
    EXPECT_FALSE(wrapper.IsAvailable());
    EXPECT_EQ(wrapper.GetLastStatus(), FontFamilyNotFound);
    // Without a family nothing is asked of the font library; the failure is the caller's.
    EXPECT_EQ(wrapper.GetEmHeight(FontStyleRegular), 0);
    EXPECT_EQ(wrapper.GetLastStatus(), InvalidParameter);
}

TEST(MissingFont, StringWithoutFamilyAddsNothing)
{
    TGPFontFamily family(u"Arial Black");
    TGPStringFormat format;
    TGPGraphicsPath path;
    path.AddRectangle(TGPRect(0, 0, 20, 10));
    path.AddEllipse(TGPRect(30, 0, 10, 10));
    EXPECT_EQ(
        path.AddString(u"Hi", -1, &family, FontStyleRegular, 12.0f, TGPRect(0, 0, 40, 20), &format), InvalidParameter);
    EXPECT_EQ(path.GetPointCount(), 17);
    EXPECT_EQ(path.GetLastStatus(), InvalidParameter);
}

}  // namespace
