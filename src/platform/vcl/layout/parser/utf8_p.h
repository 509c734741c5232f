#pragma once

// Layout texts are UTF-8 with no NUL byte, checked once before parsing (text_codec decodes).

#include <cstddef>
#include <optional>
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

}  // namespace vcl::layout
