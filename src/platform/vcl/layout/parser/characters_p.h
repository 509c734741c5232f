#pragma once

// Character classes of the layout format. Everything outside quoted text is ASCII, so these
// look at single bytes; a byte of a multi-byte UTF-8 sequence is in none of the classes.

namespace vcl::layout {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

constexpr bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

constexpr bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c); }

// Blanks separate tokens on a line. A carriage return counts as one, so texts with CR LF line
// ends read the same as texts with LF.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace vcl::layout
