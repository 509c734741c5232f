/*
 * Picks the reader for a value from its first character alone, then records the text that reader
 * consumed. Names and sets are read here; numbers and strings go to ParseNumber and ParseString,
 * which move the same cursor.
 */
#include "characters_p.h"
#include "value_parser_p.h"

namespace vcl::layout {
namespace {

// [name, name, ...] or [] on one line; the cursor is at '['.
void ParseSet(TextCursor& cursor, Value& value)
{
    value.kind = Value::Kind::Set;
    TextPosition start = cursor.Position();
    cursor.Advance();
    cursor.SkipBlanks();
    if (cursor.Peek() == ']') {
        cursor.Advance();
        return;
    }
    const char* expected = "expected a name or \"]\" in a set";
    for (;;) {
        // SkipBlanks stays on the line, so a line end inside the brackets is refused here, at the
        // set's '['.
        if (!IsNameStart(cursor.Peek()))
            cursor.Fail(start, expected);
        value.items.emplace_back(cursor.ReadName());
        cursor.SkipBlanks();
        if (cursor.Peek() == ']') {
            cursor.Advance();
            return;
        }
        if (cursor.Peek() != ',')
            cursor.Fail(start, "expected \",\" or \"]\" in a set");
        cursor.Advance();
        cursor.SkipBlanks();
        // After a comma ']' no longer closes the set: "[a, ]" fails with this message, though "[]"
        // is accepted.
        expected = "expected a name after \",\" in a set";
    }
}

}  // namespace

Value ParseValue(TextCursor& cursor)
{
    TextPosition start = cursor.Position();
    Value value;
    value.line = ContractLine(start.line);
    char first = cursor.Peek();
    if (IsDigit(first) || first == '+' || first == '-' || first == '$') {
        ParseNumber(cursor, value);
    } else if (first == '\'' || first == '#') {
        ParseString(cursor, value);
    } else if (first == '[') {
        ParseSet(cursor, value);
    } else if (IsNameStart(first)) {
        value.kind = Value::Kind::Identifier;
        value.identifier = cursor.ReadDottedName(start);
    } else {
        cursor.Fail(start, "expected a value: a number, a string, a name or a set");
    }
    value.source = cursor.From(start);
    return value;
}

}  // namespace vcl::layout
