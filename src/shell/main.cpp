// The program's entry. The drawing layer is started before the first statement here and shut
// down after the last (see the drawing layer's wrapper module).

#include "Unit1.h"

int main()
{
    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    Application->CreateForm(&Form1);
    return Application->Run();
}
