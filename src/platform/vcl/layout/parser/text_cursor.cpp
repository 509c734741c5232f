#include "text_cursor_p.h"

#include "characters_p.h"

#include <algorithm>
#include <climits>

namespace vcl::layout {

TextCursor::TextCursor(std::string_view resource, std::string_view text, std::size_t start)
    : FResource(resource),
      FText(text),
      FOffset(start)
{
}

char TextCursor::Peek(std::size_t ahead) const
{
    return ahead < FText.size() - FOffset ? FText[FOffset + ahead] : '\0';
}

void TextCursor::Advance(std::size_t count)
{
    for (; count > 0 && !AtEnd(); --count, ++FOffset) {
        char c = FText[FOffset];
        if (c == '\n')
            ++FLine;
        else if (!IsBlank(c))
            FLastContentLine = FLine;
    }
}

std::string_view TextCursor::From(TextPosition start) const
{
    return FText.substr(start.offset, FOffset - start.offset);
}

void TextCursor::SkipBlanks()
{
    while (IsBlank(Peek()))
        Advance();
}

void TextCursor::SkipBlankLines()
{
    while (IsBlank(Peek()) || Peek() == '\n')
        Advance();
}

bool TextCursor::AtKeyword(std::string_view word) const
{
    return FText.substr(FOffset).starts_with(word) && !IsNameChar(Peek(word.size()));
}

std::string_view TextCursor::ReadName()
{
    TextPosition start = Position();
    while (IsNameChar(Peek()))
        Advance();
    return From(start);
}

std::string_view TextCursor::ReadDottedName(TextPosition statement)
{
    TextPosition start = Position();
    ReadName();
    while (Peek() == '.') {
        Advance();
        if (!IsNameStart(Peek()))
            Fail(statement, "expected a name after \".\"");
        ReadName();
    }
    return From(start);
}

void TextCursor::Fail(TextPosition at, std::string message) const
{
    throw SyntaxError {MakeError(FResource, at.line, Excerpt(FText.substr(at.offset)), std::move(message))};
}

void TextCursor::FailAtEnd(std::string message) const
{
    throw SyntaxError {MakeError(FResource, FLastContentLine, {}, std::move(message))};
}

void AppendEscapedByte(std::string& out, unsigned char byte)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
}

int ContractLine(std::size_t line) { return static_cast<int>(std::min<std::size_t>(line, INT_MAX)); }

Error MakeError(std::string_view resource, std::size_t line, std::string text, std::string message)
{
    return Error {std::string(resource), ContractLine(line), std::move(text), std::move(message)};
}

}  // namespace vcl::layout
