// Malformed layout texts: each is refused with the line, the offending text as written and
// what was expected there.

#include "layout_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace std::string_view_literals;
using vcl::layout::Error;
using vcl::layout::ParseLayout;
using vcl::layout::ParseResult;

namespace {

// One refused layout text and the error it must give. The text is a string_view so that a row can
// hold a NUL byte; such a row needs the sv suffix, because a plain literal converted to
// string_view ends at its first NUL.
struct BadText {
    const char* name;
    std::string_view text;
    int line;
    // Empty when the text ended before the expected item. Control and malformed bytes are spelled
    // out, so a row with the single byte FF expects the four characters \xFF here.
    const char* offending;
    // Compared with the whole message, so a change of wording in the parser has to be made here
    // too.
    const char* expected;
};

// Parses the text and compares each field of the error. The ASSERT lines come before the first use
// of result.error, which must not be dereferenced when empty. A failed ASSERT returns from this
// helper only, so a loop that calls it still goes on to its next row.
void ExpectRefused(std::string_view text, int line, std::string_view offending, std::string_view expected)
{
    ParseResult result = ParseLayout("TFORM1", text);
    // A refusal gives no partial tree, even when whole objects were read before the fault, as in
    // "text after the last end".
    ASSERT_FALSE(result.root);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->resource, "TFORM1");
    EXPECT_EQ(result.error->line, line);
    EXPECT_EQ(result.error->text, offending);
    EXPECT_EQ(result.error->message, expected);
}

// clang-format off
constexpr BadText kBadTexts[] = {
    {"empty text", "", 1, "", "expected \"object\" to start the layout"},
    {"only blanks", "  \n\n\t\n", 1, "", "expected \"object\" to start the layout"},
    {"no object first", "\nLeft = 1\n", 2, "Left = 1", "expected \"object\" to start the layout"},
    {"object without a name", "object : TForm1\nend", 1, "object : TForm1",
     "expected an object name after \"object\""},
    {"object without a colon", "object Form1 TForm1\nend", 1, "object Form1 TForm1",
     "expected \":\" after the object name"},
    {"object without a class", "object Form1:\nend", 1, "object Form1:",
     "expected a class name after \":\""},
    {"text after the class", "object Form1: TForm1 Extra\nend", 1, "object Form1: TForm1 Extra",
     "expected the end of the line after the class name"},
    {"missing \"=\"", "object Form1: TForm1\n  Left = 1\n  Top = 2\n  Left 383\nend\n", 4,
     "Left 383", "expected \"=\" after a property name"},
    {"missing end", "object Form1: TForm1\n  Left = 1\n\n", 2, "",
     "expected \"end\" to close object Form1 of line 1"},
    {"missing outer end", "object A: T\n  object B: T\n    Left = 1\n  end\n", 4, "",
     "expected \"end\" to close object A of line 1"},
    {"truncated in a header", "object Form1: TForm1\n  object Lab", 2, "object Lab",
     "expected \":\" after the object name"},
    {"text after end", "object A: T\nend;\n", 2, "end;",
     "expected the end of the line after \"end\""},
    {"text after the last end", "object A: T\nend\n\nobject B: T\nend\n", 4, "object B: T",
     "expected the end of the text after the last \"end\""},
    {"unterminated string at the end of the text", "object A: T\n  Caption = 'Fo", 2, "'Fo",
     "expected \"'\" to close the string"},
    {"nothing after + at the end of the text", "object A: T\n  Caption = 'a' +\n  \n", 2, "",
     "expected a string after \"+\""},
    {"something else after +", "object A: T\n  Caption = 'a' +\n\n  Left = 1\nend", 4,
     "Left = 1", "expected a string after \"+\""},
    {"NUL byte", "object A: T\n  Caption = 'a\0b'\nend"sv, 2, "\\x00",
     "expected text without NUL bytes"},
    {"invalid byte", "object A: T\n\n  Caption = '\xFF'\nend", 3, "\\xFF", "expected UTF-8 text"},
    {"truncated sequence", "object A: T\n  Caption = '\xE6\x88'\nend", 2, "\\xE6\\x88",
     "expected UTF-8 text"},
    {"overlong form", "object A: T\n  Caption = '\xC0\xAF'\nend", 2, "\\xC0", "expected UTF-8 text"},
    {"encoded surrogate", "object A: T\n  Caption = '\xED\xA0\x80'\nend", 2, "\\xED",
     "expected UTF-8 text"},
    {"beyond U+10FFFF", "object A: T\n  Caption = '\xF4\x90\x80\x80'\nend", 2, "\\xF4",
     "expected UTF-8 text"},
    {"sequence cut by the end of the text", "object A: T\n  Caption = '\xF0\x9F\x98", 2,
     "\\xF0\\x9F\\x98", "expected UTF-8 text"},
};

// Bad statements inside "object A: TPanel" ... "end", so each is refused on line 2.
struct BadStatement {
    // One line without its line end; the test adds the indent, the newline and the closing "end".
    const char* statement;
    // Runs from the point of the fault to the end of the line. A bad value is quoted from its
    // start ("12px"), a leftover from where it begins ("384" in "Left = 383 384"), and a fault in
    // the property name or a missing value gives the whole statement.
    const char* offending;
    const char* expected;
};

// Several rows sit just past a limit: 9223372036854775808 is one above the largest int64, #65536
// one above the largest character code, and the long hexadecimal number needs a 65th bit, so
// unchecked 64-bit arithmetic would wrap it to 0. In the surrogate rows #55357 is the high half
// 0xD83D and #56832 the low half 0xDE00; each is refused without its partner, and so is a high
// half followed by another high half.
constexpr BadStatement kBadStatements[] = {
    {"Left =", "Left =", "expected a value after \"=\""},
    {"Left = @5", "@5", "expected a value: a number, a string, a name or a set"},
    {"Left = \x01\x1B", "\\x01\\x1B", "expected a value: a number, a string, a name or a set"},
    {";Left = 5", ";Left = 5", "expected a property, \"object\" or \"end\""},
    {"12 = 5", "12 = 5", "expected a property, \"object\" or \"end\""},
    {"Left = 383 384", "384", "expected the end of the line after the value"},
    {"Left = 1.5.3", ".3", "expected the end of the line after the value"},
    {"Caption = 'a' 'b'", "'b'", "expected the end of the line after the value"},
    {"Font. = 1", "Font. = 1", "expected a name after \".\""},
    {"Color = clRed.", "clRed.", "expected a name after \".\""},
    // Numbers.
    {"Left = 12px", "12px", "expected a digit"},
    {"Left = -", "-", "expected a digit after \"-\""},
    {"Left = +x", "+x", "expected a digit after \"+\""},
    {"Color = $", "$", "expected a hexadecimal digit after \"$\""},
    {"Color = $1G", "$1G", "expected a digit"},
    {"Scale = 1.", "1.", "expected a digit after \".\""},
    {"Scale = 1.e5", "1.e5", "expected a digit after \".\""},
    {"Scale = 1e", "1e", "expected a digit in the exponent"},
    {"Scale = 2.5E+x", "2.5E+x", "expected a digit in the exponent"},
    {"Left = 9223372036854775808", "9223372036854775808",
     "expected an integer from -9223372036854775808 to 9223372036854775807"},
    {"Left = -9223372036854775809", "-9223372036854775809",
     "expected an integer from -9223372036854775808 to 9223372036854775807"},
    {"Left = $10000000000000000", "$10000000000000000",
     "expected an integer from -9223372036854775808 to 9223372036854775807"},
    {"Scale = 1e999", "1e999", "expected a number within the range of a double"},
    // Strings.
    {"Caption = 'Form1", "'Form1", "expected \"'\" to close the string"},
    {"Caption = 'It''s", "'It''s", "expected \"'\" to close the string"},
    {"Caption = 'a'#", "#", "expected a digit after \"#\""},
    {"Caption = #x", "#x", "expected a digit after \"#\""},
    {"Caption = #65a", "#65a", "expected a digit"},
    {"Caption = #65536", "#65536", "expected a character code from 1 to 65535"},
    {"Caption = #0", "#0", "expected a character code from 1 to 65535"},
    {"Caption = #99999999999999999999999", "#99999999999999999999999",
     "expected a character code from 1 to 65535"},
    {"Caption = 'a'#56832", "#56832",
     "expected a high surrogate (#55296 to #56319) before a low surrogate"},
    {"Caption = #55357", "#55357",
     "expected a low surrogate (#56320 to #57343) after a high surrogate"},
    {"Caption = #55357'a'", "#55357'a'",
     "expected a low surrogate (#56320 to #57343) after a high surrogate"},
    {"Caption = #55357#55357#56832", "#55357#55357#56832",
     "expected a low surrogate (#56320 to #57343) after a high surrogate"},
    // Sets.
    {"Style = [", "[", "expected a name or \"]\" in a set"},
    {"Style = [1]", "[1]", "expected a name or \"]\" in a set"},
    {"Style = [a", "[a", "expected \",\" or \"]\" in a set"},
    {"Style = [a b]", "[a b]", "expected \",\" or \"]\" in a set"},
    {"Style = [a.b]", "[a.b]", "expected \",\" or \"]\" in a set"},
    {"Style = [a, ]", "[a, ]", "expected a name after \",\" in a set"},
    {"Style = [a,", "[a,", "expected a name after \",\" in a set"},
};
// clang-format on

}  // namespace

TEST(LayoutErrors, BadTexts)
{
    for (const BadText& row : kBadTexts) {
        // All rows fail at the same lines of ExpectRefused, so only this trace tells which row it
        // was.
        SCOPED_TRACE(row.name);
        ExpectRefused(row.text, row.line, row.offending, row.expected);
    }
}

TEST(LayoutErrors, BadStatements)
{
    for (const BadStatement& row : kBadStatements) {
        SCOPED_TRACE(row.statement);
        ExpectRefused("object A: TPanel\n  " + std::string(row.statement) + "\nend\n", 2, row.offending, row.expected);
    }
}

TEST(LayoutErrors, UnterminatedStringOnAContinuationLine)
{
    ExpectRefused(
        "object A: T\n  Caption = 'a' +\n    'b' +\n    'c\nend", 4, "'c", "expected \"'\" to close the string");
}

TEST(LayoutErrors, LongOffendingTextIsCutAtACharacterBoundary)
{
    // With the opening quote this makes 301 bytes of offending text, far more than an error
    // quotes.
    std::string hiragana;
    for (int i = 0; i < 100; ++i)
        hiragana += "\xE3\x81\x82";  // あ, three bytes
    std::string expected = "'";
    // The quote and 26 characters make 1 + 26 * 3 = 79 bytes. A cut at 80 or 81 bytes would split
    // the 27th character and leave invalid UTF-8 in the message.
    expected += hiragana.substr(0, 26 * 3);
    expected += "...";
    ExpectRefused("object A: T\n  Caption = '" + hiragana + "\nend", 2, expected, "expected \"'\" to close the string");
}

// The errors are built by hand, so this checks the wording of Describe apart from the parser. The
// parentheses around each Error keep the commas inside its braces from splitting the macro's
// arguments.
TEST(LayoutErrors, DescribeGivesOneLine)
{
    EXPECT_EQ((Error {"TFORM1", 4, "Left 383", "expected \"=\" after a property name"}).Describe(),
        "layout TFORM1, line 4: unexpected text \"Left 383\": expected \"=\" after a "
        "property name");
    // An empty text stands for the end of the layout and changes the wording: no quoted text, but
    // "unexpected end of text".
    EXPECT_EQ((Error {"TFORM1", 9, "", "expected \"end\" to close object Form1 of line 1"}).Describe(),
        "layout TFORM1, line 9: unexpected end of text: expected \"end\" to close object "
        "Form1 of line 1");
}
