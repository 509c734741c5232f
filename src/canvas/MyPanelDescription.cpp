#include "MyPanelDescription.h"

#include <string>

namespace shear {
namespace {

struct Wording {
    // printf formats: the variable, the other variable, the factor's size
    const char* xBecomesPlus;
    const char* xBecomesMinus;
    const char* yBecomesPlus;
    const char* yBecomesMinus;
    const char* matrix;  // printf format: what x becomes, then what y becomes
    const char* right;  // printf formats: a distance
    const char* left;
    const char* down;
    const char* up;
    const char* both;  // printf format: across, then along
    const char* atCentre;
    const char* corners;  // printf format: the three corners that move, clockwise from the top right
    const char* notPainted;
    const char* drawn;  // printf formats: the word, then the font
    const char* fontMissing;
    const char* notAdded;
};

constexpr Wording kEnglish {
    "x becomes x plus %s times y",
    "x becomes x minus %s times y",
    "y becomes y plus %s times x",
    "y becomes y minus %s times x",
    "%s, and %s. ",
    "%s right",
    "%s left",
    "%s down",
    "%s up",
    "%s and %s",
    "at the centre",
    "The top left corner stays at the centre, the top right corner lands %s, the bottom right corner %s, "
    "and the bottom left corner %s. ",
    "The picture is not painted yet.",
    "The word %s is drawn.",
    "The word %s is left out, because the font %s is not installed.",
    "The word %s is left out, because the font %s gave no outline for it.",
};

constexpr Wording kJapanese {
    "x は x に y の%s倍を足した値",
    "x は x から y の%s倍を引いた値",
    "y は y に x の%s倍を足した値",
    "y は y から x の%s倍を引いた値",
    "%s、%sになります。",
    "右に%s",
    "左に%s",
    "下に%s",
    "上に%s",
    "%sと%s",
    "中心",
    "左上の角は中心のまま、右上の角は%s、右下の角は%s、左下の角は%sのところに来ます。",
    "まだ描かれていません。",
    "%s の文字が描かれています。",
    "%s の文字は、フォント %s がないため描かれていません。",
    "%s の文字は、フォント %s から字形が得られないため描かれていません。",
};

std::string Term(float factor, const char* plus, const char* minus)
{
    const std::string size = FactorSize(factor);
    return Formatted(factor < 0.0f && size != "0.00" ? minus : plus, size.c_str());
}

// Where a point lies from the centre: "205 right and 100 down", "130 right", "at the centre".
std::string Place(float x, float y, const Wording& words)
{
    const std::string across = DistanceSize(x);
    const std::string along = DistanceSize(y);
    std::string horizontal = across == "0" ? "" : Formatted(x < 0.0f ? words.left : words.right, across.c_str());
    std::string vertical = along == "0" ? "" : Formatted(y < 0.0f ? words.up : words.down, along.c_str());
    if (horizontal.empty() && vertical.empty())
        return words.atCentre;
    if (horizontal.empty() || vertical.empty())
        return horizontal + vertical;
    return Formatted(words.both, horizontal.c_str(), vertical.c_str());
}

std::string Word(WordOutcome outcome, const Wording& words)
{
    const std::string word = Ascii(kWord);
    const std::string family = Ascii(kWordFontFamily);
    switch (outcome) {
    case WordOutcome::NotPainted: return words.notPainted;
    case WordOutcome::Drawn: return Formatted(words.drawn, word.c_str());
    case WordOutcome::FontMissing: return Formatted(words.fontMissing, word.c_str(), family.c_str());
    case WordOutcome::NotAdded: break;
    }
    return Formatted(words.notAdded, word.c_str(), family.c_str());
}

}  // namespace

UnicodeString SpokenDescription(float xAddValue, float yAddValue, WordOutcome word, SpokenLanguage language)
{
    const Wording& words = language == SpokenLanguage::Japanese ? kJapanese : kEnglish;
    const std::string matrix = Formatted(words.matrix,
        Term(xAddValue, words.xBecomesPlus, words.xBecomesMinus).c_str(),
        Term(yAddValue, words.yBecomesPlus, words.yBecomesMinus).c_str());
    // The corners as Paint's matrix moves them: x' = x + xAddValue y, y' = yAddValue x + y.
    const float w = float(kFigureWidth);
    const float h = float(kFigureHeight);
    const std::string corners = Formatted(words.corners, Place(w, yAddValue * w, words).c_str(),
        Place(w + xAddValue * h, yAddValue * w + h, words).c_str(), Place(xAddValue * h, h, words).c_str());
    return vcl::FromUtf8(matrix + corners + Word(word, words));
}

}  // namespace shear
