#pragma once

// The main window: two labelled sliders above the shear panel. Its layout, the resource
// TFORM1, creates the sliders and labels; FormCreate then builds and places the panel and sets
// the sliders up; each slider's change handler turns its position into a shear factor.

#include <vcl.h>

class TMyPanel;

class TForm1 : public TForm {
public:  // published: filled and bound by name when the layout is read
    TTrackBar* TrackBar1 = nullptr;
    TTrackBar* TrackBar2 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    void FormCreate(TObject* Sender);
    void TrackBar1Change(TObject* Sender);
    void TrackBar2Change(TObject* Sender);

private:
    TMyPanel* MyPanel = nullptr;  // owned by the window; empty until FormCreate

public:
    explicit TForm1(TComponent* AOwner);

protected:
    // Once the layout is read: screen readers are to read the sliders as the factors they set.
    void Loaded() override;
};

extern TForm1* Form1;
