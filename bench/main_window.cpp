/*
 * Makes the program's form, finds its shear panel, and resizes or paints that panel on request.
 * The form is owned here and the panel only borrowed from it, so deleting the form ends both.
 */
#include "main_window.h"

#include <MyPanel.h>

#include <stdexcept>
#include <string>

namespace shear::bench {

namespace {

// FormCreate places the panel 5 pixels in from the left and right and 70 from the top, with 5
// below it.
constexpr int kPanelExtraWidth = 10;
// The 70 above and the 5 below: a 344 x 251 panel needs a client area of 354 x 326.
constexpr int kPanelExtraHeight = 75;

}  // namespace

TMyPanel* FindPanel(TForm1& form)
{
    for (int i = 0; i < form.ControlCount(); ++i)
        if (auto* panel = dynamic_cast<TMyPanel*>(form.Controls(i)))
            return panel;
    return nullptr;
}

MainWindow::MainWindow()
{
    if (!Application->CreateForm(&FForm))
        throw std::runtime_error("the main window's layout TFORM1 was refused");
    FPanel = FindPanel(*FForm);
    if (!FPanel) {
        // A constructor that throws gets no destructor call, so the form is deleted by hand.
        delete FForm;
        throw std::runtime_error("the main window has no shear panel");
    }
}

MainWindow::~MainWindow() { delete FForm; }

void MainWindow::SetPanelSize(int width, int height)
{
    FForm->SetClientWidth(width + kPanelExtraWidth);
    FForm->SetClientHeight(height + kPanelExtraHeight);
    if (FPanel->Width() != width || FPanel->Height() != height)
        throw std::runtime_error("the panel is " + std::to_string(FPanel->Width()) + " x "
            + std::to_string(FPanel->Height()) + ", not " + std::to_string(width) + " x " + std::to_string(height));
}

GdiPixelBuffer MainWindow::PaintPanel(double scale)
{
    // Sized from the panel at each call, so a paint after SetPanelSize gets a buffer of the new
    // size.
    if (!FBuffer.Resize(FPanel->Width(), FPanel->Height(), scale))
        return {nullptr, 0, 0, 0};
    FPanel->PaintWindow(FBuffer.Handle());
    return FBuffer.Pixels();
}

}  // namespace shear::bench
