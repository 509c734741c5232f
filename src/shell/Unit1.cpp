#include "Unit1.h"

#include <MyPanel.h>

TForm1* Form1 = nullptr;

namespace {

// The class's name, which also names its layout resource, TFORM1.
[[maybe_unused]] const bool TForm1Registered = vcl::RegisterClassName<TForm1>("TForm1");

// Slider positions per unit of shear factor.
constexpr int kPositionsPerFactor = 100;

// A slider position as a shear factor: divided in floating point, rounded once to single
// precision (position 1 gives the float nearest 0.01).
float FactorFromPosition(int Position) { return float(Position / double(kPositionsPerFactor)); }

void SetUpSlider(TTrackBar& TrackBar)
{
    TrackBar.SetShowSelRange(false);
    TrackBar.SetTickStyle(tsNone);
    TrackBar.SetHeight(26);
    TrackBar.SetMin(-300);  // before Max, as the range -300..300 needs
    TrackBar.SetMax(300);
    TrackBar.SetPosition(0);
}

}  // namespace

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner)
{
    Publish("TrackBar1", TrackBar1);
    Publish("TrackBar2", TrackBar2);
    Publish("Label1", Label1);
    Publish("Label2", Label2);
    Publish("FormCreate", &TForm1::FormCreate);
    Publish("TrackBar1Change", &TForm1::TrackBar1Change);
    Publish("TrackBar2Change", &TForm1::TrackBar2Change);
}

void TForm1::Loaded()
{
    TForm::Loaded();
    // A screen reader then says 0.75 where the slider stands at 75, as the labels speak of the
    // factor; a value it sets moves the slider to the nearest position.
    for (TTrackBar* TrackBar : {TrackBar1, TrackBar2})
        if (TrackBar)
            TrackBar->SetAccessibleValueDivisor(kPositionsPerFactor);
}

void TForm1::FormCreate(TObject* /*Sender*/)
{
    SetCaption(u"GDI+  TGPMatrix  平行四辺形の描画領域");

    MyPanel = new TMyPanel(this);
    MyPanel->SetParent(this);
    MyPanel->SetBounds(5, 70, ClientWidth() - 10, ClientHeight() - 75);
    MyPanel->SetDoubleBuffered(true);
    MyPanel->SetControlStyle(MyPanel->ControlStyle() << csOpaque);
    MyPanel->SetBevelOuter(bvNone);
    MyPanel->SetVisible(true);
    MyPanel->SetColor(clWhite);
    MyPanel->SetParentBackground(false);
    MyPanel->SetAnchors(TAnchors() << akLeft << akTop << akRight << akBottom);

    SetUpSlider(*TrackBar1);
    SetUpSlider(*TrackBar2);
    // A screen reader speaks what changes on the focused control only, which the panel never
    // is: each slider tells, in a few words, what the picture shows once its keys settle.
    TrackBar1->SetAccessibleDescriptionFrom(MyPanel);
    TrackBar2->SetAccessibleDescriptionFrom(MyPanel);
}

void TForm1::TrackBar1Change(TObject* /*Sender*/)
{
    if (MyPanel)
        MyPanel->SetXAddValue(FactorFromPosition(TrackBar1->Position()));
}

void TForm1::TrackBar2Change(TObject* /*Sender*/)
{
    if (MyPanel)
        MyPanel->SetYAddValue(FactorFromPosition(TrackBar2->Position()));
}
