/*
 * Converts between UTF-8 and UTF-16 one code point at a time, each direction pairing a decoder
 * with an encoder. Utf8ToUtf16 runs on DecodeUtf8 and carries on past bad bytes, while Utf16ToUtf8
 * runs on NextCodePoint and gives up at the first bad unit. Both decoders consume at least one
 * unit per call, which is what ends the loops.
 */
#include "text_codec.h"

namespace text_codec {
namespace {

constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateEnd = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;

bool IsHighSurrogate(char32_t unit) { return unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst; }
bool IsLowSurrogate(char32_t unit) { return unit >= kLowSurrogateFirst && unit < kSurrogateEnd; }

struct ByteRange {
    unsigned char low;
    unsigned char high;
};

constexpr ByteRange kContinuation {0x80, 0xBF};

// The well-formed sequences of the Unicode standard (its table 3-7): the range allowed for the
// second byte depends on the first, which rules out overlong forms, surrogates and code points
// beyond U+10FFFF; later bytes are plain continuation bytes.
struct SequenceShape {
    std::size_t length;
    ByteRange second;
    unsigned char leadBits;  // the lead byte's share of the code point
};

// Knows multi-byte leads only: ASCII gets nothing here either, so DecodeUtf8 has to deal with it
// first.
std::optional<SequenceShape> ShapeOf(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return SequenceShape {2, kContinuation, 0x1F};
    if (lead == 0xE0)
        return SequenceShape {3, {0xA0, 0xBF}, 0x0F};
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF)
        return SequenceShape {3, kContinuation, 0x0F};
    // ED A0 would begin U+D800, the first surrogate, so the second byte stops at 9F.
    if (lead == 0xED)
        return SequenceShape {3, {0x80, 0x9F}, 0x0F};
    if (lead == 0xF0)
        return SequenceShape {4, {0x90, 0xBF}, 0x07};
    if (lead >= 0xF1 && lead <= 0xF3)
        return SequenceShape {4, kContinuation, 0x07};
    // F4 90 would begin 0x110000, one past the last code point.
    if (lead == 0xF4)
        return SequenceShape {4, {0x80, 0x8F}, 0x07};
    return std::nullopt;
}

bool InRange(unsigned char byte, ByteRange range) { return byte >= range.low && byte <= range.high; }

// Does not check codePoint; NextCodePoint, its source here, never yields a surrogate.
void AppendUtf8(std::string& out, char32_t codePoint)
{
    auto const byte = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        byte(0xC0 | (codePoint >> 6));
        byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < kFirstSupplementary) {
        byte(0xE0 | (codePoint >> 12));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    } else {
        byte(0xF0 | (codePoint >> 18));
        byte(0x80 | ((codePoint >> 12) & 0x3F));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

Utf8Unit DecodeUtf8(std::string_view text, std::size_t position)
{
    auto const lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80)
        return {lead, 1};
    std::optional<SequenceShape> const shape = ShapeOf(lead);
    if (!shape)
        return {std::nullopt, 1};
    char32_t codePoint = lead & shape->leadBits;
    std::size_t length = 1;
    while (length < shape->length && position + length < text.size()) {
        auto const next = static_cast<unsigned char>(text[position + length]);
        // The byte that does not fit is left uncounted and starts the next unit: E2 82 41 gives an
        // ill-formed unit of length 2, then the letter A.
        if (!InRange(next, length == 1 ? shape->second : kContinuation))
            break;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
        ++length;
    }
    if (length < shape->length)
        return {std::nullopt, length};
    return {codePoint, length};
}

std::optional<char32_t> NextCodePoint(std::u16string_view text, std::size_t& position)
{
    char32_t const unit = text[position++];
    if (IsLowSurrogate(unit))
        return std::nullopt;
    if (!IsHighSurrogate(unit))
        return unit;
    // The unit after a lone high surrogate is not consumed, so a caller that goes on reads it in
    // its own right.
    if (position == text.size() || !IsLowSurrogate(text[position]))
        return std::nullopt;
    char32_t const low = text[position++];
    // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return kFirstSupplementary + ((unit - kHighSurrogateFirst) << 10) + (low - kLowSurrogateFirst);
}

void AppendUtf16(std::u16string& out, char32_t codePoint)
{
    if (codePoint < kFirstSupplementary) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    // Leaves 20 bits, ten for each half: 0x1F600 becomes 0xF600, split into 0x3D and 0x200, hence
    // D83D DE00.
    codePoint -= kFirstSupplementary;
    out.push_back(static_cast<char16_t>(kHighSurrogateFirst + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(kLowSurrogateFirst + (codePoint & 0x3FF)));
}

void AppendUtf16(std::u16string& out, std::string_view utf8)
{
    for (std::size_t position = 0; position < utf8.size();) {
        Utf8Unit const unit = DecodeUtf8(utf8, position);
        AppendUtf16(out, unit.codePoint.value_or(kReplacementCharacter));
        position += unit.length;
    }
}

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    // Enough for any input: a unit of one to three bytes becomes one UTF-16 unit, and four bytes
    // become two.
    out.reserve(utf8.size());
    AppendUtf16(out, utf8);
    return out;
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16)
{
    std::string out;
    // Only a lower bound, exact for ASCII; U+20AC is one unit here but three bytes in the result.
    out.reserve(utf16.size());
    for (std::size_t position = 0; position < utf16.size();) {
        std::optional<char32_t> const codePoint = NextCodePoint(utf16, position);
        if (!codePoint)
            return std::nullopt;
        AppendUtf8(out, *codePoint);
    }
    return out;
}

}  // namespace text_codec
