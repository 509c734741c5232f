/*
 * Checks the conversions between UTF-8, UTF-16 and code points, with well-formed input at the
 * edges of each encoded length and with ill-formed input. The decoding table looks at one unit at
 * a time, and the string tests then show what those units add up to. The two directions treat
 * errors differently: widening puts U+FFFD in place of each bad unit, while narrowing gives no
 * string at all. The last test joins both directions.
 */
#include "text_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using text_codec::kReplacementCharacter;

struct DecodeCase {
    const char* name;
    // A literal converted to a view ends at its first NUL, which is why the NUL case gives its
    // length explicitly.
    std::string_view bytes;
    std::optional<char32_t> codePoint;  // of the first unit; nothing when it is ill-formed
    // The bytes the unit takes up, also when it is ill-formed: a caller steps on by this much, so
    // it is at least 1 in every case.
    std::size_t length;
};

// Table 3-7 of the Unicode standard at each of its edges, and the maximal subpart of each kind
// of ill-formed sequence.
const DecodeCase kDecodeCases[] = {
    {"ASCII", "A", U'A', 1},
    {"NUL is a character", std::string_view("\0", 1), U'\0', 1},
    {"two bytes, lowest", "\xC2\x80", 0x80, 2},
    {"two bytes, highest", "\xDF\xBF", 0x7FF, 2},
    {"three bytes, lowest", "\xE0\xA0\x80", 0x800, 3},
    {"three bytes: a kanji", "\xE6\x88\x90", 0x6210, 3},
    {"three bytes, below the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
    {"three bytes, highest", "\xEF\xBF\xBF", 0xFFFF, 3},
    {"four bytes, lowest", "\xF0\x90\x80\x80", 0x10000, 4},
    {"four bytes, highest", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
    {"stray continuation byte", "\x80", std::nullopt, 1},
    {"overlong two bytes (C0)", "\xC0\xAF", std::nullopt, 1},
    {"overlong three bytes", "\xE0\x80\xAF", std::nullopt, 1},
    {"overlong four bytes", "\xF0\x80\x80\xAF", std::nullopt, 1},
    {"encoded surrogate", "\xED\xA0\x80", std::nullopt, 1},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", std::nullopt, 1},
    {"no lead above F4", "\xF5\x80\x80\x80", std::nullopt, 1},
    {"three bytes cut short by the end", "\xE6\x88", std::nullopt, 2},
    {"three bytes cut short by ASCII",
        "\xE6\x88"
        "A",
        std::nullopt, 2},
    {"four bytes cut short by the end", "\xF0\x9F\x98", std::nullopt, 3},
    {"two leads in a row", "\xC3\xC3\xA9", std::nullopt, 1},
};

// Decodes only the unit at offset 0. For the kanji, E6 88 90 carries the bits 6, 08 and 10 (hex),
// which join to 0x6210. A cut sequence counts the bytes that could still have begun a character,
// so F0 9F 98 has length 3, but E0 80 AF has length 1 because 80 may not follow E0.
TEST(TextCodec, DecodesUtf8UnitByUnit)
{
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.name);
        text_codec::Utf8Unit unit = text_codec::DecodeUtf8(c.bytes, 0);
        EXPECT_EQ(unit.codePoint, c.codePoint);
        EXPECT_EQ(unit.length, c.length);
    }
}

TEST(TextCodec, WidensUtf8WithOneReplacementPerIllFormedUnit)
{
    struct Case {
        const char* name;
        std::string_view utf8;
        std::u16string_view utf16;
    };
    // A literal is split after \x88 where a hex digit such as b follows, since the escape would
    // otherwise take that letter in as well. The encoded surrogate gives three replacements: A0
    // may not follow ED, so ED stands alone, and A0 and 80 are then stray bytes.
    const Case cases[] = {
        {"empty", "", u""},
        {"Japanese caption", "X \xE6\x88\x90\xE5\x88\x86", u"X 成分"},
        {"beyond U+FFFF: a surrogate pair", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"a sequence cut short is one unit",
            "a\xE6\x88"
            "b",
            u"a\uFFFDb"},
        {"each stray byte is a unit", "\x80\x80", u"\uFFFD\uFFFD"},
        {"after an encoded surrogate, its bytes one by one", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text_codec::Utf8ToUtf16(c.utf8), c.utf16);
    }
}

TEST(TextCodec, NarrowsUtf16AndRefusesUnpairedSurrogates)
{
    EXPECT_EQ(text_codec::Utf16ToUtf8(u"Arial Black"), "Arial Black");
    EXPECT_EQ(text_codec::Utf16ToUtf8(u"ＭＳ ゴシック"),
        "\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF");
    EXPECT_EQ(text_codec::Utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    // One unpaired surrogate makes the whole result empty, even beside a valid letter. The three
    // cases are a high one at the end, a low one at the start, and a high one followed by
    // something other than a low one.
    EXPECT_EQ(text_codec::Utf16ToUtf8(std::u16string {u'a', char16_t(0xD800)}), std::nullopt);
    EXPECT_EQ(text_codec::Utf16ToUtf8(std::u16string {char16_t(0xDC00), u'a'}), std::nullopt);
    EXPECT_EQ(text_codec::Utf16ToUtf8(std::u16string {char16_t(0xD800), u'a'}), std::nullopt);
}

TEST(TextCodec, StepsThroughUtf16ByCodePoint)
{
    // A letter, a valid pair, a lone low surrogate and a high one with nothing after it. The pair
    // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    const std::u16string text {u'a', char16_t(0xD83D), char16_t(0xDE00), char16_t(0xDC00), char16_t(0xD800)};
    std::size_t position = 0;
    EXPECT_EQ(text_codec::NextCodePoint(text, position), U'a');
    EXPECT_EQ(position, 1u);
    // The pair moves the position by two units, from 1 to 3.
    EXPECT_EQ(text_codec::NextCodePoint(text, position), U'\U0001F600');
    EXPECT_EQ(position, 3u);
    // The position moves on by one unit even when there is no code point, so a loop over damaged
    // text still ends.
    EXPECT_EQ(text_codec::NextCodePoint(text, position), std::nullopt);  // a low surrogate alone
    EXPECT_EQ(position, 4u);
    EXPECT_EQ(text_codec::NextCodePoint(text, position), std::nullopt);  // a high one at the end
    EXPECT_EQ(position, 5u);
}

TEST(TextCodec, EveryEncodingEdgeSurvivesTheRoundTrip)
{
    // The values lie where the UTF-8 length changes (0x7F is one byte, 0x80 two) and on both sides
    // of the surrogates, D800 to DFFF, which are left out because they have no UTF-8 form.
    for (char32_t codePoint :
        {0x0u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFFFDu, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
        SCOPED_TRACE(testing::Message() << std::hex << "U+" << std::uint32_t(codePoint));
        std::u16string utf16;
        text_codec::AppendUtf16(utf16, codePoint);
        std::optional<std::string> utf8 = text_codec::Utf16ToUtf8(utf16);
        // Stops the test here on an empty result, because the lines below dereference it.
        ASSERT_TRUE(utf8);
        text_codec::Utf8Unit unit = text_codec::DecodeUtf8(*utf8, 0);
        EXPECT_EQ(unit.codePoint, codePoint);
        // The one unit must use up the whole string, so no extra bytes were written.
        EXPECT_EQ(unit.length, utf8->size());
        EXPECT_EQ(text_codec::Utf8ToUtf16(*utf8), utf16);
    }
    EXPECT_EQ(kReplacementCharacter, U'\uFFFD');
}

}  // namespace
