#include "qt_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "font.h"
#include "qt_conversions.h"

namespace vcl::qt {
namespace {

struct ScriptFaces {
    TFontCharset charset;
    QFontDatabase::WritingSystem writingSystem;
    const char* preferred[3];  // installed by the project's packages, best first
};

// IPA P Gothic is proportional like the user-interface faces Japanese layouts name.
const ScriptFaces kScriptFaces[] = {
    {SHIFTJIS_CHARSET, QFontDatabase::Japanese, {"IPAPGothic", "IPAGothic", nullptr}},
    {HANGEUL_CHARSET, QFontDatabase::Korean, {nullptr, nullptr, nullptr}},
    {GB2312_CHARSET, QFontDatabase::SimplifiedChinese, {nullptr, nullptr, nullptr}},
    {CHINESEBIG5_CHARSET, QFontDatabase::TraditionalChinese, {nullptr, nullptr, nullptr}},
};

void AddIfInstalled(QStringList& families, const QString& family)
{
    if (!family.isEmpty() && !families.contains(family, Qt::CaseInsensitive) && QFontDatabase::hasFamily(family))
        families << family;
}

QStringList LookUpFamilies(const TFont& font)
{
    QStringList families;
    QString named = ToQString(font.Name());
    AddIfInstalled(families, named);
    for (const ScriptFaces& script : kScriptFaces) {
        if (script.charset != font.Charset())
            continue;
        qsizetype before = families.size();
        for (const char* face : script.preferred)
            if (face)
                AddIfInstalled(families, QString::fromLatin1(face));
        // None of the preferred faces: the first installed face that has the script's glyphs.
        if (families.size() == before)
            for (const QString& family : QFontDatabase::families(script.writingSystem))
                if (!families.contains(family, Qt::CaseInsensitive)) {
                    families << family;
                    break;
                }
    }
    // Nothing installed by that name: leave the choice to the font configuration's substitutes.
    if (families.isEmpty())
        families << named;
    return families;
}

// Every control's font is turned into a QFont whenever it changes, and each look-up asks the
// font configuration about each name; the answer for a name and charset is kept for the
// process, as Qt keeps its font database.
QStringList FamiliesFor(const TFont& font)
{
    static std::map<std::pair<std::u16string, int>, QStringList> known;
    auto [found, isNew] = known.try_emplace({font.Name(), int(font.Charset())});
    if (isNew)
        found->second = LookUpFamilies(font);
    return found->second;
}

int PixelSizeFor(const QFont& font, int height)
{
    if (height < 0)
        return -height;
    // A cell height: scale the em so that ascent plus descent comes to it.
    constexpr qreal kProbe = 100;
    QFont probe = font;
    probe.setPixelSize(int(kProbe));
    qreal cell = QFontMetricsF(probe).height();
    return cell > 0 ? std::max(1, int(std::lround(height * kProbe / cell))) : height;
}

}  // namespace

QFont ToQFont(const TFont& font)
{
    QFont result;
    result.setFamilies(FamiliesFor(font));
    result.setBold(font.Style().Contains(fsBold));
    result.setItalic(font.Style().Contains(fsItalic));
    result.setUnderline(font.Style().Contains(fsUnderline));
    result.setStrikeOut(font.Style().Contains(fsStrikeOut));
    if (font.Height() != 0)
        result.setPixelSize(PixelSizeFor(result, font.Height()));
    return result;
}

}  // namespace vcl::qt
