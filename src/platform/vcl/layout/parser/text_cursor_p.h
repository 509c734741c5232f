#pragma once

// The parser's position in a layout text, and how it reports what is wrong there.

#include "layout_text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vcl::layout {

// A place in the text: where a statement, a value or a piece of one starts.
struct TextPosition {
    std::size_t offset = 0;
    std::size_t line = 1;
};

// Thrown by TextCursor::Fail and FailAtEnd; ParseLayout catches it and returns the error. It
// never leaves the parser.
struct SyntaxError {
    Error error;
};

// Walks a layout text byte by byte and counts lines. The text has been checked to be UTF-8
// without NUL bytes before the cursor sees it, so '\0' can stand for "past the end".
class TextCursor {
public:
    TextCursor(std::string_view resource, std::string_view text, std::size_t start);

    bool AtEnd() const { return FOffset == FText.size(); }
    char Peek(std::size_t ahead = 0) const;
    void Advance(std::size_t count = 1);
    TextPosition Position() const { return {FOffset, FLine}; }
    std::string_view From(TextPosition start) const;

    void SkipBlanks();  // on the current line
    void SkipBlankLines();  // blanks and line ends
    bool AtLineEnd() const { return AtEnd() || Peek() == '\n'; }
    // True when the cursor stands at `word` written as a whole name (not "objects").
    bool AtKeyword(std::string_view word) const;

    // A name: a letter or '_', then letters, digits and '_'. The cursor must be at its start.
    std::string_view ReadName();
    // Names joined by dots (Font.Name). A dot not followed by a name refuses the text at
    // `statement`.
    std::string_view ReadDottedName(TextPosition statement);

    // Refuses the text. The offending text is the rest of the line from `at`.
    [[noreturn]] void Fail(TextPosition at, std::string message) const;
    // Refuses the text because it ends too early. The line is that of its last non-blank
    // character, where a reader would look for what is missing.
    [[noreturn]] void FailAtEnd(std::string message) const;

private:
    std::string_view FResource;
    std::string_view FText;
    std::size_t FOffset;
    std::size_t FLine = 1;
    std::size_t FLastContentLine = 1;
};

// Appends a byte as \xHH, for bytes a one-line message cannot show as they are.
void AppendEscapedByte(std::string& out, unsigned char byte);

// A line as the contract holds it: lines beyond int's range are clamped.
int ContractLine(std::size_t line);

Error MakeError(std::string_view resource, std::size_t line, std::string text, std::string message);

}  // namespace vcl::layout
