#pragma once

// UTF-8 as layout texts use it: checked once before parsing, then decoded run by run.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vcl::layout {

// The first place where a text stops being well-formed UTF-8, or holds a NUL byte.
struct EncodingProblem {
    enum class Kind {
        InvalidUtf8,
        NulByte
    };
    Kind kind;
    std::size_t offset;
    std::size_t length;  // the bytes that cannot start or complete a character (at least 1)
};

std::optional<EncodingProblem> FindEncodingProblem(std::string_view text);

// Appends well-formed UTF-8 (checked by FindEncodingProblem) to `out` as UTF-16; characters
// beyond U+FFFF become surrogate pairs.
void AppendUtf16(std::u16string& out, std::string_view utf8);

}  // namespace vcl::layout
