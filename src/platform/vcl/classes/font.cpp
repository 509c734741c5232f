/*
 * Holds a font's attributes and reports changes to them through one event. The height in pixels is
 * what is stored; the size in points is worked out from it and the pixels per inch, with the
 * opposite sign.
 */
#include "font.h"

#include <cstdint>

namespace {

// a * b / c rounded to the nearest integer, halves away from zero, in 64-bit integers (a * b
// of two ints always fits).
int ScaleRounded(int a, int b, int c)
{
    if (c == 0)
        return 0;
    const std::int64_t product = std::int64_t(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = product < 0 ? -product : product;
    const std::int64_t divisor = c < 0 ? -std::int64_t(c) : std::int64_t(c);
    // Adding half the divisor before the truncating division rounds to nearest: 8 * 96 / 72 gives
    // (768 + 36) / 72 = 11.
    const std::int64_t quotient = (magnitude + divisor / 2) / divisor;
    return int(negative ? -quotient : quotient);
}

}  // namespace

TFont::TFont() = default;

void TFont::Assign(const TFont& Source)
{
    // Copying equal attributes stays silent, and a real copy raises one event rather than one for
    // each attribute.
    if (&Source == this || SameAs(Source))
        return;
    FCharset = Source.FCharset;
    FColor = Source.FColor;
    FHeight = Source.FHeight;
    FName = Source.FName;
    FStyle = Source.FStyle;
    FPixelsPerInch = Source.FPixelsPerInch;
    Changed();
}

bool TFont::SameAs(const TFont& Other) const
{
    return FCharset == Other.FCharset && FColor == Other.FColor && FHeight == Other.FHeight && FName == Other.FName
        && FStyle == Other.FStyle && FPixelsPerInch == Other.FPixelsPerInch;
}

void TFont::SetCharset(TFontCharset Value) { Change(FCharset, Value); }

void TFont::SetColor(TColor Value) { Change(FColor, Value); }

void TFont::SetHeight(int Value) { Change(FHeight, Value); }

int TFont::Size() const { return -ScaleRounded(FHeight, 72, FPixelsPerInch); }

// At 96 pixels per inch, size 8 becomes height -11, which Size reads back as 8.
void TFont::SetSize(int Value) { SetHeight(-ScaleRounded(Value, FPixelsPerInch, 72)); }

void TFont::SetName(const UnicodeString& Value) { Change(FName, Value); }

void TFont::SetStyle(TFontStyles Value) { Change(FStyle, Value); }

void TFont::SetPixelsPerInch(int Value)
{
    // The height is kept, so the size moves instead: height -12 is size 9 at 96 and size 6 at 144.
    if (Value <= 0 || FPixelsPerInch == Value)
        return;
    FPixelsPerInch = Value;
    Changed();
}

void TFont::Changed() { FOnChange(this); }
