#include "MyPanelSummary.h"

#include <cmath>
#include <string>
#include <vector>

namespace shear {
namespace {

// Below this the matrix's determinant, 1 - xAddValue yAddValue, counts as 0: the factors are
// hundredths, so a product that reaches 1 does so up to float rounding.
constexpr double kFlatDeterminant = 1e-6;

// A part of the shape's sentence, as it ends the sentence and as it leads to the next part.
struct Clause {
    const char* last;
    const char* leading;
};

struct Wording {
    const char* sheared;  // printf format: across, then down
    const char* upright;
    const char* flattened;
    Clause leansRight;  // the rectangle's bottom edge lies right of its top edge
    Clause leansLeft;
    Clause slopesDown;  // its right edge lies lower than its left edge
    Clause slopesUp;
    const char* mirrored;  // always the last part: the factors then lean and slope both
    const char* notPainted;
    const char* drawn;
    const char* leftOut;
};

constexpr Wording kEnglish {
    "Sheared %s across, %s down. ",
    "Upright. ",
    "Flattened into a line. ",
    {"leans right. ", "leans right, "},
    {"leans left. ", "leans left, "},
    {"slopes down. ", "slopes down, "},
    {"slopes up. ", "slopes up, "},
    "mirrored. ",
    "Not drawn yet.",
    "Word drawn.",
    "Word left out.",
};

constexpr Wording kJapanese {
    "横に%s、縦に%sのせん断。",
    "傾いていません。",
    "線につぶれています。",
    {"右に傾いています。", "右に傾き、"},
    {"左に傾いています。", "左に傾き、"},
    {"右側が下がっています。", "右側が下がり、"},
    {"右側が上がっています。", "右側が上がり、"},
    "裏返っています。",
    "まだ描かれていません。",
    "文字が描かれています。",
    "文字は描かれていません。",
};

std::string Capitalized(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    return text;
}

std::string Shape(float xAddValue, float yAddValue, const Wording& words)
{
    const double determinant = 1.0 - double(xAddValue) * double(yAddValue);
    if (std::fabs(determinant) < kFlatDeterminant)
        return words.flattened;
    std::vector<Clause> clauses;
    if (xAddValue != 0.0f)
        clauses.push_back(xAddValue > 0.0f ? words.leansRight : words.leansLeft);
    if (yAddValue != 0.0f)
        clauses.push_back(yAddValue > 0.0f ? words.slopesDown : words.slopesUp);
    if (determinant < 0.0)
        clauses.push_back({words.mirrored, nullptr});
    if (clauses.empty())
        return words.upright;
    std::string shape;
    for (const Clause& clause : clauses)
        shape += &clause == &clauses.back() ? clause.last : clause.leading;
    return Capitalized(shape);
}

const char* Word(WordOutcome outcome, const Wording& words)
{
    switch (outcome) {
    case WordOutcome::NotPainted: return words.notPainted;
    case WordOutcome::Drawn: return words.drawn;
    case WordOutcome::FontMissing:
    case WordOutcome::NotAdded: break;
    }
    return words.leftOut;
}

}  // namespace

UnicodeString SpokenSummary(float xAddValue, float yAddValue, WordOutcome word, SpokenLanguage language)
{
    const Wording& words = language == SpokenLanguage::Japanese ? kJapanese : kEnglish;
    const std::string shear = Formatted(
        words.sheared, SpokenFactor(xAddValue, language).c_str(), SpokenFactor(yAddValue, language).c_str());
    return vcl::FromUtf8(shear + Shape(xAddValue, yAddValue, words) + Word(word, words));
}

}  // namespace shear
