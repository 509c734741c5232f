#include "layout_text.h"

#include "characters_p.h"
#include "text_cursor_p.h"
#include "utf8_p.h"
#include "value_parser_p.h"

namespace vcl::layout {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One statement per line: "object Name: Class", "Name = value" or "end".
class LayoutParser {
public:
    explicit LayoutParser(TextCursor& cursor) : FCursor(cursor) { }

    Object ParseRoot()
    {
        FCursor.SkipBlankLines();
        if (FCursor.AtEnd())
            FCursor.FailAtEnd("expected \"object\" to start the layout");
        if (!FCursor.AtKeyword("object"))
            FCursor.Fail(FCursor.Position(), "expected \"object\" to start the layout");
        Object root = ParseObject(1);
        FCursor.SkipBlankLines();
        if (!FCursor.AtEnd())
            FCursor.Fail(FCursor.Position(), "expected the end of the text after the last \"end\"");
        return root;
    }

private:
    // The cursor is at "object".
    Object ParseObject(int depth)
    {
        TextPosition start = FCursor.Position();
        if (depth > kMaxObjectDepth)
            FCursor.Fail(start, "expected objects nested at most " + std::to_string(kMaxObjectDepth) + " deep");
        Object object;
        object.line = ContractLine(start.line);
        ParseHeader(start, object);
        for (;;) {
            FCursor.SkipBlankLines();
            if (FCursor.AtEnd())
                FCursor.FailAtEnd(
                    "expected \"end\" to close object " + object.name + " of line " + std::to_string(object.line));
            if (FCursor.AtKeyword("end")) {
                ParseEnd();
                return object;
            }
            if (FCursor.AtKeyword("object"))
                object.children.push_back(ParseObject(depth + 1));
            else if (IsNameStart(FCursor.Peek()))
                object.properties.push_back(ParseProperty());
            else
                FCursor.Fail(FCursor.Position(), "expected a property, \"object\" or \"end\"");
        }
    }

    void ParseHeader(TextPosition start, Object& object)
    {
        FCursor.Advance(std::string_view("object").size());
        FCursor.SkipBlanks();
        if (!IsNameStart(FCursor.Peek()))
            FCursor.Fail(start, "expected an object name after \"object\"");
        object.name = FCursor.ReadName();
        FCursor.SkipBlanks();
        if (FCursor.Peek() != ':')
            FCursor.Fail(start, "expected \":\" after the object name");
        FCursor.Advance();
        FCursor.SkipBlanks();
        if (!IsNameStart(FCursor.Peek()))
            FCursor.Fail(start, "expected a class name after \":\"");
        object.className = FCursor.ReadName();
        ExpectLineEnd(start, "expected the end of the line after the class name");
    }

    void ParseEnd()
    {
        TextPosition start = FCursor.Position();
        FCursor.Advance(std::string_view("end").size());
        ExpectLineEnd(start, "expected the end of the line after \"end\"");
    }

    Property ParseProperty()
    {
        TextPosition start = FCursor.Position();
        Property property;
        property.line = ContractLine(start.line);
        property.name = FCursor.ReadDottedName(start);
        FCursor.SkipBlanks();
        if (FCursor.Peek() != '=')
            FCursor.Fail(start, "expected \"=\" after a property name");
        FCursor.Advance();
        FCursor.SkipBlanks();
        if (FCursor.AtLineEnd())
            FCursor.Fail(start, "expected a value after \"=\"");
        property.value = ParseValue(FCursor);
        FCursor.SkipBlanks();
        if (!FCursor.AtLineEnd())
            FCursor.Fail(FCursor.Position(), "expected the end of the line after the value");
        return property;
    }

    // Blanks up to the end of the line; anything else refuses the statement at `statement`.
    void ExpectLineEnd(TextPosition statement, const char* message)
    {
        FCursor.SkipBlanks();
        if (!FCursor.AtLineEnd())
            FCursor.Fail(statement, message);
    }

    TextCursor& FCursor;
};

std::string EscapedBytes(std::string_view bytes)
{
    std::string escaped;
    for (char c : bytes)
        AppendEscapedByte(escaped, static_cast<unsigned char>(c));
    return escaped;
}

Error EncodingError(std::string_view resource, std::string_view text, EncodingProblem problem)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < problem.offset; ++i)
        line += text[i] == '\n';
    return MakeError(resource, line, EscapedBytes(text.substr(problem.offset, problem.length)),
        problem.kind == EncodingProblem::Kind::NulByte ? "expected text without NUL bytes" : "expected UTF-8 text");
}

}  // namespace

ParseResult ParseLayout(std::string_view resourceName, std::string_view text)
{
    if (std::optional<EncodingProblem> problem = FindEncodingProblem(text))
        return {std::nullopt, EncodingError(resourceName, text, *problem)};
    // Editors may put a byte order mark in front of a UTF-8 text; it is not part of the layout.
    std::size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    TextCursor cursor(resourceName, text, start);
    try {
        return {LayoutParser(cursor).ParseRoot(), std::nullopt};
    } catch (SyntaxError& failure) {
        return {std::nullopt, std::move(failure.error)};
    }
}

}  // namespace vcl::layout
