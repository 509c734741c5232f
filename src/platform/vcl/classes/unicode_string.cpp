/*
 * Converts UTF-8 to UTF-16 and compares text without regard to ASCII case, independent of the
 * locale. Letters outside A to Z must match exactly.
 */
#include "unicode_string.h"

#include <algorithm>
#include <cstdint>

#include "text_codec.h"

namespace vcl {
namespace {

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

}  // namespace

UnicodeString FromUtf8(std::string_view text) { return text_codec::Utf8ToUtf16(text); }

bool SameText(std::string_view a, std::string_view b)
{
    // Given both ends, std::equal returns false for different lengths rather than reading past the
    // shorter text.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return AsciiLower(char16_t(x)) == AsciiLower(char16_t(y)); });
}

bool SameText(std::u16string_view a, std::u16string_view b)
{
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace vcl
