#pragma once

// The program's main window as the program makes it, for the benchmarks: TForm1 from its layout
// TFORM1 with FormCreate run, and the shear panel that FormCreate placed in it.

#include <Unit1.h>

#include "paint_buffer.h"

class TMyPanel;

namespace shear::bench {

class MainWindow {
public:
    // Creates the window through the application object (which must be initialised), not shown.
    // Throws std::runtime_error when the layout is refused or the panel is missing.
    MainWindow();
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    TForm1& Form() { return *FForm; }
    TMyPanel& Panel() { return *FPanel; }

    // Gives the panel this size the way the user does, by resizing the window around it (the
    // panel is anchored on all sides). Throws std::runtime_error when the panel does not follow.
    void SetPanelSize(int width, int height);

    // Paints the panel, through the widget layer's paint routine, into an off-screen buffer of
    // the panel's size for a screen of this display scale, kept from one call to the next as a
    // window keeps its own; null bits when there is no buffer of that size.
    GdiPixelBuffer PaintPanel(double scale = 1.0);

private:
    TForm1* FForm = nullptr;
    TMyPanel* FPanel = nullptr;
    vcl::PaintBuffer FBuffer;
};

// The panel of a main window (the TMyPanel among its controls), or null. The tests of the main
// window find it with this too.
TMyPanel* FindPanel(TForm1& form);

}  // namespace shear::bench
