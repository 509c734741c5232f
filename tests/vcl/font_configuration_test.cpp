// The Qt backend loads the process's font configuration itself, as fontconfig would but without
// parsing the template folder's descriptions (backends/qt/font_configuration.cpp). What it makes current
// must be what fontconfig's own load gives: the same files read, the same font folders and
// caches, the same fonts, and the same answer to every query the program and the toolkit make.
// Run under the test configuration and under the system's own (see CMakeLists.txt).

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backends/qt/font_configuration.h"

namespace {

std::vector<std::string> Sorted(FcStrList* list)
{
    std::vector<std::string> items;
    if (list) {
        while (FcChar8* item = FcStrListNext(list))
            items.emplace_back(reinterpret_cast<const char*>(item));
        FcStrListDone(list);
    }
    std::sort(items.begin(), items.end());
    return items;
}

std::string FileOf(FcPattern* font)
{
    FcChar8* file = nullptr;
    int index = 0;
    if (!font || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
        return "(none)";
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return std::string(reinterpret_cast<const char*>(file)) + ":" + std::to_string(index);
}

std::vector<std::string> Fonts(FcConfig* config)
{
    std::vector<std::string> files;
    if (FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem))
        for (int i = 0; i < fonts->nfont; ++i)
            files.push_back(FileOf(fonts->fonts[i]));
    std::sort(files.begin(), files.end());
    return files;
}

// Families as the panel asks for them (by exact family), and as the toolkit asks for its user
// interface and fallback fonts (generic names, with a language).
constexpr const char* kQueries[]
    = {"Arial Black", "DejaVu Sans:bold", "IPAPGothic", "sans-serif", "serif", "monospace", "sans-serif:lang=ja"};

std::string Match(FcConfig* config, const char* query)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config, pattern, &result);
    std::string file = FileOf(font);
    if (font)
        FcPatternDestroy(font);
    FcPatternDestroy(pattern);
    return file;
}

TEST(FontConfiguration, IsTheConfigurationFontconfigItselfLoads)
{
    vcl::qt::LoadFontConfiguration();
    FcConfig* ours = FcConfigReference(nullptr);  // the current one
    FcConfig* fontconfigs = FcInitLoadConfigAndFonts();
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(fontconfigs, nullptr);
    EXPECT_NE(ours, fontconfigs);

    EXPECT_EQ(Sorted(FcConfigGetConfigFiles(ours)), Sorted(FcConfigGetConfigFiles(fontconfigs)));
    EXPECT_EQ(Sorted(FcConfigGetFontDirs(ours)), Sorted(FcConfigGetFontDirs(fontconfigs)));
    EXPECT_EQ(Sorted(FcConfigGetCacheDirs(ours)), Sorted(FcConfigGetCacheDirs(fontconfigs)));
    EXPECT_EQ(FcConfigGetRescanInterval(ours), FcConfigGetRescanInterval(fontconfigs));
    const std::vector<std::string> fonts = Fonts(ours);
    EXPECT_FALSE(fonts.empty());
    EXPECT_EQ(fonts, Fonts(fontconfigs));
    for (const char* query : kQueries) {
        SCOPED_TRACE(query);
        EXPECT_EQ(Match(ours, query), Match(fontconfigs, query));
    }

    FcConfigDestroy(fontconfigs);
    FcConfigDestroy(ours);
}

}  // namespace
