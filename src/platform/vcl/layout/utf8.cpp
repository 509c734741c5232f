/*
 * Checks that a text is well-formed UTF-8 without NUL bytes, and converts checked text to UTF-16.
 * FindEncodingProblem stops at the first fault; AppendUtf16 does no checks of its own and relies
 * on that one having passed, or it could read past the end of its input.
 */
#include "utf8_p.h"

namespace vcl::layout {
namespace {

// Both bounds belong to the range.
struct ByteRange {
    unsigned char low;
    unsigned char high;
};

constexpr ByteRange kContinuation {0x80, 0xBF};

// The well-formed sequences of the Unicode standard (table 3-7): the ranges allowed for the
// second byte depend on the first, which rules out overlong forms, surrogates and code points
// beyond U+10FFFF; later bytes are plain continuation bytes.
struct SequenceShape {
    std::size_t length;
    ByteRange second;
};

// Expects a byte from 0x80 up. Nothing is returned for 0x80 to 0xC1 and 0xF5 to 0xFF, which cannot
// start a sequence.
std::optional<SequenceShape> ShapeOf(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return SequenceShape {2, kContinuation};
    if (lead == 0xE0)
        return SequenceShape {3, {0xA0, 0xBF}};
    if (lead >= 0xE1 && lead <= 0xEC)
        return SequenceShape {3, kContinuation};
    if (lead == 0xED)
        return SequenceShape {3, {0x80, 0x9F}};
    if (lead >= 0xEE && lead <= 0xEF)
        return SequenceShape {3, kContinuation};
    if (lead == 0xF0)
        return SequenceShape {4, {0x90, 0xBF}};
    if (lead >= 0xF1 && lead <= 0xF3)
        return SequenceShape {4, kContinuation};
    if (lead == 0xF4)
        return SequenceShape {4, {0x80, 0x8F}};
    return std::nullopt;
}

bool InRange(unsigned char byte, ByteRange range) { return byte >= range.low && byte <= range.high; }

}  // namespace

std::optional<EncodingProblem> FindEncodingProblem(std::string_view text)
{
    std::size_t offset = 0;
    while (offset < text.size()) {
        auto lead = static_cast<unsigned char>(text[offset]);
        if (lead == 0)
            return EncodingProblem {EncodingProblem::Kind::NulByte, offset, 1};
        if (lead < 0x80) {
            ++offset;
            continue;
        }
        std::optional<SequenceShape> shape = ShapeOf(lead);
        if (!shape)
            return EncodingProblem {EncodingProblem::Kind::InvalidUtf8, offset, 1};
        // Counts the lead and the following bytes that fit, so the reported length stops before
        // the first that does not: E2 82 41 gives 2, E0 80 gives 1.
        std::size_t valid = 1;
        while (valid < shape->length && offset + valid < text.size()
            && InRange(static_cast<unsigned char>(text[offset + valid]), valid == 1 ? shape->second : kContinuation))
            ++valid;
        if (valid < shape->length)
            return EncodingProblem {EncodingProblem::Kind::InvalidUtf8, offset, valid};
        offset += valid;
    }
    return std::nullopt;
}

void AppendUtf16(std::u16string& out, std::string_view utf8)
{
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        auto lead = static_cast<unsigned char>(utf8[offset]);
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2
        // 82 AC starts as 0x02 and ends as 0x20AC.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i)
            code = (code << 6) | (static_cast<unsigned char>(utf8[offset + i]) & 0x3F);
        if (code >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D and lower ten 0x200 give D83D
            // DE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        offset += length;
    }
}

}  // namespace vcl::layout
