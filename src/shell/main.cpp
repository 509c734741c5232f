// The program's entry. The drawing layer is started before the first statement here and shut
// down after the last (see the drawing layer's wrapper module).

#include "Unit1.h"

int main()
{
    // Names the desktop entry the windows belong to, so that shells show the program's icon;
    // the application object takes it up when it is initialised.
    Application->SetDesktopFileName(u"org.shearview.ShearView");

    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    Application->CreateForm(&Form1);
    return Application->Run();
}
