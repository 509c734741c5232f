// What a listener hears of the picture once the sliders settle: the shear in words, how the
// rectangle leans, whether the word is drawn; in Japanese for a Japanese user, else in English.

#include <MyPanelSummary.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using shear::SpokenLanguage;
using shear::WordOutcome;

// One shear and the text expected for it. The name serves only the failure trace; heard is UTF-8
// and is converted before the comparison.
struct SummaryCase {
    const char* name;
    float x, y;
    WordOutcome word;
    SpokenLanguage language;
    const char* heard;
};
// The product of the two shears picks the special wordings. At 2.00 and 0.50, 1 - xy is 0 and the
// flattened clause replaces the lean; at 3.00 and 3.00 it is -8 and the mirrored clause follows
// the lean; at 0.75 and -0.50 it is 1.375, so neither appears. The signs give the directions:
// positive across leans right, positive down slopes down to the right.
constexpr SummaryCase kSummaries[] = {
    {"unsheared", 0.0f, 0.0f, WordOutcome::Drawn, SpokenLanguage::English,
        "sheared 0.00 across and 0.00 down; the rectangle is not sheared; the word KAVRIN is drawn"},
    {"across: leans right", 0.75f, 0.0f, WordOutcome::Drawn, SpokenLanguage::English,
        "sheared 0.75 across and 0.00 down; the rectangle leans right; the word KAVRIN is drawn"},
    {"negative across: minus in words, leans left", -0.5f, 0.0f, WordOutcome::Drawn, SpokenLanguage::English,
        "sheared minus 0.50 across and 0.00 down; the rectangle leans left; the word KAVRIN is drawn"},
    {"down: the right side lower", 0.0f, 0.25f, WordOutcome::Drawn, SpokenLanguage::English,
        "sheared 0.00 across and 0.25 down; the rectangle slopes down to the right; the word KAVRIN is drawn"},
    {"both, up", 0.75f, -0.5f, WordOutcome::Drawn, SpokenLanguage::English,
        "sheared 0.75 across and minus 0.50 down; the rectangle leans right and slopes up to the right; "
        "the word KAVRIN is drawn"},
    {"1 - xy = 0: flattened", 2.0f, 0.5f, WordOutcome::Drawn, SpokenLanguage::English,
        "sheared 2.00 across and 0.50 down; the rectangle is flattened into a line; the word KAVRIN is drawn"},
    {"1 - xy < 0: mirrored", 3.0f, 3.0f, WordOutcome::Drawn, SpokenLanguage::English,
        "sheared 3.00 across and 3.00 down; the rectangle leans right and slopes down to the right; "
        "the figure is mirrored; the word KAVRIN is drawn"},
    {"font missing", 0.0f, 0.0f, WordOutcome::FontMissing, SpokenLanguage::English,
        "sheared 0.00 across and 0.00 down; the rectangle is not sheared; "
        "the word KAVRIN is left out, because the font Arial Black is not installed"},
    {"word not added", 0.0f, 0.0f, WordOutcome::NotAdded, SpokenLanguage::English,
        "sheared 0.00 across and 0.00 down; the rectangle is not sheared; the word KAVRIN is left out"},
    {"not painted yet", 0.0f, 0.0f, WordOutcome::NotPainted, SpokenLanguage::English,
        "sheared 0.00 across and 0.00 down; the rectangle is not sheared; nothing is drawn yet"},
    {"Japanese", 0.75f, 0.0f, WordOutcome::Drawn, SpokenLanguage::Japanese,
        "横に0.75、縦に0.00のせん断。長方形は右に傾いています。KAVRIN の文字が描かれています。"},
    {"Japanese, both, minus", 0.75f, -0.5f, WordOutcome::Drawn, SpokenLanguage::Japanese,
        "横に0.75、縦にマイナス0.50のせん断。長方形は右に傾き、右側が上がっています。KAVRIN の文字が描かれています。"},
    {"Japanese, font missing", 0.0f, 0.0f, WordOutcome::FontMissing, SpokenLanguage::Japanese,
        "横に0.00、縦に0.00のせん断。長方形は傾いていません。"
        "KAVRIN の文字は、フォント Arial Black がないため描かれていません。"},
};

TEST(MyPanelSummary, SaysTheShearTheLeanAndTheWordInWords)
{
    for (const SummaryCase& c : kSummaries) {
        SCOPED_TRACE(c.name);
        // The whole string is compared, so a change in punctuation, decimals or clause order fails
        // the row. EXPECT lets the remaining rows still run.
        EXPECT_EQ(shear::SpokenSummary(c.x, c.y, c.word, c.language), vcl::FromUtf8(c.heard));
    }
}

TEST(MyPanelSummary, JapaneseForAJapaneseLanguageTagOnly)
{
    // The language code counts when it stands alone or when a hyphen, an underscore or a dot
    // follows it.
    for (const char* tag : {"ja", "ja-JP", "ja_JP.UTF-8", "ja.UTF-8"}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(shear::SpokenLanguageOf(tag), SpokenLanguage::Japanese);
    }
    // "jam" begins with the same two letters and must still give English, so a bare prefix match
    // would fail here. "C" names no language and falls to English too.
    for (const char* tag : {"en-US", "C", "", "jam", "de-DE"}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(shear::SpokenLanguageOf(tag), SpokenLanguage::English);
    }
}

}  // namespace
