/*
 * Turns language tags and floats into spoken wording; sizes drop the sign, and SpokenFactor puts
 * it back as a word.
 */
#include "MyPanelLanguage.h"

#include <cmath>

namespace shear {

SpokenLanguage SpokenLanguageOf(std::string_view languageTag)
{
    const bool japanese = languageTag == "ja" || languageTag.starts_with("ja-") || languageTag.starts_with("ja_")
        || languageTag.starts_with("ja.");
    return japanese ? SpokenLanguage::Japanese : SpokenLanguage::English;
}

std::string FactorSize(float value) { return Formatted("%.2f", std::fabs(double(value))); }

std::string SpokenFactor(float value, SpokenLanguage language)
{
    const std::string digits = FactorSize(value);
    // Tested on the rounded digits, so -0.004 reads "0.00", not "minus 0.00".
    if (!(value < 0.0f) || digits == "0.00")
        return digits;
    return (language == SpokenLanguage::Japanese ? "マイナス" : "minus ") + digits;
}

std::string DistanceSize(float value)
{
    // Rounding first sends halves away from zero: 0.25 gives 0.3, where %.1f alone would typically
    // give 0.2.
    std::string written = Formatted("%.1f", std::round(std::fabs(double(value)) * 10.0) / 10.0);
    if (written.ends_with(".0"))
        written.resize(written.size() - 2);
    return written;
}

}  // namespace shear
