// What the panel tells a screen reader: that it is a picture, which area it is, and what the
// picture shows, in full (MyPanelDescription.h) and in a few words (MyPanelSummary.h), all in
// the user's language. Both are worked out from the factors as the painting uses them and say
// what the last paint did with the word, so they say what is on the screen.

#include "MyPanel.h"

#include "MyPanelDescription.h"
#include "MyPanelLanguage.h"
#include "MyPanelSummary.h"

namespace {

shear::SpokenLanguage UserSpokenLanguage() { return shear::SpokenLanguageOf(Application->UserLanguage()); }

}  // namespace

UnicodeString TMyPanel::OwnAccessibleName() const
{
    return UserSpokenLanguage() == shear::SpokenLanguage::Japanese ? u"平行四辺形の描画領域"
                                                                     : u"parallelogram drawing area";
}

UnicodeString TMyPanel::AccessibleDescription() const
{
    return shear::SpokenDescription(FXAddValue, FYAddValue, FWordOutcome, UserSpokenLanguage());
}

UnicodeString TMyPanel::AccessibleSummary() const
{
    return shear::SpokenSummary(FXAddValue, FYAddValue, FWordOutcome, UserSpokenLanguage());
}
