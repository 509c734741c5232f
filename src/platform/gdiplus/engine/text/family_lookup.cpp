#include "family_lookup.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace gdiplus_engine {

namespace {

template<auto Destroy>
struct Release {
    void operator()(auto* object) const noexcept { Destroy(object); }
};
using Pattern = std::unique_ptr<FcPattern, Release<FcPatternDestroy>>;
using ObjectSet = std::unique_ptr<FcObjectSet, Release<FcObjectSetDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Release<FcFontSetDestroy>>;

FcChar8 const* AsFcString(std::string const& text) { return reinterpret_cast<FcChar8 const*>(text.c_str()); }

int IntegerOr(FcPattern* font, char const* object, int fallback)
{
    int value = 0;
    return FcPatternGetInteger(font, object, 0, &value) == FcResultMatch ? value : fallback;
}

bool BoolOr(FcPattern* font, char const* object, bool fallback)
{
    FcBool value = FcFalse;
    return FcPatternGetBool(font, object, 0, &value) == FcResultMatch ? value != FcFalse : fallback;
}

// The family name of font that equals name letter case aside, or null. A face may carry
// several family names (a localised one, a broader one such as "DejaVu Sans" beside
// "DejaVu Sans Condensed"); any of them counts.
FcChar8 const* MatchingFamilyName(FcPattern* font, std::string const& name)
{
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(family, AsFcString(name)) == 0)
            return family;
    }
    return nullptr;
}

FaceDescription Describe(FcPattern* font, FcChar8 const* file)
{
    FaceDescription face;
    face.file = reinterpret_cast<char const*>(file);
    face.index = IntegerOr(font, FC_INDEX, 0);
    face.weightClass = FcWeightToOpenType(IntegerOr(font, FC_WEIGHT, FC_WEIGHT_REGULAR));
    face.slant = IntegerOr(font, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN ? FaceSlant::Slanted : FaceSlant::Upright;
    face.widthPercent = IntegerOr(font, FC_WIDTH, FC_WIDTH_NORMAL);
    return face;
}

}  // namespace

FamilyLookup::~FamilyLookup()
{
    // Only our reference to the process's configuration is released. FcFini is not called: it
    // frees fontconfig's process-wide caches under every other user in the process (the widget
    // toolkit's font database among them) and aborts on an assertion while any of them still
    // holds one.
    if (configuration_)
        FcConfigDestroy(configuration_);
}

_FcConfig* FamilyLookup::Configuration()
{
    if (!configurationTried_) {
        configurationTried_ = true;
        // The process's current configuration, the one the widget toolkit's font database reads
        // too: loading one parses every configuration file and reads every cache, the largest
        // part of a program's start, so the process does it once. Loaded here if nobody has yet.
        if (FcConfig* current = FcConfigGetCurrent())
            configuration_ = FcConfigReference(current);
    }
    return configuration_;
}

FontResult FamilyLookup::Find(std::string const& name, FontFamilyEntry& family)
{
    FcConfig* configuration = Configuration();
    if (!configuration)
        return FontResult::Failed;
    if (name.empty() || name.find('\0') != std::string::npos)
        return FontResult::NotInstalled;

    // fontconfig's listing compares family names ignoring blanks as well as case, so it
    // returns a superset; MatchingFamilyName keeps the exact ones.
    Pattern const pattern(FcPatternCreate());
    ObjectSet const objects(FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_OUTLINE,
        FC_VARIABLE, static_cast<char*>(nullptr)));
    if (!pattern || !objects || !FcPatternAddString(pattern.get(), FC_FAMILY, AsFcString(name)))
        return FontResult::Failed;
    FontSet const fonts(FcFontList(configuration, pattern.get(), objects.get()));
    if (!fonts)
        return FontResult::Failed;

    // Each face with the spelling of the name it carries: the first face after sorting gives
    // the family's name as installed.
    std::vector<std::pair<FaceDescription, std::string>> found;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* file = nullptr;
        FcChar8 const* installedName = MatchingFamilyName(font, name);
        // Bitmap faces give no outlines, and a variable font's own entry stands for all of
        // its instances, which fontconfig lists one by one beside it.
        if (!installedName || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch
            || !BoolOr(font, FC_OUTLINE, true) || BoolOr(font, FC_VARIABLE, false))
            continue;
        found.emplace_back(Describe(font, file), reinterpret_cast<char const*>(installedName));
    }
    if (found.empty())
        return FontResult::NotInstalled;
    // fontconfig's order follows its caches; sort so that the same fonts always give the same
    // name and the same choice of face.
    std::sort(found.begin(), found.end(), [](auto const& a, auto const& b) {
        return std::tie(a.first.file, a.first.index) < std::tie(b.first.file, b.first.index);
    });
    family.name = found.front().second;
    family.faces.clear();
    for (auto& face : found)
        family.faces.push_back(std::move(face.first));
    return FontResult::Ok;
}

bool FamilyLookup::SameName(std::string const& left, std::string const& right)
{
    return FcStrCmpIgnoreCase(AsFcString(left), AsFcString(right)) == 0;
}

}  // namespace gdiplus_engine
