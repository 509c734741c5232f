// What the panel tells a screen reader: that it is a picture, which area it is, and what the
// picture shows, in numbers. The description is worked out from the factors as the painting
// uses them, and says what the last paint did with the word, so it says what is on the screen:
//
//   x' = x + 0.75 y, y' = 0.00 x + y; corners (0, 0), (130, 0), (205, 100), (75, 100);
//   the word KAVRIN is drawn

#include "MyPanel.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "MyPanelFigure.h"
#include "MyPanelSummary.h"

namespace {

// A factor as the sliders give it: two decimals.
std::string Factor(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}

// "x + 0.75 y", "x - 0.50 y": the sign of the factor joins the two terms.
std::string PlusTerm(float factor, const char* variable)
{
    std::string term = std::signbit(factor) ? " - " : " + ";
    term += Factor(std::fabs(factor));
    term += ' ';
    term += variable;
    return term;
}

// A corner's coordinate to a tenth of a pixel (a factor of 0.01 moves the right edge by 1.3),
// without a trailing ".0" and without a minus sign on zero.
std::string Coordinate(float value)
{
    char text[32];
    double tenths = std::round(double(value) * 10.0) / 10.0;
    std::snprintf(text, sizeof text, "%.1f", tenths == 0.0 ? 0.0 : tenths);
    std::string written = text;
    if (written.ends_with(".0"))
        written.resize(written.size() - 2);
    return written;
}

std::string Corner(float x, float y)
{
    std::string corner = "(";
    corner += Coordinate(x);
    corner += ", ";
    corner += Coordinate(y);
    corner += ')';
    return corner;
}

}  // namespace

UnicodeString TMyPanel::OwnAccessibleName() const { return u"平行四辺形の描画領域"; }

UnicodeString TMyPanel::AccessibleDescription() const
{
    // The corners as Paint's matrix moves them: x' = x + FXAddValue y, y' = FYAddValue x + y.
    const float w = float(shear::kFigureWidth);
    const float h = float(shear::kFigureHeight);
    std::string text = "x' = x" + PlusTerm(FXAddValue, "y") + ", y' = " + Factor(FYAddValue) + " x + y";
    text += "; corners " + Corner(0.0f, 0.0f) + ", " + Corner(w, FYAddValue * w) + ", "
        + Corner(w + FXAddValue * h, FYAddValue * w + h) + ", " + Corner(FXAddValue * h, h);

    const std::string word = "the word " + shear::Ascii(shear::kWord);
    const std::string family = shear::Ascii(shear::kWordFontFamily);
    switch (FWordOutcome) {
    case shear::WordOutcome::NotPainted:
        text += "; the picture is not painted yet";
        break;
    case shear::WordOutcome::Drawn:
        text += "; " + word + " is drawn";
        break;
    case shear::WordOutcome::FontMissing:
        text += "; " + word + " is left out: the font " + family + " is not installed";
        break;
    case shear::WordOutcome::NotAdded:
        text += "; " + word + " is left out: the font " + family + " gave no outline for it";
        break;
    }
    return vcl::FromUtf8(text);
}

UnicodeString TMyPanel::AccessibleSummary() const
{
    return shear::SpokenSummary(
        FXAddValue, FYAddValue, FWordOutcome, shear::SpokenLanguageOf(Application->UserLanguage()));
}
