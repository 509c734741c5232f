#pragma once

// A control's font: face name, height, style, colour and character set. Changing any of them
// raises OnChange once, so the control that holds the font can pass it on to its window.

#include <cstdint>

#include "color.h"
#include "gdi.h"
#include "notify_event.h"
#include "object.h"
#include "set.h"
#include "unicode_string.h"

enum TFontStyle {
    fsBold,
    fsItalic,
    fsUnderline,
    fsStrikeOut
};
using TFontStyles = Set<TFontStyle>;

// The script a font is asked for. SHIFTJIS_CHARSET says the text is Japanese, so a face with
// Japanese glyphs is preferred when the named face is missing. On Windows the system header
// (through gdi.h) defines the same names with the same values.
using TFontCharset = std::uint8_t;
#ifndef _WIN32
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SYMBOL_CHARSET = 2;
constexpr TFontCharset MAC_CHARSET = 77;
constexpr TFontCharset SHIFTJIS_CHARSET = 128;
constexpr TFontCharset HANGEUL_CHARSET = 129;
constexpr TFontCharset JOHAB_CHARSET = 130;
constexpr TFontCharset GB2312_CHARSET = 134;
constexpr TFontCharset CHINESEBIG5_CHARSET = 136;
constexpr TFontCharset GREEK_CHARSET = 161;
constexpr TFontCharset TURKISH_CHARSET = 162;
constexpr TFontCharset VIETNAMESE_CHARSET = 163;
constexpr TFontCharset HEBREW_CHARSET = 177;
constexpr TFontCharset ARABIC_CHARSET = 178;
constexpr TFontCharset BALTIC_CHARSET = 186;
constexpr TFontCharset RUSSIAN_CHARSET = 204;
constexpr TFontCharset THAI_CHARSET = 222;
constexpr TFontCharset EASTEUROPE_CHARSET = 238;
constexpr TFontCharset OEM_CHARSET = 255;
#endif

class TFont : public TObject {
public:
    // The default user-interface font: Tahoma, 8 points at 96 pixels per inch.
    TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    // Takes every attribute of Source; raises OnChange once when anything differs.
    void Assign(const TFont& Source);
    bool SameAs(const TFont& Other) const;

    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    // Negative: the character height in pixels without internal leading (the em size);
    // positive: the cell height in pixels; 0: the toolkit's default size.
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    // The size in points at PixelsPerInch: Size = -Height * 72 / PixelsPerInch, rounded.
    int Size() const;
    void SetSize(int Value);
    UnicodeString Name() const { return FName; }
    void SetName(const UnicodeString& Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value);

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

private:
    // Stores the value and raises OnChange, when it differs from the field's.
    template<class T>
    void Change(T& Field, const T& Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        Changed();
    }
    void Changed();

    TFontCharset FCharset = DEFAULT_CHARSET;
    TColor FColor = clWindowText;
    int FHeight = -11;
    UnicodeString FName = u"Tahoma";
    TFontStyles FStyle;
    int FPixelsPerInch = 96;
    TNotifyEvent FOnChange;
};
