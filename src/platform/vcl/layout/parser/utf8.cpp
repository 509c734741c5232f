/*
 * Decodes a text unit by unit from its first byte and reports the first NUL or malformed sequence
 * with its offset and length, or nothing once the end is reached.
 */
#include "utf8_p.h"

#include "text_codec.h"

namespace vcl::layout {

std::optional<EncodingProblem> FindEncodingProblem(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        text_codec::Utf8Unit const unit = text_codec::DecodeUtf8(text, offset);
        if (unit.codePoint == U'\0')
            return EncodingProblem {EncodingProblem::Kind::NulByte, offset, 1};
        if (!unit.codePoint)
            return EncodingProblem {EncodingProblem::Kind::InvalidUtf8, offset, unit.length};
        offset += unit.length;
    }
    return std::nullopt;
}

}  // namespace vcl::layout
