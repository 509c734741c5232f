#include "characters_p.h"
#include "text_codec.h"
#include "value_parser_p.h"

namespace vcl::layout {
namespace {

constexpr bool IsHighSurrogate(std::uint64_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(std::uint64_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Builds the decoded text piece by piece and keeps its UTF-16 well formed: a high surrogate
// must be followed by a low one, and a low one preceded by a high one.
class StringBuilder {
public:
    StringBuilder(TextCursor& cursor, std::u16string& text) : FCursor(cursor), FText(text) { }

    // 'text', with '' standing for one quote; the cursor is at the opening quote.
    void ReadQuoted()
    {
        TextPosition piece = FCursor.Position();
        FCursor.Advance();
        TextPosition run = FCursor.Position();
        for (;;) {
            if (FCursor.AtLineEnd())
                FCursor.Fail(piece, "expected \"'\" to close the string");
            if (FCursor.Peek() == '\'') {
                AppendRun(FCursor.From(run));
                FCursor.Advance();
                if (FCursor.Peek() != '\'')
                    return;
                run = FCursor.Position();  // the second quote starts the next run
            }
            FCursor.Advance();
        }
    }

    // #nnn, a decimal UTF-16 code unit; the cursor is at '#'.
    void ReadCharacterCode()
    {
        TextPosition piece = FCursor.Position();
        FCursor.Advance();
        std::string_view digits = ReadDigits(FCursor, IsDigit);
        if (digits.empty())
            FCursor.Fail(piece, "expected a digit after \"#\"");
        ExpectNumberEnd(FCursor, piece);
        std::optional<std::uint64_t> unit = DigitsValue(digits, 10, 0xFFFF);
        if (!unit || *unit == 0)
            FCursor.Fail(piece, "expected a character code from 1 to 65535");
        if (IsLowSurrogate(*unit)) {
            if (!FPendingHigh)
                FCursor.Fail(piece, "expected a high surrogate (#55296 to #56319) before a low surrogate");
            FPendingHigh.reset();
        } else {
            ExpectNoPendingHigh();
            if (IsHighSurrogate(*unit))
                FPendingHigh = piece;
        }
        FText.push_back(static_cast<char16_t>(*unit));
    }

    void Finish() { ExpectNoPendingHigh(); }

private:
    void AppendRun(std::string_view utf8)
    {
        if (utf8.empty())
            return;
        ExpectNoPendingHigh();
        text_codec::AppendUtf16(FText, utf8);
    }

    void ExpectNoPendingHigh() const
    {
        if (FPendingHigh)
            FCursor.Fail(*FPendingHigh, "expected a low surrogate (#56320 to #57343) after a high surrogate");
    }

    TextCursor& FCursor;
    std::u16string& FText;
    std::optional<TextPosition> FPendingHigh;
};

bool AtStringPiece(const TextCursor& cursor) { return cursor.Peek() == '\'' || cursor.Peek() == '#'; }

// After a piece: blanks, then '+' continues the string with the next piece, which may stand
// on a later line.
bool SkipContinuation(TextCursor& cursor)
{
    std::size_t blanks = 0;
    while (IsBlank(cursor.Peek(blanks)))
        ++blanks;
    if (cursor.Peek(blanks) != '+')
        return false;
    cursor.Advance(blanks + 1);
    cursor.SkipBlankLines();
    if (cursor.AtEnd())
        cursor.FailAtEnd("expected a string after \"+\"");
    if (!AtStringPiece(cursor))
        cursor.Fail(cursor.Position(), "expected a string after \"+\"");
    return true;
}

}  // namespace

void ParseString(TextCursor& cursor, Value& value)
{
    value.kind = Value::Kind::String;
    StringBuilder builder(cursor, value.text);
    do {
        while (AtStringPiece(cursor)) {
            if (cursor.Peek() == '\'')
                builder.ReadQuoted();
            else
                builder.ReadCharacterCode();
        }
    } while (SkipContinuation(cursor));
    builder.Finish();
}

}  // namespace vcl::layout
