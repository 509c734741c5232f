#pragma once

// Text in the widget layer is UTF-16, as the class library's strings are: captions, font names,
// component names.

#include <string>
#include <string_view>

using UnicodeString = std::u16string;

namespace vcl {

// Widens UTF-8 (component names as a layout writes them); a malformed sequence becomes U+FFFD.
UnicodeString FromUtf8(std::string_view text);

// Identifiers of the class library compare without regard to ASCII case: "trackbar1change"
// names the same handler as "TrackBar1Change".
bool SameText(std::string_view a, std::string_view b);
bool SameText(std::u16string_view a, std::u16string_view b);

}  // namespace vcl
