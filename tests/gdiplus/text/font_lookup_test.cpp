// Family lookup, face choice and metrics under the test fonts "with-arial-black", where DejaVu
// Sans Bold is installed as the one face of a family "Arial Black", style Regular.

#include "font_file_tables.h"
#include "font_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace gdiplus_engine;

namespace {

std::string Printable(std::u16string_view text)
{
    std::string out;
    for (char16_t unit : text)
        out += unit >= 0x20 && unit < 0x7F ? std::string(1, static_cast<char>(unit)) : "\\u" + std::to_string(unit);
    return "\"" + out + "\"";
}

struct LookupCase {
    std::u16string_view name;
    FontResult expected;
};

// Letter case never matters; blanks always do (fontconfig's own comparison ignores them);
// no similar family stands in for a missing one.
constexpr LookupCase kLookups[] = {
    {u"Arial Black", FontResult::Ok},
    {u"arial black", FontResult::Ok},
    {u"ARIAL bLACK", FontResult::Ok},
    {u"ArialBlack", FontResult::NotInstalled},
    {u"Arial  Black", FontResult::NotInstalled},
    {u" Arial Black", FontResult::NotInstalled},
    {u"Arial", FontResult::NotInstalled},
    {u"Arial Black Regular", FontResult::NotInstalled},
    {u"DejaVu Sans", FontResult::Ok},
    {u"dejavu sans condensed", FontResult::Ok},
    {u"IPA Pゴシック", FontResult::Ok},
    {u"", FontResult::NotInstalled},
    {std::u16string_view(u"Arial Black\0x", 13), FontResult::NotInstalled},
    {u"Arial Black\xD800", FontResult::NotInstalled},
    {u"sans-serif", FontResult::NotInstalled},
};

TEST(FontLookup, NamesMatchIgnoringCaseOnly)
{
    FontLibrary library;
    for (LookupCase const& row : kLookups) {
        SCOPED_TRACE(Printable(row.name));
        // Twice: the second answer comes from what the library kept.
        for (int pass = 0; pass < 2; ++pass) {
            FontFamilyEntry const* family = nullptr;
            EXPECT_EQ(library.FindFamily(row.name, &family), row.expected);
            EXPECT_EQ(family != nullptr, row.expected == FontResult::Ok);
        }
    }
}

TEST(FontLookup, EverySpellingLeadsToTheOneInstalledFamily)
{
    FontLibrary library;
    FontFamilyEntry const* exact = nullptr;
    FontFamilyEntry const* lower = nullptr;
    ASSERT_EQ(library.FindFamily(u"Arial Black", &exact), FontResult::Ok);
    ASSERT_EQ(library.FindFamily(u"arial black", &lower), FontResult::Ok);
    EXPECT_EQ(exact, lower);
    EXPECT_EQ(library.FamilyName(*lower), u"Arial Black");
}

struct StyleCase {
    std::u16string_view family;
    FontStyleBits style;
    FontResult expected;
};

constexpr StyleCase kStyles[] = {
    // The heavy face is its family's regular and also serves bold; there is no slanted face.
    {u"Arial Black", 0, FontResult::Ok},
    {u"Arial Black", 1, FontResult::Ok},
    {u"Arial Black", 2, FontResult::StyleNotInstalled},
    {u"Arial Black", 3, FontResult::StyleNotInstalled},
    {u"Arial Black", 4 | 8, FontResult::Ok},  // underline and strikeout choose no face
    {u"Arial Black", 16, FontResult::Failed},
    {u"Arial Black", -1, FontResult::Failed},
    {u"DejaVu Sans", 2, FontResult::Ok},
    {u"DejaVu Sans", 3, FontResult::Ok},
    {u"IPAPGothic", 1, FontResult::StyleNotInstalled},
};

TEST(FontLookup, StylesChooseAFaceOrSayNoneIsInstalled)
{
    FontLibrary library;
    for (StyleCase const& row : kStyles) {
        SCOPED_TRACE(Printable(row.family) + " style " + std::to_string(row.style));
        FontFamilyEntry const* family = nullptr;
        ASSERT_EQ(library.FindFamily(row.family, &family), FontResult::Ok);
        FaceMetrics metrics {};
        EXPECT_EQ(library.Metrics(*family, row.style, &metrics), row.expected);
    }
}

TEST(FontMetrics, ComeFromTheFacesOwnTables)
{
    auto const tables = ReadFontFileTables(ARIAL_BLACK_STAND_IN_FILE);
    ASSERT_TRUE(tables) << ARIAL_BLACK_STAND_IN_FILE;
    int const winHeight = tables->winAscent + tables->winDescent;
    int const hheaHeight = tables->hheaAscender - tables->hheaDescender;
    int const lineSpacing = winHeight + std::max(0, tables->hheaLineGap - (winHeight - hheaHeight));

    FontLibrary library;
    FontFamilyEntry const* family = nullptr;
    ASSERT_EQ(library.FindFamily(u"Arial Black", &family), FontResult::Ok);
    FaceMetrics metrics {};
    ASSERT_EQ(library.Metrics(*family, 0, &metrics), FontResult::Ok);
    EXPECT_EQ(metrics.emHeight, tables->unitsPerEm);
    EXPECT_EQ(metrics.cellAscent, tables->winAscent);
    EXPECT_EQ(metrics.cellDescent, tables->winDescent);
    EXPECT_EQ(metrics.lineSpacing, lineSpacing);
    // DejaVu Sans Bold's own values, so that a fault the reader shared with the library would show.
    EXPECT_EQ(metrics.emHeight, 2048);
    EXPECT_EQ(metrics.lineSpacing, 1901 + 483);
}

}  // namespace
