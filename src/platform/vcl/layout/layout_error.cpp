#include "layout_text.h"

namespace vcl::layout {

std::string Error::Describe() const
{
    std::string description = "layout ";
    description += resource;
    description += ", line ";
    description += std::to_string(line);
    // An empty text stands for the end of the input, as there is nothing to quote.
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
