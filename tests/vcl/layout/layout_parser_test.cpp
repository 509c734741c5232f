// Well-formed layout texts: what the parser makes of each, down to lines and source text.

#include "layout_dump.h"
#include "layout_text.h"
#include "resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

using namespace std::string_view_literals;
using vcl::layout::Object;
using vcl::layout::ParseLayout;
using vcl::layout::ParseResult;
using vcl::layout::Value;

namespace {

// A layout text that must parse, with the dump of the tree it must give.
struct GoodText {
    const char* name;
    std::string_view text;
    // Written in the dump's canonical form, so a row checks the conversion as well: $FF comes back
    // as 255, 2E3 as float 2000, and 'It''s' with a single quote mark inside.
    const char* dump;
};

// clang-format off
constexpr GoodText kGoodTexts[] = {
    {"smallest object", "object A: TPanel\nend", "A: TPanel { }"},
    {"nested objects in layout order, properties kept apart from children",
     "object Form1: TForm1\n"
     "  object Panel1: TPanel\n"
     "    object Inner: TLabel\n"
     "      Caption = 'in'\n"
     "    end\n"
     "  end\n"
     "  Left = 1\n"
     "  object Panel2: TPanel\n"
     "  end\n"
     "end\n",
     "Form1: TForm1 { Left = 1; Panel1: TPanel { Inner: TLabel { Caption = \"in\"; } } "
     "Panel2: TPanel { } }"},
    {"integers: signs, leading zeros, hexadecimal, the int64 limits",
     "object A: T\n"
     "  Zero = 0\n  Negative = -12\n  Plus = +7\n  Padded = 007\n"
     "  Hex = $FF\n  LowerHex = $ff\n  NegativeHex = -$10\n"
     "  Largest = $7FFFFFFFFFFFFFFF\n  Smallest = -9223372036854775808\n"
     "end\n",
     "A: T { Zero = 0; Negative = -12; Plus = 7; Padded = 7; Hex = 255; LowerHex = 255; "
     "NegativeHex = -16; Largest = 9223372036854775807; Smallest = -9223372036854775808; }"},
    {"floats: fraction, exponent, sign",
     "object A: T\n"
     "  Half = 1.5\n  Negative = -0.25\n  Exponent = 2E3\n  SmallExponent = 1.25e-2\n"
     "  PlusExponent = 5e+1\n  LongFraction = 0.750000000000000000\n"
     "end\n",
     "A: T { Half = float 1.5; Negative = float -0.25; Exponent = float 2000; "
     "SmallExponent = float 0.0125; PlusExponent = float 50; LongFraction = float 0.75; }"},
    {"strings: quotes, doubled quotes, character codes, raw UTF-8, surrogate pairs",
     "object A: T\n"
     "  Plain = 'Form1'\n  Empty = ''\n  Quote = 'It''s'\n  OnlyQuote = ''''\n"
     "  Codes = #65#66'c'#68\n  Mixed = 'X '#25104#20998\n  Raw = '\xE6\x88\x90\xE5\x88\x86'\n"
     "  Pair = #55357#56832\n  RawAstral = '\xF0\x9F\x98\x80'\n  Tab = 'a\tb'\n"
     "end\n",
     "A: T { Plain = \"Form1\"; Empty = \"\"; Quote = \"It's\"; OnlyQuote = \"'\"; "
     "Codes = \"ABcD\"; Mixed = \"X 成分\"; Raw = \"成分\"; Pair = \"😀\"; RawAstral = \"😀\"; "
     "Tab = \"a\tb\"; }"},
    {"string continued over lines with +",
     "object A: T\n"
     "  Hint = 'first ' +\n"
     "    'second ' +\n"
     "\n"
     "    #51#52 + 'five'\n"
     "end\n",
     "A: T { Hint = \"first second 34five\"; }"},
    {"names, dotted names, sets",
     "object A: T\n"
     "  Font.Style = []\n  Spaced = [ ]\n  BorderIcons = [biSystemMenu]\n"
     "  Anchors = [akLeft, akTop,akRight , akBottom]\n"
     "  Visible = True\n  Color = clBtnFace\n  Source = Form2.Source1\n  Under_score = _x1\n"
     "end\n",
     "A: T { Font.Style = []; Spaced = []; BorderIcons = [biSystemMenu]; "
     "Anchors = [akLeft, akTop, akRight, akBottom]; Visible = True; Color = clBtnFace; "
     "Source = Form2.Source1; Under_score = _x1; }"},
    {"blanks, tabs, CR LF line ends and a byte order mark",
     "\xEF\xBB\xBF\r\n  object A : TPanel  \r\n\tLeft\t=\t5 \r\n  end  \r\n\r\n",
     "A: TPanel { Left = 5; }"},
    {"keywords only as whole names",
     "object A: T\n  objects = 1\n  ending = endless\nend",
     "A: T { objects = 1; ending = endless; }"},
};
// clang-format on

std::string Nested(int depth)
{
    // Builds one chain of objects, each opened inside the one before, with the "end" lines after
    // the innermost. Object number n therefore opens on line n, which NestingIsLimited relies on.
    std::string text;
    for (int level = 1; level <= depth; ++level)
        text += "object O" + std::to_string(level) + ": TPanel\n";
    for (int level = 1; level <= depth; ++level)
        text += "end\n";
    return text;
}

}  // namespace

TEST(LayoutParser, GoodTexts)
{
    for (const GoodText& row : kGoodTexts) {
        SCOPED_TRACE(row.name);
        ParseResult result = ParseLayout("TFORM1", row.text);
        // The streamed message is evaluated only when the assertion fails, which is just when
        // there is an error to describe.
        ASSERT_FALSE(result.error) << result.error->Describe();
        ASSERT_TRUE(result.root);
        EXPECT_EQ(DumpObject(*result.root), row.dump);
    }
}

// Looks at the UTF-16 units themselves, which the dump hides by converting to UTF-8. Code 65325 is
// 0xFF2D, and the pair 55357, 56832 stays in the value as two units, 0xD83D and 0xDE00.
TEST(LayoutParser, CharacterCodesGiveTheirUtf16Units)
{
    ParseResult result = ParseLayout("TFORM1", "object A: T\n  S = #65325'X'#55357#56832\nend");
    ASSERT_TRUE(result.root);
    EXPECT_EQ(result.root->properties.at(0).value.text, (std::u16string {0xFF2D, u'X', 0xD83D, 0xDE00}));
}

// The dump shows neither line numbers nor source text, so this test reads them from the tree.
TEST(LayoutParser, RecordsLinesAndSourceText)
{
    ParseResult result = ParseLayout("TFORM1",
        "object Form1: TForm1\n"
        "  Left = 383\n"
        "  Caption = 'a' +\n"
        "    #98\n"
        "\n"
        "  object Label1: TLabel\n"
        "    Top = -$0C\n"
        "  end\n"
        "end\n");
    ASSERT_TRUE(result.root) << result.error->Describe();
    const Object& form = *result.root;
    EXPECT_EQ(form.line, 1);
    ASSERT_EQ(form.properties.size(), 2u);
    EXPECT_EQ(form.properties[0].line, 2);
    EXPECT_EQ(form.properties[0].value.line, 2);
    EXPECT_EQ(form.properties[0].value.source, "383");
    EXPECT_EQ(form.properties[1].line, 3);
    // The source is the exact slice from the value's first character to its last, with the "+",
    // the line break and the indent between the pieces, while the property's line stays that of
    // its name.
    EXPECT_EQ(form.properties[1].value.source, "'a' +\n    #98");
    ASSERT_EQ(form.children.size(), 1u);
    const Object& label = form.children[0];
    EXPECT_EQ(label.line, 6);
    EXPECT_EQ(label.properties.at(0).line, 7);
    EXPECT_EQ(label.properties.at(0).value.source, "-$0C");
    // The sign applies to the hexadecimal number: $0C is 12, so the value is -12, while the source
    // above keeps the spelling with its leading zero.
    EXPECT_EQ(label.properties.at(0).value.integer, -12);
}

TEST(LayoutParser, NestingIsLimited)
{
    constexpr int kLimit = vcl::layout::kMaxObjectDepth;
    ParseResult deepest = ParseLayout("TFORM1", Nested(kLimit));
    ASSERT_TRUE(deepest.root) << deepest.error->Describe();
    int depth = 1;
    // Nested gives each object at most one child, so following the first child passes through
    // every level. The count starts at 1 for the root.
    for (const Object* object = &*deepest.root; !object->children.empty(); object = &object->children[0])
        ++depth;
    EXPECT_EQ(depth, kLimit);

    // One level more, and a hostile depth that would overflow the stack of a parser without
    // the limit: both refused at the first object too deep.
    for (int tooDeep : {kLimit + 1, 200000}) {
        SCOPED_TRACE(tooDeep);
        ParseResult result = ParseLayout("TFORM1", Nested(tooDeep));
        ASSERT_TRUE(result.error);
        // Object n opens on line n, so the first one too deep is on line kLimit + 1. The two texts
        // below spell out 65 and 64 and must be changed along with kMaxObjectDepth.
        EXPECT_EQ(result.error->line, kLimit + 1);
        EXPECT_EQ(result.error->text, "object O65: TPanel");
        EXPECT_EQ(result.error->message, "expected objects nested at most 64 deep");
    }
}

// Every prefix of a good text is either accepted or refused at a line within the prefix. It is
// accepted when it holds the final "end"; before that only when it happens to end in an "end"
// of its own (a name such as "ending" cut short). Prefixes cut through UTF-8 sequences,
// strings, numbers and names.
void CheckEveryPrefix(std::string_view text)
{
    // The last "end" closes the outermost object, provided that only blanks follow it; a text
    // passed in here must keep to that.
    std::size_t finalEnd = text.rfind("end");
    ASSERT_NE(finalEnd, std::string_view::npos);
    for (std::size_t length = 0; length <= text.size(); ++length) {
        // The view stops at the cut, but the memory behind it still holds the rest of the text, so
        // a parser that relied on a terminator would read on and give a wrong result.
        std::string_view prefix = text.substr(0, length);
        ParseResult result = ParseLayout("TFORM1", prefix);
        // Exactly one of tree and error is present. The code below depends on it: without a root
        // there is an error to describe.
        ASSERT_NE(result.root.has_value(), result.error.has_value()) << length;
        // The 3 is the length of "end"; from there on, only trailing blanks are still missing.
        if (length >= finalEnd + 3) {
            ASSERT_TRUE(result.root) << length << ": " << result.error->Describe();
        } else if (result.root) {
            // Blanks after an accidental "end" are trimmed before the check. Cutting "ending =
            // endless" after its third letter, for example, leaves an "end" that closes the
            // object.
            std::string_view content = prefix.substr(0, prefix.find_last_not_of(" \t\r\n") + 1);
            ASSERT_TRUE(content.ends_with("end")) << length;
        }
        if (result.error) {
            // A cut just behind a newline counts the empty line it opens, so this is the highest
            // line an error may name.
            int lines = 1 + static_cast<int>(std::count(prefix.begin(), prefix.end(), '\n'));
            EXPECT_EQ(result.error->resource, "TFORM1");
            EXPECT_GE(result.error->line, 1) << length;
            EXPECT_LE(result.error->line, lines) << length << ": " << result.error->Describe();
        }
    }
}

TEST(LayoutParser, EveryTruncationIsAcceptedOrRefusedWithinTheText)
{
    for (const GoodText& row : kGoodTexts) {
        SCOPED_TRACE(row.name);
        CheckEveryPrefix(row.text);
    }
    SCOPED_TRACE("the program's own layout");
    // If the resource is absent, value() throws and the test fails, instead of passing without
    // having checked a text.
    CheckEveryPrefix(resources::FindResourceText("TFORM1").value());
}
