// What a listener hears of the picture: once the sliders settle, the summary (the shear, how
// the rectangle leans, whether the word is drawn) in at most fifteen words; on demand, the full
// description. Both in Japanese for a Japanese user and in English otherwise, and both in
// words a voice reads as words.

#include <MyPanelDescription.h>
#include <MyPanelSummary.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using shear::SpokenLanguage;
using shear::WordOutcome;

// What is heard in one state of the picture, in one language.
struct SpokenCase {
    // Only labels a failure, through SCOPED_TRACE; no expectation reads it.
    const char* name;
    // The shear across and the shear down, handed to the tested functions in this order and not
    // rounded first. The texts round to two decimals themselves: -0.76923 is heard as "minus
    // 0.77".
    float x, y;
    // Chooses the closing sentence. The summary has the same words for FontMissing and NotAdded,
    // while the description gives each its own reason.
    WordOutcome word;
    SpokenLanguage language;
    // The whole text as UTF-8, converted with vcl::FromUtf8 before the comparison. The match is
    // exact, so a changed space or full stop fails the row as surely as a changed word.
    const char* heard;
};

// The sign of x chooses left or right and the sign of y chooses down or up, a shear of 0 adding no
// lean. The value 1 - xy then decides the rest: 2.00 and 0.50 give 0, and "Flattened into a line"
// takes the place of the lean; -3.00 and -3.00 give 1 - 9 = -8, and "mirrored" is added after it.
constexpr SpokenCase kSummaries[] = {
    {"unsheared", 0.0f, 0.0f, WordOutcome::Drawn, SpokenLanguage::English,
        "Sheared 0.00 across, 0.00 down. Upright. Word drawn."},
    {"across: leans right", 0.75f, 0.0f, WordOutcome::Drawn, SpokenLanguage::English,
        "Sheared 0.75 across, 0.00 down. Leans right. Word drawn."},
    {"negative across: minus in words, leans left", -0.5f, 0.0f, WordOutcome::Drawn, SpokenLanguage::English,
        "Sheared minus 0.50 across, 0.00 down. Leans left. Word drawn."},
    {"down: the right side lower", 0.0f, 0.25f, WordOutcome::Drawn, SpokenLanguage::English,
        "Sheared 0.00 across, 0.25 down. Slopes down. Word drawn."},
    {"both, up", 0.75f, -0.5f, WordOutcome::Drawn, SpokenLanguage::English,
        "Sheared 0.75 across, minus 0.50 down. Leans right, slopes up. Word drawn."},
    {"1 - xy = 0: flattened", 2.0f, 0.5f, WordOutcome::Drawn, SpokenLanguage::English,
        "Sheared 2.00 across, 0.50 down. Flattened into a line. Word drawn."},
    {"1 - xy < 0: mirrored", -3.0f, -3.0f, WordOutcome::Drawn, SpokenLanguage::English,
        "Sheared minus 3.00 across, minus 3.00 down. Leans left, slopes up, mirrored. Word drawn."},
    {"font missing: why is the description's", -3.0f, -3.0f, WordOutcome::FontMissing, SpokenLanguage::English,
        "Sheared minus 3.00 across, minus 3.00 down. Leans left, slopes up, mirrored. Word left out."},
    {"word not added", 0.0f, 0.0f, WordOutcome::NotAdded, SpokenLanguage::English,
        "Sheared 0.00 across, 0.00 down. Upright. Word left out."},
    {"not painted yet", 0.0f, 0.0f, WordOutcome::NotPainted, SpokenLanguage::English,
        "Sheared 0.00 across, 0.00 down. Upright. Not drawn yet."},
    {"Japanese", 0.75f, 0.0f, WordOutcome::Drawn, SpokenLanguage::Japanese,
        "横に0.75、縦に0.00のせん断。右に傾いています。文字が描かれています。"},
    {"Japanese, upright, not painted", 0.0f, 0.0f, WordOutcome::NotPainted, SpokenLanguage::Japanese,
        "横に0.00、縦に0.00のせん断。傾いていません。まだ描かれていません。"},
    {"Japanese, both, minus", 0.75f, -0.5f, WordOutcome::Drawn, SpokenLanguage::Japanese,
        "横に0.75、縦にマイナス0.50のせん断。右に傾き、右側が上がっています。文字が描かれています。"},
    {"Japanese, mirrored, font missing", 3.0f, 3.0f, WordOutcome::FontMissing, SpokenLanguage::Japanese,
        "横に3.00、縦に3.00のせん断。右に傾き、右側が下がり、裏返っています。文字は描かれていません。"},
    {"Japanese, flattened", -2.0f, -0.5f, WordOutcome::Drawn, SpokenLanguage::Japanese,
        "横にマイナス2.00、縦にマイナス0.50のせん断。線につぶれています。文字が描かれています。"},
};

// Compares whole sentences, so the order of the parts is checked along with their words: numbers
// first, then the lean, then the word.
TEST(MyPanelSummary, SaysTheShearTheLeanAndTheWordInWords)
{
    for (const SpokenCase& c : kSummaries) {
        SCOPED_TRACE(c.name);
        // EXPECT rather than ASSERT, so that one wrong row does not hide the result of the rows
        // after it.
        EXPECT_EQ(shear::SpokenSummary(c.x, c.y, c.word, c.language), vcl::FromUtf8(c.heard));
    }
}

// The corners are those of a rectangle 130 wide and 100 high with its top left at the centre,
// moved by x + across * y and y + down * x. With -3.00 and -0.50 the bottom right (130, 100) lands
// at 130 - 300 = -170 and 100 - 65 = 35, heard as "170 left and 35 down". An offset of 0 is not
// spoken. With -1.3 and -0.76923 the same corner misses the centre by about 0.0001, which must
// round to "at the centre".
constexpr SpokenCase kDescriptions[] = {
    {"minus in words, corners up and left", -3.0f, -0.5f, WordOutcome::Drawn, SpokenLanguage::English,
        "x becomes x minus 3.00 times y, and y becomes y minus 0.50 times x. The top left corner stays at the "
        "centre, the top right corner lands 130 right and 65 up, the bottom right corner 170 left and 35 down, "
        "and the bottom left corner 300 left and 100 down. The word KAVRIN is drawn."},
    {"font missing: the description says why", 0.0f, 0.0f, WordOutcome::FontMissing, SpokenLanguage::English,
        "x becomes x plus 0.00 times y, and y becomes y plus 0.00 times x. The top left corner stays at the "
        "centre, the top right corner lands 130 right, the bottom right corner 130 right and 100 down, and the "
        "bottom left corner 100 down. The word KAVRIN is left out, because the font Arial Black is not "
        "installed."},
    {"no outline", 0.0f, 0.0f, WordOutcome::NotAdded, SpokenLanguage::English,
        "x becomes x plus 0.00 times y, and y becomes y plus 0.00 times x. The top left corner stays at the "
        "centre, the top right corner lands 130 right, the bottom right corner 130 right and 100 down, and the "
        "bottom left corner 100 down. The word KAVRIN is left out, because the font Arial Black gave no outline "
        "for it."},
    {"a corner at the centre", -1.3f, -0.76923f, WordOutcome::NotPainted, SpokenLanguage::English,
        "x becomes x minus 1.30 times y, and y becomes y minus 0.77 times x. The top left corner stays at the "
        "centre, the top right corner lands 130 right and 100 up, the bottom right corner at the centre, and "
        "the bottom left corner 130 left and 100 down. The picture is not painted yet."},
    {"Japanese", 0.75f, -0.5f, WordOutcome::Drawn, SpokenLanguage::Japanese,
        "x は x に y の0.75倍を足した値、y は y から x の0.50倍を引いた値になります。左上の角は中心のまま、"
        "右上の角は右に130と上に65、右下の角は右に205と下に35、左下の角は右に75と下に100のところに来ます。"
        "KAVRIN の文字が描かれています。"},
    {"Japanese, font missing", 0.0f, 0.0f, WordOutcome::FontMissing, SpokenLanguage::Japanese,
        "x は x に y の0.00倍を足した値、y は y に x の0.00倍を足した値になります。左上の角は中心のまま、"
        "右上の角は右に130、右下の角は右に130と下に100、左下の角は下に100のところに来ます。"
        "KAVRIN の文字は、フォント Arial Black がないため描かれていません。"},
};

// These rows also hold what the summary leaves to the description: the reason why the word is
// missing.
TEST(MyPanelDescription, SaysTheShearTheCornersAndTheWordInWords)
{
    for (const SpokenCase& c : kDescriptions) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shear::SpokenDescription(c.x, c.y, c.word, c.language), vcl::FromUtf8(c.heard));
    }
}

// Every position of both sliders, every outcome of the word, both languages: the summary stays
// short (in Japanese as long to speak as the English), and neither text holds a symbol that a
// screen reader names at its usual punctuation level rather than reading past it.
TEST(MyPanelSpokenTexts, StayShortAndFreeOfSpokenSymbolsInEveryState)
{
    // The full stop and the comma are not in the set, since the texts need them for decimals and
    // pauses. The hyphen is, so a negative shear has to be spoken as a word.
    const std::u16string spokenSymbols = u"'\"=+-*/()[]{}<>:;|_~`#%&@^\\";
    // Two languages, four outcomes and 61 x 61 slider positions make 29,768 states.
    for (SpokenLanguage language : {SpokenLanguage::English, SpokenLanguage::Japanese})
        for (WordOutcome word :
            {WordOutcome::NotPainted, WordOutcome::Drawn, WordOutcome::FontMissing, WordOutcome::NotAdded})
            for (int across = -300; across <= 300; across += 10)
                for (int down = -300; down <= 300; down += 10) {
                    // The loops count in whole hundredths and divide only here, so no rounding
                    // error builds up from step to step. Exact cases are therefore met, such as
                    // 0.00 for upright and 2.00 with 0.50 for flattened.
                    const float x = float(across / 100.0);
                    const float y = float(down / 100.0);
                    const UnicodeString summary = shear::SpokenSummary(x, y, word, language);
                    const UnicodeString description = shear::SpokenDescription(x, y, word, language);
                    SCOPED_TRACE(std::to_string(across) + ", " + std::to_string(down));
                    // Words are counted as spaces plus one, which holds while single spaces
                    // separate them. The longest English form, two negative shears with
                    // "mirrored", has 14 spaces and so exactly the 15 words allowed. Japanese does
                    // not put spaces between words, so its length is limited in characters
                    // instead.
                    if (language == SpokenLanguage::English)
                        ASSERT_LE(std::count(summary.begin(), summary.end(), u' ') + 1, 15) << "words";
                    else
                        ASSERT_LE(summary.size(), 60u) << "characters";
                    // ASSERT leaves the test at the first bad state, which the trace names in
                    // hundredths; the same mistake would otherwise be reported for thousands of
                    // states.
                    ASSERT_EQ(summary.find_first_of(spokenSymbols), UnicodeString::npos);
                    ASSERT_EQ(description.find_first_of(spokenSymbols), UnicodeString::npos);
                }
}

TEST(MyPanelSummary, JapaneseForAJapaneseLanguageTagOnly)
{
    // The language is what stands before the first hyphen, underscore or full stop, so a region or
    // an encoding after it changes nothing.
    for (const char* tag : {"ja", "ja-JP", "ja_JP.UTF-8", "ja.UTF-8"}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(shear::SpokenLanguageOf(tag), SpokenLanguage::Japanese);
    }
    // "jam" begins with the letters "ja" but is another language, so comparing only the first two
    // letters would fail here. A tag that names no known language, such as "C", gets English.
    for (const char* tag : {"en-US", "C", "", "jam", "de-DE"}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(shear::SpokenLanguageOf(tag), SpokenLanguage::English);
    }
}

}  // namespace
