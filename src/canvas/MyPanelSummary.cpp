#include "MyPanelSummary.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace shear {
namespace {

// Below this the matrix's determinant, 1 - xAddValue yAddValue, counts as 0: the factors are
// hundredths, so a product that reaches 1 does so up to float rounding.
constexpr double kFlatDeterminant = 1e-6;

struct Wording {
    const char* minus;
    const char* sheared;  // printf format: across, then down
    const char* flattened;
    const char* upright;
    const char* leansRight;  // the rectangle's bottom edge lies right of its top edge
    const char* leansLeft;
    const char* slopesDown;  // its right edge lies lower than its left edge
    const char* slopesUp;
    const char* leansRightAnd;  // the lean where the slope follows it in the same sentence
    const char* leansLeftAnd;
    const char* slopesDownAfterLean;
    const char* slopesUpAfterLean;
    const char* mirrored;
    const char* notPainted;
    const char* drawn;  // printf format: the word
    const char* fontMissing;  // the word, then the font
    const char* notAdded;  // the word
    const char* between;  // between two sentences
    const char* end;
};

constexpr Wording kEnglish {
    "minus ",
    "sheared %s across and %s down",
    "the rectangle is flattened into a line",
    "the rectangle is not sheared",
    "the rectangle leans right",
    "the rectangle leans left",
    "the rectangle slopes down to the right",
    "the rectangle slopes up to the right",
    "the rectangle leans right",
    "the rectangle leans left",
    " and slopes down to the right",
    " and slopes up to the right",
    "the figure is mirrored",
    "nothing is drawn yet",
    "the word %s is drawn",
    "the word %s is left out, because the font %s is not installed",
    "the word %s is left out",
    "; ",
    "",
};

constexpr Wording kJapanese {
    "マイナス",
    "横に%s、縦に%sのせん断",
    "長方形は線につぶれています",
    "長方形は傾いていません",
    "長方形は右に傾いています",
    "長方形は左に傾いています",
    "長方形は右側が下がっています",
    "長方形は右側が上がっています",
    "長方形は右に傾き",
    "長方形は左に傾き",
    "、右側が下がっています",
    "、右側が上がっています",
    "図形は裏返っています",
    "まだ何も描かれていません",
    "%s の文字が描かれています",
    "%s の文字は、フォント %s がないため描かれていません",
    "%s の文字は描かれていません",
    "。",
    "。",
};

template<class... Arguments>
std::string Format(const char* format, Arguments... arguments)
{
    char text[256];
    std::snprintf(text, sizeof text, format, arguments...);
    return text;
}

// Two decimals, as the sliders give the factor, with the sign in words.
std::string Number(float value, const Wording& words)
{
    const std::string digits = Format("%.2f", std::fabs(double(value)));
    return value < 0.0f && digits != "0.00" ? words.minus + digits : digits;
}

std::string Shape(float xAddValue, float yAddValue, const Wording& words)
{
    const double determinant = 1.0 - double(xAddValue) * double(yAddValue);
    if (std::fabs(determinant) < kFlatDeterminant)
        return words.flattened;
    std::string shape;
    if (xAddValue == 0.0f && yAddValue == 0.0f)
        shape = words.upright;
    else if (yAddValue == 0.0f)
        shape = xAddValue > 0.0f ? words.leansRight : words.leansLeft;
    else if (xAddValue == 0.0f)
        shape = yAddValue > 0.0f ? words.slopesDown : words.slopesUp;
    else
        shape = std::string(xAddValue > 0.0f ? words.leansRightAnd : words.leansLeftAnd)
            + (yAddValue > 0.0f ? words.slopesDownAfterLean : words.slopesUpAfterLean);
    if (determinant < 0.0)
        shape += words.between + std::string(words.mirrored);
    return shape;
}

std::string Word(WordOutcome outcome, const Wording& words)
{
    const std::string word = Ascii(kWord);
    switch (outcome) {
    case WordOutcome::NotPainted:
        return words.notPainted;
    case WordOutcome::Drawn:
        return Format(words.drawn, word.c_str());
    case WordOutcome::FontMissing:
        return Format(words.fontMissing, word.c_str(), Ascii(kWordFontFamily).c_str());
    case WordOutcome::NotAdded:
        break;
    }
    return Format(words.notAdded, word.c_str());
}

}  // namespace

SpokenLanguage SpokenLanguageOf(std::string_view languageTag)
{
    const bool japanese = languageTag == "ja" || languageTag.starts_with("ja-") || languageTag.starts_with("ja_")
        || languageTag.starts_with("ja.");
    return japanese ? SpokenLanguage::Japanese : SpokenLanguage::English;
}

UnicodeString SpokenSummary(float xAddValue, float yAddValue, WordOutcome word, SpokenLanguage language)
{
    const Wording& words = language == SpokenLanguage::Japanese ? kJapanese : kEnglish;
    const std::string shear
        = Format(words.sheared, Number(xAddValue, words).c_str(), Number(yAddValue, words).c_str());
    return vcl::FromUtf8(shear + words.between + Shape(xAddValue, yAddValue, words) + words.between
        + Word(word, words) + words.end);
}

}  // namespace shear
