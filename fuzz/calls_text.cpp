// Font families, string formats and strings added to paths.

#include "flat_api_calls_p.h"
#include "hostile_values.h"

namespace flat_api_fuzz {

namespace {

// Not a collection this layer made (it makes none): only its address is ever passed.
int gForeignCollection;

void CreateFontFamilyFromName(Program& p)
{
    CreateInto(
        p, p.families, "GdipCreateFontFamilyFromName",
        [&](GpFontFamily** out) {
            // Being null is a flag beside the text, not an empty text, so a null name and an empty
            // name remain two different cases.
            HostileString name = HostileText(p.input);
            // About one draw in sixteen passes a collection that is not null; the others pass
            // null, the usual way to ask for the installed fonts.
            bool foreignCollection = p.input.Below(16) == 0;
            auto* collection = foreignCollection ? reinterpret_cast<GpFontCollection*>(&gForeignCollection) : nullptr;
            // The string object lives until the lambda returns, which keeps the c_str() pointer
            // good for the call.
            return GdipCreateFontFamilyFromName(name.null ? nullptr : name.text.c_str(), collection, out);
        },
        GdipDeleteFontFamily);
}

void DeleteFontFamily(Program& p) { DeleteFrom(p, p.families, "GdipDeleteFontFamily", GdipDeleteFontFamily); }

void GetFamilyName(Program& p)
{
    GpFontFamily* family = p.families.Pick(p.input);
    bool nullName = p.input.Below(8) == 0;
    auto language = LANGID(HostileInteger(p.input));
    // The function takes no buffer length. Its contract is a buffer of LF_FACESIZE characters, so
    // this array must not be made smaller.
    WCHAR name[LF_FACESIZE];
    WCHAR* out = nullName ? nullptr : name;
    GpStatus status = GdipGetFamilyName(family, out, language);
    // Only the family is given as the condition: a null name is not treated as a missing argument.
    // The comparison below then repeats the call with the real buffer, the same family and the
    // same language.
    p.Check(status, "GdipGetFamilyName", family);
    // No name buffer is answered as a buffer is: Ok for a usable family.
    if (nullName && status != GdipGetFamilyName(family, name, language))
        Broken("GdipGetFamilyName", "a null name buffer gets the status a buffer gets");
}

void GetFamilyMetric(Program& p)
{
    GpFontFamily* family = p.families.Pick(p.input);
    std::size_t which = p.input.Below(4);
    INT style = HostileEnumValue(p.input);
    // The four getters share one signature, so a single function pointer can stand for them: 0 is
    // the em height, 1 the ascent, 2 the descent and 3 the line spacing. They report under one
    // common name.
    auto metric = which == 0 ? GdipGetEmHeight
        : which == 1         ? GdipGetCellAscent
        : which == 2         ? GdipGetCellDescent
                             : GdipGetLineSpacing;
    CheckRead<UINT16>(p, family, "GdipGet<metric>", [&](UINT16* out) { return metric(family, style, out); });
}

void CreateStringFormat(Program& p)
{
    CreateInto(
        p, p.formats, "GdipCreateStringFormat",
        [&](GpStringFormat** out) {
            // Half of the draws take an arbitrary integer, the other half exactly one of the low
            // 16 bits: a draw of 12 gives 1 << 12 = 4096. Single bits reach individual flags that
            // arbitrary numbers would seldom isolate.
            INT flags = p.input.Below(2) == 0 ? HostileInteger(p.input) : INT(1 << p.input.Below(16));
            auto language = LANGID(HostileInteger(p.input));
            return GdipCreateStringFormat(flags, language, out);
        },
        GdipDeleteStringFormat);
}

void DeleteStringFormat(Program& p) { DeleteFrom(p, p.formats, "GdipDeleteStringFormat", GdipDeleteStringFormat); }

void SetStringFormatAlignment(Program& p)
{
    GpStringFormat* format = p.formats.Pick(p.input);
    // Chooses between the two setters, which take the same arguments and report under one shared
    // name.
    bool line = p.input.Below(2) == 0;
    auto align = StringAlignment(HostileEnumValue(p.input));
    GpStatus status = line ? GdipSetStringFormatLineAlign(format, align) : GdipSetStringFormatAlign(format, align);
    p.Check(status, "GdipSetStringFormat(Line)Align", format);
}

void ReadStringFormat(Program& p)
{
    // The format is picked before the property to read, in the same order as in the pen and hatch
    // read-backs.
    GpStringFormat* format = p.formats.Pick(p.input);
    switch (p.input.Below(3)) {
    case 0:
        CheckRead<StringAlignment>(p, format, "GdipGetStringFormatAlign",
            [&](StringAlignment* out) { return GdipGetStringFormatAlign(format, out); });
        break;
    case 1:
        CheckRead<StringAlignment>(p, format, "GdipGetStringFormatLineAlign",
            [&](StringAlignment* out) { return GdipGetStringFormatLineAlign(format, out); });
        break;
    default:
        CheckRead<INT>(
            p, format, "GdipGetStringFormatFlags", [&](INT* out) { return GdipGetStringFormatFlags(format, out); });
    }
}

// A string in a layout rectangle or none, with a family, a format or the default one (null),
// a style and an em size from the hostile tables.
void AddPathString(Program& p)
{
    GpPath* path = p.paths.Pick(p.input);
    HostileString text = HostileText(p.input);
    // The length is drawn with the text at hand, even if a null string is passed in the end, so
    // the draws after it do not depend on that.
    INT length = HostileLength(p.input, text.text);
    GpFontFamily* family = p.families.Pick(p.input);
    INT style = HostileEnumValue(p.input);
    REAL emSize = HostileReal(p.input);
    bool nullRect = p.input.Below(8) == 0;
    GpRect rect {};
    // Filled in whether or not the rectangle is used, which keeps the choice of format at the same
    // place in the input.
    rect.X = HostileInteger(p.input);
    rect.Y = HostileInteger(p.input);
    rect.Width = HostileInteger(p.input);
    rect.Height = HostileInteger(p.input);
    GpStringFormat* format = p.formats.Pick(p.input);
    // Points into text, a local that outlives the call below.
    const WCHAR* string = text.null ? nullptr : text.text.c_str();
    const GpRect* layout = nullRect ? nullptr : &rect;
    // The format is left out of AllGiven because null is a proper choice for it. The path, string,
    // family and layout are required; length, style and em size are not part of the condition.
    p.Check(GdipAddPathStringI(path, string, length, family, style, emSize, layout, format), "GdipAddPathStringI",
        AllGiven(path, string, family, layout));
}

// The entries are matched by CallNumber, so a row must pair the number with the function of the
// same name, or saved inputs would run another call.
constexpr NumberedCall kCalls[] = {
    {CallNumber::CreateFontFamilyFromName, CreateFontFamilyFromName},
    {CallNumber::DeleteFontFamily, DeleteFontFamily},
    {CallNumber::GetFamilyName, GetFamilyName},
    {CallNumber::GetFamilyMetric, GetFamilyMetric},
    {CallNumber::CreateStringFormat, CreateStringFormat},
    {CallNumber::DeleteStringFormat, DeleteStringFormat},
    {CallNumber::SetStringFormatAlignment, SetStringFormatAlignment},
    {CallNumber::ReadStringFormat, ReadStringFormat},
    {CallNumber::AddPathString, AddPathString},
};

}  // namespace

// The only way out of this unnamed namespace: the functions above are reached through the table.
std::span<const NumberedCall> TextCalls() { return kCalls; }

}  // namespace flat_api_fuzz
