#pragma once

// The main window's layout, resources/Unit1.layout, as one table: every value it writes, in the
// file's order, spelt as the layout's parsed text reads back (numbers and names as written,
// strings in double quotes, sets in brackets), and, where the window the program creates shows
// something else, what it shows.
//
// The layout file's test compares the parsed file with it, row by row and in order; the main
// window's test compares the real window, made from the layout and FormCreate, with it.

namespace shear::test {

struct LayoutRow {
    const char* object;
    const char* className;
    const char* property;
    const char* written;
    // What the created window shows instead, or nullptr when it shows what is written.
    const char* created = nullptr;
};

// clang-format off
inline constexpr LayoutRow kMainWindowLayout[] = {
    {"Form1", "TForm1", "Left", "383"},
    {"Form1", "TForm1", "Top", "169"},
    {"Form1", "TForm1", "BorderIcons", "[biSystemMenu]"},
    // FormCreate gives the window its title.
    {"Form1", "TForm1", "Caption", "\"Form1\"", "\"GDI+  TGPMatrix  平行四辺形の描画領域\""},
    {"Form1", "TForm1", "ClientHeight", "326"},
    {"Form1", "TForm1", "ClientWidth", "354"},
    {"Form1", "TForm1", "Color", "clBtnFace"},
    {"Form1", "TForm1", "Font.Charset", "SHIFTJIS_CHARSET"},
    {"Form1", "TForm1", "Font.Color", "clWindowText"},
    {"Form1", "TForm1", "Font.Height", "-12"},
    {"Form1", "TForm1", "Font.Name", "\"ＭＳ Ｐゴシック\""},
    {"Form1", "TForm1", "Font.Style", "[]"},
    {"Form1", "TForm1", "OldCreateOrder", "False"},
    {"Form1", "TForm1", "Position", "poMainFormCenter"},
    {"Form1", "TForm1", "Scaled", "False"},
    {"Form1", "TForm1", "OnCreate", "FormCreate"},
    {"Form1", "TForm1", "PixelsPerInch", "96"},
    {"Form1", "TForm1", "TextHeight", "12"},
    // The labels size themselves to their text (AutoSize). In IPA P Gothic at 12 pixels the X
    // label is 83 wide, as in the face the layout names, and the Y label 82; a line of that
    // face is 13 pixels high.
    {"Label1", "TLabel", "Left", "10"},
    {"Label1", "TLabel", "Top", "16"},
    {"Label1", "TLabel", "Width", "83"},
    {"Label1", "TLabel", "Height", "12", "13"},
    {"Label1", "TLabel", "Caption", "\"X 成分追加倍率\""},
    {"Label2", "TLabel", "Left", "10"},
    {"Label2", "TLabel", "Top", "42"},
    {"Label2", "TLabel", "Width", "83", "82"},
    {"Label2", "TLabel", "Height", "12", "13"},
    {"Label2", "TLabel", "Caption", "\"Y 成分追加倍率\""},
    {"TrackBar1", "TTrackBar", "Left", "98"},
    {"TrackBar1", "TTrackBar", "Top", "8"},
    {"TrackBar1", "TTrackBar", "Width", "251"},
    {"TrackBar1", "TTrackBar", "Height", "26"},
    {"TrackBar1", "TTrackBar", "TabOrder", "0"},
    {"TrackBar1", "TTrackBar", "OnChange", "TrackBar1Change"},
    {"TrackBar2", "TTrackBar", "Left", "98"},
    {"TrackBar2", "TTrackBar", "Top", "37"},
    {"TrackBar2", "TTrackBar", "Width", "251"},
    {"TrackBar2", "TTrackBar", "Height", "26"},
    {"TrackBar2", "TTrackBar", "TabOrder", "1"},
    {"TrackBar2", "TTrackBar", "OnChange", "TrackBar2Change"},
};
// clang-format on

}  // namespace shear::test
