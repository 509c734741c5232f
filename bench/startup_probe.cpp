// The program's start-up as main.cpp does it, up to the end of the first paint of the shear
// panel; then it writes the microseconds that took, from creating the application object (the
// toolkit's), on one line and ends. The event loop is turned here instead of in Run, to see
// the first paint.

#include "first_paint_report.h"
#include "main_window.h"

#include <MyPanel.h>
#include <qt_peer_access.h>

#include <chrono>

int main()
{
    const auto start = std::chrono::steady_clock::now();
    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    Application->CreateForm(&Form1);
    TMyPanel* panel = Form1 ? shear::bench::FindPanel(*Form1) : nullptr;
    QWidget* widget = panel ? vcl::qt::WidgetOf(*panel) : nullptr;
    if (!widget)
        return 1;
    const int status = shear::bench::ReportFirstPaint(start, *widget, [] { Application->MainForm()->Show(); });
    Application->Finalize();
    return status;
}
