/*
 * Decodes UTF-8 into UTF-16 and compares text ignoring the case of ASCII letters only. FromUtf8
 * takes one sequence at a time; a malformed one becomes U+FFFD and decoding goes on after the
 * bytes it used.
 */
#include "unicode_string.h"

#include <algorithm>
#include <cstdint>

namespace vcl {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(UnicodeString& out, char32_t code)
{
    if (code < 0x10000) {
        out += char16_t(code);
    } else {
        // U+1F600 leaves 0xF600: its upper bits give 0xD83D, its low ten 0xDE00.
        code -= 0x10000;
        out += char16_t(0xD800 + (code >> 10));
        out += char16_t(0xDC00 + (code & 0x3FF));
    }
}

// Decodes one UTF-8 sequence at text[index], advancing index; kReplacement when malformed.
char32_t DecodeUtf8(std::string_view text, std::size_t& index)
{
    auto lead = std::uint8_t(text[index++]);
    if (lead < 0x80)
        return lead;
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4)
        return kReplacement;
    char32_t code = lead & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is not consumed but decoded next: C3 41 gives U+FFFD, then
        // "A".
        if (index >= text.size() || (std::uint8_t(text[index]) & 0xC0) != 0x80)
            return kReplacement;
        code = (code << 6) | (std::uint8_t(text[index++]) & 0x3F);
    }
    // Indexed by length, to refuse overlong forms: C0 80 yields 0, below 0x80.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return kReplacement;
    return code;
}

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

}  // namespace

UnicodeString FromUtf8(std::string_view text)
{
    UnicodeString out;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        AppendUtf16(out, DecodeUtf8(text, i));
    return out;
}

bool SameText(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return AsciiLower(char16_t(x)) == AsciiLower(char16_t(y)); });
}

bool SameText(std::u16string_view a, std::u16string_view b)
{
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace vcl
