/*
 * Converts strings between UTF-16 and UTF-8 by decoding one code point at a time and encoding it
 * in the other form. The two directions treat bad input differently: an unpaired surrogate makes
 * Utf16ToUtf8 give up without a result, while Utf8ToUtf16 puts in a replacement character and
 * carries on. Both decoders move position on by at least one unit per call, which is what ends the
 * conversion loops.
 */
#include "unicode_text.h"

namespace gdiplus_engine {

namespace {

constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
// One past the last surrogate, so the range checks are half-open.
constexpr char32_t kSurrogateEnd = 0xE000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsHighSurrogate(char32_t unit) { return unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst; }
bool IsLowSurrogate(char32_t unit) { return unit >= kLowSurrogateFirst && unit < kSurrogateEnd; }

// Picks the shortest form for the code point, which must not exceed U+10FFFF: U+20AC becomes E2 82
// AC.
void AppendUtf8(std::string& out, char32_t codePoint)
{
    auto const byte = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        byte(0xC0 | (codePoint >> 6));
        byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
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

void AppendUtf16(std::u16string& out, char32_t codePoint)
{
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    // The 20 bits left are split in two halves of ten: U+1F600 leaves 0xF600, which gives D83D
    // DE00.
    codePoint -= 0x10000;
    out.push_back(static_cast<char16_t>(kHighSurrogateFirst + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(kLowSurrogateFirst + (codePoint & 0x3FF)));
}

// The code point of one UTF-8 sequence starting at position, which moves past it; a malformed
// sequence (bad lead, missing continuation, overlong, surrogate, beyond U+10FFFF) gives the
// replacement character and moves past its lead byte only.
char32_t NextUtf8CodePoint(std::string_view text, std::size_t& position)
{
    auto const lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80)
        return lead;
    int continuationCount = 0;
    char32_t codePoint = 0;
    // The least code point that needs this many bytes. C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        continuationCount = 1;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        continuationCount = 2;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        continuationCount = 3;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return kReplacementCharacter;
    }
    if (text.size() - position < static_cast<std::size_t>(continuationCount))
        return kReplacementCharacter;
    for (int i = 0; i < continuationCount; ++i) {
        auto const next = static_cast<unsigned char>(text[position + i]);
        if ((next & 0xC0) != 0x80)
            return kReplacementCharacter;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < smallest || codePoint > kLastCodePoint
        || (codePoint >= kHighSurrogateFirst && codePoint < kSurrogateEnd))
        return kReplacementCharacter;
    // Moved only on success, so that after a failure the next call starts at the byte behind the
    // lead, which may begin a good sequence.
    position += continuationCount;
    return codePoint;
}

}  // namespace

std::optional<char32_t> NextCodePoint(std::u16string_view text, std::size_t& position)
{
    char32_t const unit = text[position++];
    if (IsLowSurrogate(unit))
        return std::nullopt;
    if (!IsHighSurrogate(unit))
        return unit;
    // The unit after an unpaired high surrogate is not consumed; the next call decodes it on its
    // own.
    if (position == text.size() || !IsLowSurrogate(text[position]))
        return std::nullopt;
    char32_t const low = text[position++];
    return 0x10000 + ((unit - kHighSurrogateFirst) << 10) + (low - kLowSurrogateFirst);
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        std::optional<char32_t> const codePoint = NextCodePoint(text, position);
        if (!codePoint)
            return std::nullopt;
        AppendUtf8(out, *codePoint);
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    // Enough for the whole result: one to three bytes give one unit, four bytes give two, and a
    // malformed lead gives one.
    out.reserve(text.size());
    for (std::size_t position = 0; position < text.size();)
        AppendUtf16(out, NextUtf8CodePoint(text, position));
    return out;
}

}  // namespace gdiplus_engine
