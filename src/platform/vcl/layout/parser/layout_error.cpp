#include "layout_text.h"

#include "characters_p.h"
#include "text_cursor_p.h"

#include <algorithm>

namespace vcl::layout {
namespace {

// Messages quote at most this much of a line, so a hostile text of one huge line gives a short
// message and refusing it stays cheap.
constexpr std::size_t kMaxExcerptBytes = 80;

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool IsControl(char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F; }

}  // namespace

std::string Excerpt(std::string_view text)
{
    text = text.substr(0, std::min(text.find('\n'), text.size()));
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    bool cut = text.size() > kMaxExcerptBytes;
    if (cut) {
        std::size_t length = kMaxExcerptBytes;
        while (length > 0 && IsUtf8Continuation(text[length]))
            --length;
        text = text.substr(0, length);
    }
    std::string excerpt;
    for (char c : text) {
        if (IsControl(c))
            AppendEscapedByte(excerpt, static_cast<unsigned char>(c));
        else
            excerpt += c;
    }
    if (cut)
        excerpt += "...";
    return excerpt;
}

std::string Error::Describe() const
{
    std::string description = "layout ";
    description += resource;
    description += ", line ";
    description += std::to_string(line);
    if (text.empty()) {
        description += ": unexpected end of text";
    } else {
        description += ": unexpected text \"";
        description += text;
        description += '"';
    }
    if (!message.empty()) {
        description += ": ";
        description += message;
    }
    return description;
}

}  // namespace vcl::layout
