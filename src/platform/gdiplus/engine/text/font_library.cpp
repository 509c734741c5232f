#include "font_library.h"

#include "face_cache.h"
#include "face_selection.h"
#include "family_lookup.h"
#include "font_family_entry.h"
#include "string_outline.h"
#include "text_codec.h"
#include "text_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace gdiplus_engine {

struct FontLibrary::State {
    FamilyLookup lookup;
    FaceCache faces;
    // Every family found so far; entries are never removed, so the pointers handed out stay
    // valid for the life of the library.
    std::vector<std::unique_ptr<FontFamilyEntry>> families;
    // Every name asked for, exactly as asked, with its family or null for "not installed".
    std::map<std::u16string, FontFamilyEntry const*, std::less<>> answers;
    // The face chosen for each family and style asked for, or why there is none, so that a
    // string after the first neither chooses nor looks up its face again.
    struct Choice {
        OpenFace const* face;
        FontResult result;
    };
    std::map<std::pair<FontFamilyEntry const*, FontStyleBits>, Choice> choices;
    // Working storage for laying out strings, reused by every call.
    StringOutlineScratch outlineScratch;
    // The outline of the last string laid out: a window paints the same word in the same place
    // paint after paint, and the outline of a string in a face at a size and place cannot change.
    std::vector<OutlinePoint> newPoints;
    std::vector<std::uint8_t> newTypes;
    struct LaidOut {
        OpenFace const* face = nullptr;  // null: newPoints holds no complete outline
        std::u16string text;
        float emSize = 0.0f;
        TextLayout layout {};

        bool Is(OpenFace const* f, std::u16string_view t, float size, TextLayout const& l) const
        {
            return face == f && text == t && emSize == size && layout == l;
        }
    } laidOut;

    // The face of family that serves style, opened, or the reason there is none.
    FontResult ChooseFace(FontFamilyEntry const& family, FontStyleBits style, OpenFace const** face);
    // The known family of the same name if there is one, else family, now kept.
    FontFamilyEntry const* Keep(FontFamilyEntry&& family);
};

FontResult FontLibrary::State::ChooseFace(FontFamilyEntry const& family, FontStyleBits style, OpenFace const** face)
{
    // FIXME: Underline and strikeout are accepted but not drawn.
    if ((style & ~kKnownStyleBits) != 0)
        return FontResult::Failed;
    auto [slot, isNew] = choices.try_emplace({&family, style}, Choice {nullptr, FontResult::StyleNotInstalled});
    if (isNew) {
        if (std::optional<std::size_t> const chosen = SelectFace(family.faces, style)) {
            slot->second.face = faces.Open(family.faces[*chosen]);
            slot->second.result = slot->second.face ? FontResult::Ok : FontResult::Failed;
        }
    }
    *face = slot->second.face;
    return slot->second.result;
}

FontFamilyEntry const* FontLibrary::State::Keep(FontFamilyEntry&& family)
{
    // "arial black" and "Arial Black" are one family: both names lead to the same entry.
    for (auto const& known : families) {
        if (FamilyLookup::SameName(known->name, family.name))
            return known.get();
    }
    families.push_back(std::make_unique<FontFamilyEntry>(std::move(family)));
    return families.back().get();
}

FontLibrary::FontLibrary() : state_(std::make_unique<State>()) { }

FontLibrary::~FontLibrary() = default;

FontResult FontLibrary::FindFamily(std::u16string_view name, FontFamilyEntry const** family)
{
    if (auto const answer = state_->answers.find(name); answer != state_->answers.end()) {
        *family = answer->second;
        return answer->second ? FontResult::Ok : FontResult::NotInstalled;
    }
    FontFamilyEntry found;
    std::optional<std::string> const utf8Name = text_codec::Utf16ToUtf8(name);
    FontResult const result = utf8Name ? state_->lookup.Find(*utf8Name, found) : FontResult::NotInstalled;
    // A failure of fontconfig itself is not an answer about the name, so it is not kept.
    if (result == FontResult::Failed)
        return result;
    FontFamilyEntry const* entry = result == FontResult::Ok ? state_->Keep(std::move(found)) : nullptr;
    state_->answers.emplace(name, entry);
    *family = entry;
    return result;
}

std::u16string FontLibrary::FamilyName(FontFamilyEntry const& family) const
{
    return text_codec::Utf8ToUtf16(family.name);
}

FontResult FontLibrary::Metrics(FontFamilyEntry const& family, FontStyleBits style, FaceMetrics* metrics)
{
    OpenFace const* face = nullptr;
    FontResult const result = state_->ChooseFace(family, style, &face);
    if (result == FontResult::Ok)
        *metrics = face->metrics;
    return result;
}

FontResult FontLibrary::AppendString(FontFamilyEntry const& family, FontStyleBits style, std::u16string_view text,
    float emSize, TextLayout const& layout, std::vector<OutlinePoint>& points, std::vector<std::uint8_t>& types)
{
    bool const layoutIsFinite = std::isfinite(layout.x) && std::isfinite(layout.y) && std::isfinite(layout.width)
        && std::isfinite(layout.height);
    if (!std::isfinite(emSize) || emSize <= 0.0f || !layoutIsFinite || !IsKnownAlignment(layout.horizontal)
        || !IsKnownAlignment(layout.vertical))
        return FontResult::Failed;
    OpenFace const* face = nullptr;
    if (FontResult const result = state_->ChooseFace(family, style, &face); result != FontResult::Ok)
        return result;
    if (text.empty())
        return FontResult::Ok;

    // Built aside and appended only when complete, so a failure leaves the caller's path as it was.
    std::vector<OutlinePoint>& newPoints = state_->newPoints;
    std::vector<std::uint8_t>& newTypes = state_->newTypes;
    State::LaidOut& laidOut = state_->laidOut;
    if (!laidOut.Is(face, text, emSize, layout)) {
        laidOut.face = nullptr;
        newPoints.clear();
        newTypes.clear();
        if (!AppendStringOutline(*face, text, emSize, layout, state_->outlineScratch, newPoints, newTypes))
            return FontResult::Failed;
        // A size or place so large that a point leaves float's range gives no usable path.
        if (!std::all_of(newPoints.begin(), newPoints.end(),
                [](OutlinePoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }))
            return FontResult::Failed;
        laidOut.text.assign(text);
        laidOut.face = face;
        laidOut.emSize = emSize;
        laidOut.layout = layout;
    }
    // Reserving both first means neither insertion below can throw, so both happen or neither.
    points.reserve(points.size() + newPoints.size());
    types.reserve(types.size() + newTypes.size());
    points.insert(points.end(), newPoints.begin(), newPoints.end());
    types.insert(types.end(), newTypes.begin(), newTypes.end());
    return FontResult::Ok;
}

}  // namespace gdiplus_engine
